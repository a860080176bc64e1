// Commands of the operator that the element menus and the keyboard map
// reach: the actions of the menus other than the signal menu, the
// information lines and lists, the train commands by key, the connection
// command and the screenshot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/info.h"
#include "ui/jizdni_rad.h"
#include "ui/seznamy.h"

// --- Actions of the element menus (a left click while the menu is open;
// each reads PrvekMenu and VybranaPolozka) ---

// Menu 6 and menu 9 of a station-track window.
void ProvedPovelVlaku();
void ProvedDalsiPovelVlaku();
// Menu 2 (turnout), 3 (station), 5 (line track), 7 (a run's speed on a
// line track), 8 (level crossing), 10 (auxiliary post).
void ProvedPovelVyhybky();
void ProvedPovelStanice();
void ProvedPovelTratoveKoleje();
// The rules of the line-track menu that the editions set otherwise; the
// editions' forms (ui/povely_trate_telvo.cpp, ui/povely_vlaku_telvo.cpp) and
// the bodies they share with the universal program's follow each record.
struct TPravidlaPoveluTrate {
  bool textKonceVyluky;  // a possession of the line writes its end as a time text too (else tenths alone)
};
void ProvedPovelTratoveKolejeTelvo();
void ProvedPovelTratoveKolejeDle(const TPravidlaPoveluTrate& pravidla);
// The rules of the two menus of a station-track window and of the cancel of
// the direction check that the editions set otherwise.
struct TPravidlaPoveluVlaku {
  bool infoDrziKolej;     // the information lines keep the track for the hover (and the track's line its rest)
  bool pobytNaZacatku;    // POB. is accepted on any occupied track in the first five minutes of a run
  bool cisloDlePopisku;   // ČÍS. on a track without a train takes a unit ("#=") or an engine ("*=") by the
                          // label's form and refuses a track a route is set for; else it takes only a track
                          // whose standing vehicles occupy 20 m, whatever the label
  bool textKonceVyluky;   // a possession of the track writes its end as a time text too (else tenths alone)
  bool prikazPripoje;     // menu 9 has the connection command
  bool odklonNaZelene;    // the direction check is cancelled also for a train whose exit route is set (else
                          // only on a red track)
};
void ProvedPovelVlakuTelvo();
void ProvedPovelVlakuDle(const TPravidlaPoveluVlaku& pravidla);
void ProvedDalsiPovelVlakuTelvo();
void ProvedDalsiPovelVlakuDle(const TPravidlaPoveluVlaku& pravidla);
void ZrusKontroluSmeruTelvo(long kolej);
void ZrusKontroluSmeruDle(long kolej, const TPravidlaPoveluVlaku& pravidla);
void NastavRychlostVlakuNaTrati();
void ProvedPovelPrejezdu();
void ProvedPovelStavedla();

// --- Information lines and lists: ui/info.h, ui/jizdni_rad.h, ui/seznamy.h ---

// --- Train commands by key, over the window under the cursor ---

// "SMĚR<>": the train standing on station track `kolej` turns round, once it
// has stood 35 s and has an engine; a refusal goes to the message log.
void ProvedZmenuSmeru(long kolej);

// ENTER: confirms the command of the station box under the cursor.
void PotvrdPovelZasobniku();
// '0'..'5' and the numeric pad's: moves a neighbour's offer.
void ZpracujCislicovouKlavesu(uint16_t klavesa);
// " ODKLON": the train on station track `kolej` may leave against its
// timetabled direction; costs 20 points, once.
void ZrusKontroluSmeru(long kolej);
void KlavesaZrusKontroluSmeru();  // Ctrl+F5
void KlavesaZmenaSmeru();         // Alt+F5
void KlavesaLokomotivaNaPosun();  // F8
void KlavesaVlakNaPosun();        // Shift+F8
void KlavesaPosunNaVlak();        // Shift+F9
void KlavesaOdvesVozy();          // Ctrl+F8
void KlavesaOdvesPostrk();        // Alt+F8
void KlavesaPrivesLokomotivu();   // Ctrl+F9

// --- The connection command and the screenshot ---

// Mode 1 starts the command for the train on station track `kolej`, 2 takes
// the awaited train on it, 3 cancels.
void NastavPripoj(uint8_t rezim, uint16_t kolej);
// Writes the panel into the area's picture archive; `tise` shows no message.
void UlozObrazPanelu(bool tise);
// The editions' form (ui/snimek_telvo.cpp): the version text first, the
// file named without the version's digits, in the program folder.
void UlozObrazPaneluTelvo(bool tise);
// The PC time of the last tick as ddmmyy-hhnnss; the panel's drawing as a
// bitmap into a file (false when it cannot be written); the message naming
// the file saved or not.
std::string CasSnimku();
// The file of the panel's picture taken at `cas` (as CasSnimku gives it):
// the universal program's in the area's picture archive, with the version's
// digits; an edition's in the program folder, named by the area and the
// time alone.
std::string SouborSnimku(std::string_view cas);
std::string SouborSnimkuTelvo(std::string_view cas);
bool ZapisObrazPanelu(const std::string& cesta);
void OhlasSnimek(const std::string& jmeno, bool ulozeno);
