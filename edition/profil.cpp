/*
 * Holds one constant table per build and a pointer to the table in force. A program selects its
 * table with NastavProfil, and shared code then reads capacities, texts and switches through
 * Profil(). The tables themselves never change; only the pointer moves.
 */
#include "edition/profil.h"

#include "edition/soucty_dat.h"

namespace {

// The line sections of area 3U that TELVO-3U hides when started "jen2tu".
constexpr uint8_t kSkryteUseky3U[] = {2,  3,  8,  9,  16, 17, 20, 21, 28, 29, 49,  50,
                                      51, 57, 58, 59, 65, 66, 67, 97, 98, 103, 104, 109};

}  // namespace

// Values match fields by position, so a field added to ProfilSestaveni needs its value at the same
// place in all four tables; two swapped neighbours of one type would still compile. The first {}
// gives six zero sums, the second an empty span. The "109" is characters 4, 6 and 7 of "V. 1.09"
// and has to change with it.
const ProfilSestaveni kProfilDorvik = {Sestaveni::Dorvik, "Dorvik", "Dorvik", "Dorvik", "V. 1.09", "", 20, false,
                                     170, 5, 170, true, true, 2000,
                                     "Dorvik ", "Dorvik Nápověda", "Dorvik Seznam vlaků ",
                                     "KONTROLA DATOVÉHO SOUBORU PROGRAMU Dorvik...", "109", {},
                                     "Nastavení", "základní", false,
                                     50, true,
                                     true, {}, true, false, true, true, false};
// With a box width of 45, a right click 44 pixels right of the box's x opens the queue and one at
// 45 does not.
const ProfilSestaveni kProfilTelvo9 = {Sestaveni::Telvo9, "telvo9", "Telvo-8", "TELVO-9", "V. 3.42", "09", 25, true,
                                     160, 4, 200, false, false, 1000,
                                     "TELVO-9 ", "TELVO-9 Nápověda", "TELVO-9 Seznam vlaků ",
                                     "KONTROLA DATOVÉHO SOUBORU PROGRAMU TELVO-9...", "342", kSouctyTelvo9,
                                     "Nastavení simulace, řízení chodu", "bez kontroly", true,
                                     45, false,
                                     false, {}, false, true, false, false, true};
// The span only refers to kSkryteUseky3U, so that array must keep static storage.
const ProfilSestaveni kProfilTelvo3U = {Sestaveni::Telvo3U, "telvo3u", "Telvo-3U", "TELVO-3U ", "V. 3.42", "3U", 25, true,
                                      100, 4, 100, false, false, 1000,
                                      "TELVO-3U  ", "TELVO-3U  Nápověda", "TELVO-3U  Seznam vlaků ",
                                      "KONTROLA DATOVÉHO SOUBORU PROGRAMU TELVO-3U ...", "342", kSouctyTelvo3U,
                                      "Nastavení simulace, řízení chodu", "bez kontroly", true,
                                      40, false,
                                      false, kSkryteUseky3U, false, true, false, false, true};
const ProfilSestaveni kProfilTelvo3N = {Sestaveni::Telvo3N, "telvo3n", "Telvo-3N", "TELVO-3N ", "V. 3.42", "3N", 25, true,
                                      100, 4, 100, false, false, 1000,
                                      "TELVO-3N  ", "TELVO-3N  Nápověda", "TELVO-3N  Seznam vlaků ",
                                      "KONTROLA DATOVÉHO SOUBORU PROGRAMU TELVO-3N ...", "342", kSouctyTelvo3N,
                                      "Nastavení simulace, řízení chodu", "bez kontroly", true,
                                      40, false,
                                      false, {}, false, true, false, false, true};

namespace {
const ProfilSestaveni* aktivni = &kProfilDorvik;
}

const ProfilSestaveni& Profil() { return *aktivni; }
// Only the address is kept, so p must outlive every later use of Profil(); a temporary would leave
// the pointer dangling.
void NastavProfil(const ProfilSestaveni& p) { aktivni = &p; }
