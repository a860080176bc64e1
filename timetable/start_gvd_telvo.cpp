// The editions' choice of a station track for a train at the start.
#include "timetable/start.h"

bool UrciPoradiKolejiTelvo(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej) {
  return HledejKolejVPoradi(PoradiKolejiOblasti(s, smer, vstup, cil), s, vstup, prevzeti, cil, kolej);
}
