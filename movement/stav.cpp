/*
 * Holds the train movement's shared variables and two resets, one for everything and a smaller one
 * for the start of a run.
 */
#include "movement/stav.h"

PevnePole<uint16_t, 1, 3> DelkyUG;  // panel1
int32_t Skore = 0;                  // panel4
int32_t SkoreMax = 0;               // panel4
PevnePole<ShortString<60>, 1, 6> ZpravyObsluze;
uint8_t DalsiRadekZprav = 1;
uint8_t NovaZprava = 0;
int32_t MezPlanovanehoCasu = 0;
uint16_t PocetMimoradnychZasilek = 0;
char PismenoCileCesty = '@';
uint8_t CilCestyMaPriznaky = 0;
uint8_t CestaOdjezdova = 0;
uint8_t CestaNaTrat = 0;

// A variable added above needs a line here with the same value as its initializer.
void VynulujStavPohybu() {
  DelkyUG = {};  // panel1
  Skore = SkoreMax = 0;  // panel4
  ZpravyObsluze = {};
  DalsiRadekZprav = 1;
  NovaZprava = 0;
  MezPlanovanehoCasu = 0;
  PocetMimoradnychZasilek = 0;
  PismenoCileCesty = '@';
  CilCestyMaPriznaky = CestaOdjezdova = CestaNaTrat = 0;
}

void VynulujBehPohybu() {
  Skore = SkoreMax = 0;
  ZpravyObsluze = {};
}
