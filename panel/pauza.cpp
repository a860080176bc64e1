#include "panel/pauza.h"

#include "core/sluzby.h"
#include "core/stav.h"
#include "panel/detail.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "panel/zpravy.h"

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
    DokonciPrestaveniDo(500);
    ZapisZpravu("PAUZA, F10=POKRAČOVÁNÍ");
  } else {
    SmazZpravy(0);
    PrekresliPanel(1);
  }
  ZpracujZpravy();
}

void BlikejSvetlem1() { BlikejSvetlem(BlikajiciSvetlo1, BlikPomaly); }

void BlikejSvetlem2() { BlikejSvetlem(BlikajiciSvetlo2, BlikRychly); }

void HakKlavesnice() {}
