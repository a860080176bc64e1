// Station boxes and command queues.
//
// Every station keeps up to five commands that the user has issued and the
// interlocking has not yet carried out (TStanice: CestyPrikazu, TextyPrikazu,
// DruhyPrikazu, PocetPrikazu, Rezim). Commands enter only through ZaradPovel
// and leave only through PosunZasobnik. The station box on the panel shows
// the queue mode, the first command and the count; the queue window in the
// header lets the user delete commands.
//
// Queue modes: 'Z' a new command goes to the end; 'P' it goes in front of
// all others; 'K' as 'P', and the station step serves the first two
// commands at once. 'K' falls back to 'Z' on the next filing, deletion or
// build.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/zaznamy_stanice.h"

// Low four bits of a command's kind.
enum TypPrikazu : uint8_t {
  PrikazVlakovaCesta = 1,
  PrikazPosunZHlavniho = 2,
  PrikazPosunZSeradovaciho = 3,
  PrikazPrejezd = 4,
  PrikazStavedlo = 5,
  PrikazVlakovaNaObsazenou = 11,  // shown "VCRP"
};
// High bits of a command's kind.
inline constexpr uint8_t kPrikazPrijat = 0x80;     // the station step builds it
inline constexpr uint8_t kPrikazBlokovan = 0x40;   // never built

// Station flags kept by the queue.
inline constexpr uint8_t kStaniceEOV = 0x01;       // "*" over the box
inline constexpr uint8_t kStaniceASC = 0x02;       // automatic route setting: green frame
inline constexpr uint8_t kStaniceKontrolaSelhala = 0x40;
inline constexpr uint8_t kStanicePotvrzeno = 0x80;

// Text of a free entry.
inline constexpr std::string_view kPrazdnyPrikaz = "             ";
// Follows the station's short name in the log when a full queue refuses a
// command.
inline constexpr std::string_view kZasobnikZaplnen = ":ZÁSOBNÍK POVELÜ ZAPLNĚN,POVEL NEZAŘAZEN.";

// The record of station `pismeno`; nullptr when the letter names no station
// of the area. Inline: the per-tick steps ask it for every station.
inline TStanice* StaniceDlePismene(char pismeno) {
  return ZaznamKZapisu(Stanice, long(uint8_t(pismeno)) - 'A' + 1);
}

// Files a command at station `pismeno`: the route record is copied, the
// first 30 characters of the text and the kind are stored. With
// `muzePredat`, a command issued right of the station's boundary (XPovelu)
// goes to the station that takes it over, once.
void ZaradPovel(char pismeno, const TCestaPrikazu& cesta, std::string_view text, uint8_t druh, bool muzePredat);
// Operation 'P' removes entry n (1..5) and moves the later ones up; any
// other operation moves every entry one place back to free entry 1 (the
// fifth is lost). Either restarts the timetable check of the queue.
void PosunZasobnik(char pismeno, int n, char operace);
// Draws the station box: mode label, first command, count, frame and "*".
void KresliStanici(char pismeno);
// Steps the queue mode; modifier 8 (Alt) switches to 'K', only when exactly
// two train or shunting routes are queued.
void PrepniRezimStanice(char pismeno, uint8_t modifikator);

// The queue window in the header: draws (open) or erases it.
void OtevriZasobnik(char pismeno, bool otevrit);
// The five rows of the open window, marked rows in orange.
void KresliZasobnik(char pismeno);
// A click while the window is open: a row toggles its mark, "VŠE" marks
// every command, "ANO" deletes the marked ones.
void CvaklaMysZasobnik(int x, int y);
// Deletes the marked commands and closes the window.
void SmazVybranePovely(char pismeno);
// Toggles a selection byte between 0 and 1 (above 1 becomes 0).
void PrepniVyber(uint8_t& vyber);

// Parts that the editions' forms share. The shift of PosunZasobnik. The
// colour of the first command from the colour of its type: yellow or orange
// by the timetable check, grey once the station step has taken it. The box
// without its frame: black field, mode label, first command, count and "*".
// Row i (1..5) of the open queue window: marked or not, the prefix and the
// command text cut to `delka` characters together.
void PosunPrikazy(char pismeno, int n, char operace);
int BarvaPrvnihoPrikazu(const TStanice& st, int barvaTypu);
void KresliPoleStanice(const TStanice& st, int barvaTextu);
void KresliRadekZasobniku(int i, std::string_view predpona, std::string_view text, long delka);

// The editions' forms (panel/zasobnik_telvo.cpp, panel/okno_zasobniku_telvo.cpp).
// A removal beyond the queued commands changes nothing. The box has no frame
// and shows the first command green only for a train route. The window's
// rows show no prefix "VCRP " and at most 33 characters.
void PosunZasobnikTelvo(char pismeno, int n, char operace);
void KresliStaniciTelvo(char pismeno);
void KresliZasobnikTelvo(char pismeno);
