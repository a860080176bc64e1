/*
 * Names a route start in the editions: the code's kind picks the signal table, and up to eight
 * characters after the station letter are returned.
 */
#include "core/sousede_telvo.h"

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"

std::string DejJmenoObjektuTelvo(uint16_t kod) {
  const unsigned druh = DruhKodu(kod);
  const long i = IndexKodu(kod);
  std::string jmeno;
  if (druh == 1 || druh == 2)
    jmeno = ZaznamNeboNula(HlavniNavestidla, i).Jmeno.str();
  else if (druh == 3)
    jmeno = ZaznamNeboNula(SeradovaciNavestidla, i).Jmeno.str();
  return Kopiruj(jmeno, 2, 8);
}
