#include "panel/pauza.h"

#include "core/cas_dne.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/detail.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/sluzby.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "ui/mys.h"
#include "ui/ovladani_startu.h"

namespace {

// One blink step of a lamp: drawn in its current colour, which then
// alternates between the lit colour and 0.
void BlikejSvetlem(TBlikajiciSvetlo& svetlo, uint8_t krok) {
  if (krok != 1 || svetlo.X == 0 || VybraneNavestidlo == 0 || DetailPrejezduId != 0) return;
  KresliZarovku(svetlo.X, svetlo.Y, svetlo.Aktualni);
  if (svetlo.Barva == 0) return;  // a lamp without a lit colour stays dark
  svetlo.Aktualni = uint8_t((svetlo.Aktualni + svetlo.Barva) % (2 * svetlo.Barva));
}

}  // namespace

void PrepniPauzu(uint8_t nepouzito) {
  (void)nepouzito;
  Pauza ^= 1;
  if (Pauza) {
    // No throw due within the next 50 s may stay half done over the pause.
    SimulacniCas += 500;
    DokonciPrestaveni();
    SimulacniCas -= 500;
    ZapisZpravu("PAUZA, F10=POKRAČOVÁNÍ");
  } else {
    SmazZpravy(0);
    PrekresliPanel(1);
  }
  ZpracujZpravy();
}

void BlikejSvetlem1() { BlikejSvetlem(BlikajiciSvetlo1, BlikPomaly); }

void BlikejSvetlem2() { BlikejSvetlem(BlikajiciSvetlo2, BlikRychly); }

void NastavCasPodlePC() {
  CtiHodinyPC();
  const uint8_t h = uint8_t(CasPC.hodina);
  const uint8_t m = uint8_t(CasPC.minuta);
  StartHodina = h;
  StartMinuta = m;
  if (!KodOblasti.empty() && Pozice(KodOblasti, OblastiSeSituaci) > 0) {
    StartHodina = StartHodinaKrok == 1 ? h : uint8_t(h / 2 * 2);
    StartMinuta = 0;
    PovolStartovniHodinu();
  } else {
    PovolStartovniMinutu();
  }
  NastavCas(StartHodina, StartMinuta);
  Nastaveni[NastDen] = uint8_t(CasPC.denVTydnu);
}

void HakKlavesnice() {}
