/*
 * Builds a wave file name from a sound number, 3 giving "zv3.wav", and plays it.
 */
#include "core/zvuky.h"

#include <string>

#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "platform/app.h"

void PrehrajZvuk(int cislo) {
  if (Nastaveni[NastZvuk] == 0) return;
  // An unset hook counts as a panel not shown.
  if (JePanelNastaveniNaObrazovce != nullptr && JePanelNastaveniNaObrazovce()) return;
  const std::string soubor = "zv" + PrevedCisloNaText(cislo) + ".wav";
  if (!ExistujeSoubor(soubor)) return;
  plat::app::PlayWav(soubor);
}
