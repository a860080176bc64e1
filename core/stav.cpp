#include "core/stav.h"

TNastaveni Nastaveni;
uint32_t RandSeed = 0;
std::string KodOblasti;
std::string AdresarDat;

void VynulujStavJadra() {
  Nastaveni = TNastaveni{};
  RandSeed = 0;
  KodOblasti.clear();
  AdresarDat.clear();
}
