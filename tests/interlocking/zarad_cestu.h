// A route request as the operator's clicks make it, for the tests and the
// benchmarks that set routes on the sample area: the route is searched and
// queued at its station with the speed of its first candidate.
#pragma once

#include <cstdint>
#include <string>

#include "core/sousede.h"
#include "interlocking/hledani.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "panel/zasobnik.h"

// Searches the route (kind 1 train, 2 and 3 shunting) from `start` to the
// element in front of main signal `cil`: the candidate with its speed
// character, as a station queues it; "" when no route was found.
inline std::string HledejCestuKZarazeni(uint16_t start, uint16_t cil, uint8_t druh = 1) {
  if (!HledejCestu(start, NajdiSouseda2(cil), 1, 0)) return "";
  uint8_t rychlosti[5];
  RychlostiCest(rychlosti, druh);
  std::string cesta = KandidatniCesty[1].str();
  uint8_t ms = 0;
  PrevedKmHNaMs(rychlosti[0], ms);
  cesta.push_back(char(ms));
  return cesta;
}

// Queues a route that HledejCestuKZarazeni found at station `stanice` with
// the text "CESTA" and its kind.
inline void ZaradNalezenouCestu(char stanice, const std::string& cesta, uint8_t druh = 1) {
  TCestaPrikazu prikaz;
  prikaz.Cesty[0] = cesta;
  ZaradPovel(stanice, prikaz, "CESTA", druh, false);
}

// Searches the route from `start` to the element in front of main signal
// `cil` and queues it at station `stanice`. The queued string, or "" when no
// route was found (nothing is queued).
inline std::string ZaradCestu(char stanice, uint16_t start, uint16_t cil, uint8_t druh = 1) {
  const std::string cesta = HledejCestuKZarazeni(start, cil, druh);
  if (!cesta.empty()) ZaradNalezenouCestu(stanice, cesta, druh);
  return cesta;
}
