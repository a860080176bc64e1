// The editions' choice of a station track for a train at the start.
#include <string>

#include "edition/profil.h"
#include "timetable/start.h"

bool UrciPoradiKolejiTelvo(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej) {
  std::string poradi = smer == 'L' ? "24681357" : "13572468";
  // Area 3 sends the trains of some destinations to tracks of their own.
  if (Profil().sestaveni != Sestaveni::Telvo9) {
    if (s == 'C' && vstup < 'B' && (cil == 'I' || cil == 'K' || cil == 'L')) poradi = "13";
    if (s == 'G' && cil == 'J') poradi = "573";
    if (s == 'H' && cil == 'L') poradi = "4";
    if (s == 'F' && cil == 'I') poradi = "468231";
    if (s == 'F' && cil == 'K') poradi = "134268";
  }
  return HledejKolejVPoradi(poradi, s, vstup, prevzeti, cil, kolej);
}
