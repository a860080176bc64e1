#include "core/sousede.h"

#include "core/pristup.h"
#include "core/sousede_telvo.h"
#include "core/stav.h"
#include "edition/profil.h"

namespace {

uint16_t PriznakyNavestidla(long index, unsigned druh) {
  return druh == 1 ? ZaznamNeboNula(HlavniNavestidla, index).Priznaky
                   : ZaznamNeboNula(SeradovaciNavestidla, index).Priznaky;
}

uint16_t SousedNavestidla(uint16_t kod, uint8_t konec) {
  const unsigned druh = DruhKodu(kod);
  const long i = IndexKodu(kod);
  const int slot = UrciSlotSouseda(i, uint8_t(druh), konec);
  if (druh == 1) return ZaznamNeboNula(HlavniNavestidla, i).Sousede[slot - 1];
  if (druh == 2) return ZaznamNeboNula(SeradovaciNavestidla, i).Sousede[slot - 1];
  return 0;
}

}  // namespace

uint8_t UrciSlotSouseda(long index, uint8_t druh, uint8_t konec) {
  const int orientace = DejBitOrientace(PriznakyNavestidla(index, druh));
  return uint8_t(2 * orientace + 1 + (konec == 2 ? 1 : 0));
}

uint16_t NajdiSouseda1(uint16_t kodNavestidla) { return SousedNavestidla(kodNavestidla, 1); }
uint16_t NajdiSouseda2(uint16_t kodNavestidla) { return SousedNavestidla(kodNavestidla, 2); }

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
  return DejBitOrientace(PriznakyNavestidla(IndexKodu(kod), druh)) ? 'L' : 'S';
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
  return jmeno.empty() ? jmeno : jmeno.substr(1);
}

uint16_t DejPrvekKoleje(long kolej) {
  return uint16_t(IndexKodu(ZaznamNeboNula(StanicniKoleje, kolej).Sousede[1]));
}

uint16_t DejPrvekPopisku(long okno) {
  return uint16_t(IndexKodu(ZaznamNeboNula(OknaVlaku, okno).Sousede[1]));
}

char DejOpacnySmer(char smer) { return smer == 'L' ? 'S' : smer == 'S' ? 'L' : smer; }
