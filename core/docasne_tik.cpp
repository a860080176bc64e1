// Stand-in for the tick until it lands: the clock advances by the speed once
// per real tenth of a second, and a stop request ends the program, which is
// all the lifecycle needs of it.
#include "core/tik.h"

#include "core/stav.h"
#include "core/zivot.h"
#include "panel/sluzby.h"
#include "panel/stav.h"
#include "ui/mys.h"

uint8_t CasHodiny = 0, CasMinuty = 0, CasSekundy = 0;
int32_t PosledniSekunda = 0;
int32_t PosledniAutosave = 0;
uint8_t PosledniSetina = 0, PosledniDesetina = 0;
int32_t CasBlikuPomaleho = 0, CasBlikuRychleho = 0;
uint16_t UplynuleMinuty = 0;
uint8_t NovaSetina = 0;
uint8_t PanelNastaveniOtevren = 0;
uint16_t PosledniKlavesa = 255;
int32_t ZnackaGVD = 0;
uint16_t AktualniRadekGVD = 0;

void ZpracujTik() {
  if (PozadavekKonce) ZapniTimer6(false);
  ZpracujZpravy();
  if (PozadavekKonce) {
    UkonciProgram();
    return;
  }
  CtiHodinyPC();
  PosunCas();
  ZpracujZpravy();
}

void PosunCas() {
  if (Pauza || PanelNastaveniOtevren) return;
  const uint8_t desetina = uint8_t(CasPC.milisekunda / 100);
  if (desetina == PosledniDesetina) return;
  PosledniDesetina = desetina;
  SimulacniCas += Nastaveni[NastRychlost];
}

void KresliCas() {}
