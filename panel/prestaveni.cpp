#include "panel/prestaveni.h"

#include "core/nastaveni.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/vyhybky.h"
#include "panel/zpravy.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;
// The mark stays for a simulated minute, as the message line does.
constexpr int32_t kTrvaniZnackyPoruchy = 600;

}  // namespace

void DokonciPrestaveni() {
  for (long j = 1; j <= Prestavniky.Pocet(); ++j) {
    TPrestavnik& p = Prestavniky[j];
    if (p.KonecPrestaveni == kZadnyCas - 1) p.KonecPrestaveni = kZadnyCas;
    if (p.KonecPrestaveni < SimulacniCas && (p.Poloha & 0x0C) != 0) {
      // Only a turnout that ends its throw is counted off its station.
      const char s = StanicePocituVyhybky(j);
      p.Poloha = uint8_t((p.Poloha & ~0x10) >> 2);
      p.KonecPrestaveni = kZadnyCas - 1;
      KresliVyhybku(j);
      if (s >= 'A' && s <= 'Z' && PocetPrestavovanychVyhybek[s] > 0) --PocetPrestavovanychVyhybek[s];
      if (j == VyhybkaPoruchy && Nastaveni[NastPoruchyVyhybek] != 0) OhlasPoruchuVyhybky(j);
      // The turnout's open menu offers the throw that changes its position.
      if (OtevreneMenu == 2 && PrvekMenu == 3000 + j) KresliMenu(2, VybranaPolozka);
    }
  }
}

void DokonciPrestaveniDo(int32_t desetiny) {
  SimulacniCas += desetiny;
  DokonciPrestaveni();
  SimulacniCas -= desetiny;
}

void OhlasPoruchuVyhybky(long vyhybka) {
  if (!Prestavniky.Platny(vyhybka)) return;
  ZapisZpravu(Prestavniky[vyhybka].Jmeno.str() + ", PORUCHA PŘESTAVOVÁNÍ VÝH.");
  ZnackaPoruchy = SimulacniCas;
  VyhybkaPoruchy = 0;
}

void VyprsZnackuPoruchy() {
  if (ZnackaPoruchy != kZadnyCas && int64_t(SimulacniCas) > int64_t(ZnackaPoruchy) + kTrvaniZnackyPoruchy)
    ZnackaPoruchy = kZadnyCas;
}
