/*
 * Looks up signals by their coded links and names; the header's slot rule turns an end number into
 * a link slot for either orientation, and names go to the editions' function when the profile asks
 * for it.
 */
#include "core/sousede.h"

#include "core/pristup.h"
#include "core/sousede_telvo.h"
#include "core/stav.h"
#include "edition/profil.h"

uint16_t NajdiNavestidloDleSouseda(uint16_t kod) {
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    if (n.Sousede[UrciSlotSouseda(i, 1, 2) - 1] == kod) return n.Sousede[UrciSlotSouseda(i, 1, 1) - 1];
  }
  return 0;
}

char UrciSmerNavestidla(uint16_t kod) {
  const unsigned druh = DruhKodu(kod);
  if (druh != 1 && druh != 2) return ' ';
  // A reversed signal (flag 0x80) has end 1 in slot 3.
  return UrciSlotSouseda(IndexKodu(kod), uint8_t(druh), 1) == 3 ? 'L' : 'S';
}

std::string DejJmenoObjektu(uint16_t kod) {
  if (Profil().edice) return DejJmenoObjektuTelvo(kod);
  const unsigned druh = DruhKodu(kod);
  const long i = IndexKodu(kod);
  std::string jmeno;
  if (druh == 1 || druh == 2 || druh == 11)
    jmeno = ZaznamNeboNula(HlavniNavestidla, i).Jmeno.str();
  else if (druh == 3)
    jmeno = ZaznamNeboNula(SeradovaciNavestidla, i).Jmeno.str();
  // substr(1) would throw on an empty string, so a missing or nameless record returns its empty
  // name as it is.
  return jmeno.empty() ? jmeno : jmeno.substr(1);
}
