// The editions' display modes.
#include <string>

#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/obrazovka.h"
#include "platform/app.h"

namespace {

bool JeHloubkaPanelu(uint16_t hloubka) { return hloubka == 16 || hloubka == 24 || hloubka == 32; }

void ChybaObrazovky() { plat::app::MessageBox("Chyba v nastavení obrazovky", "Test grafiky"); }

}  // namespace

void NastavRezimPodleRozvrzeniTelvo(int sirka, int vyska) {
  // The program folder holds the layout (the editions have no data folder).
  const std::string soubor = AdresarDat + "SO" + PrevedCisloNaText(sirka) + "_" + KodOblasti + ".DAT";
  // Only width and height are asked for, before the layout file is looked
  // for: without it the caller switches once more to the basic mode.
  if (ZmenRezimObrazovky(sirka, vyska) != 0) {
    const uint16_t hloubka = BarevnaHloubka();
    if (JeHloubkaPanelu(hloubka)) {
      RozlozeniPovoleno = 1;
      HloubkaRozlozeni = hloubka;
    }
  }
  if (RozlozeniPovoleno == 1) RozlozeniPovoleno = ExistujeSoubor(soubor) ? 1 : 0;
}

bool NastavRezimObrazovkyTelvo(int sirka, int vyska, bool& uspech, uint8_t obnova) {
  // Restoring asks for the same: width and height alone.
  (void)obnova;
  uspech = false;
  const bool panel = sirka == SirkaRozlozeni && vyska == 600;
  if (ZmenRezimObrazovky(sirka, vyska) != 0) {
    uspech = JeHloubkaPanelu(BarevnaHloubka());
    if (!uspech && panel) ChybaObrazovky();
  } else if (!panel) {
    ChybaObrazovky();
  }
  return uspech;
}
