/*
 * Plays numbered wave files, staying silent while sound is off or the settings panel shows.
 */
#include "ui/zvuky.h"

#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "panel/sluzby.h"
#include "platform/app.h"
#include "ui/panel_nastaveni.h"

void PrehrajZvuk(int cislo) {
  if (Nastaveni[NastZvuk] == 0 || JePanelNastaveniZobrazen()) return;
  const std::string soubor = "zv" + PrevedCisloNaText(cislo) + ".wav";
  // A missing file just means no sound.
  if (!ExistujeSoubor(soubor)) return;
  plat::app::PlayWav(soubor);
}
