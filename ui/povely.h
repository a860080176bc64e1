// Commands of the operator that the element menus and the keyboard map
// reach: the actions of the menus other than the signal menu, the
// information lines and lists, the train commands by key, the connection
// command and the screenshot.
#pragma once

#include <cstdint>
#include <string>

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
// The editions' forms (ui/povely_trate_telvo.cpp, ui/povely_vlaku_telvo.cpp)
// and the bodies they share with the universal program's.
void ProvedPovelTratoveKolejeTelvo();
void ProvedPovelTratoveKolejeDle(bool edice);
void ProvedPovelVlakuTelvo();
void ProvedPovelVlakuDle(bool edice);
void ProvedDalsiPovelVlakuTelvo();
void ProvedDalsiPovelVlakuDle(bool edice);
void ZrusKontroluSmeruTelvo(long kolej);
void ZrusKontroluSmeruDle(long kolej, bool edice);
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
bool ZapisObrazPanelu(const std::string& cesta);
void OhlasSnimek(const std::string& jmeno, bool ulozeno);
