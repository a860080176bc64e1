#include "gvdwindow/export.h"

#include "core/cisla.h"
#include "core/stav.h"
#include "core/zapis_souboru.h"
#include "edition/profil.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/stav.h"
#include "gvdwindow/vlaky.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "platform/files.h"

std::vector<plat::Rgb> PaletaGVD() {
  std::vector<plat::Rgb> barvy;
  for (uint8_t tmave : {0, 1}) {
    const TBarvyGVD b = BarvyGVD(tmave);
    barvy.insert(barvy.end(), {b.Pozadi, b.Mrizka, b.Text});
    for (uint8_t kod : {0, 1, 8, 10, 12}) barvy.push_back(BarvaVlakuGVD(kod, tmave));
  }
  barvy.push_back(kBarvaPopisuSlabychGVD);
  barvy.push_back(kBarvaCaryCasuGVD);
  return plat::FixedPalette8(barvy);
}

int32_t PocetVyrezuGVD(int32_t rozsah) { return rozsah > 0 ? (24 + rozsah - 1) / rozsah : 0; }

std::string NazevVyrezuGVD(int32_t i, int32_t rozsah) {
  return "DATA_NJR\\VYSTUPY\\G" + KodOblasti + "_" + FormatujCisloSNulami(i * rozsah, 2) + "-" +
         FormatujCisloSNulami(((i + 1) * rozsah) % 24, 2) + ".bmp";
}

std::vector<std::string> SouboryVyrezuGVD() {
  std::vector<std::string> soubory;
  for (const int32_t rozsah : {2, 3, 5})
    for (int32_t i = 0; i < PocetVyrezuGVD(rozsah); ++i) soubory.push_back(NazevVyrezuGVD(i, rozsah));
  return soubory;
}

std::string ZpravaOVyrezechGVD(int32_t ulozeno, int32_t vyrezu) {
  if (ulozeno <= 0) return "Žádná bitmapa nebyla uložena.";
  if (ulozeno < vyrezu)
    return "Uloženo " + PrevedCisloNaText(ulozeno) + " z " + PrevedCisloNaText(vyrezu) +
           " bitmap v adr. DATA_NJR\\VYSTUPY";
  return "Vytvořené bitmapy uloženy v adr. DATA_NJR\\VYSTUPY";
}

void UlozGVDDoObrazu() {
  if (ChybaDefiniceGVD != 0 || DvkGVD == nullptr) return;
  const int32_t hodina = PocatecniHodinaGVD, rozsah = RozsahGVD;
  plat::MakeFolder("DATA_NJR\\VYSTUPY");
  const std::vector<plat::Rgb> paleta = PaletaGVD();
  const int32_t vyrezu = PocetVyrezuGVD(RozsahGVD);
  int32_t ulozeno = 0;
  for (int32_t i = 0; i < vyrezu; ++i) {
    DvkGVD->SetCaption(DvkGVD->Caption() + "..");
    const std::string nazev = NazevVyrezuGVD(i, RozsahGVD);
    PocatecniHodinaGVD = i * RozsahGVD;
    PocatecniMinutaGVD = PocatecniHodinaGVD * 60;
    PrekresliGVD();
    // The export keeps the message loop waiting to its end; the window is
    // shown all the same, so that the caption's dots and the slice being
    // written are seen, behind a slice's error box and the closing message
    // too.
    plat::app::Repaint();
    // The image has the bitmap's size, so it is copied pixel for pixel.
    plat::Canvas obraz(kSirkaObrazuGVD * MeritkoGVD, kVyskaObrazuGVD * MeritkoGVD, 0xFFFFFF);
    obraz.CopyRect(0, 0, PlatnoGVD(), 0, 0, obraz.Width(), obraz.Height());
    // Written whole or not at all, and a slice that fails is reported on
    // standard error and in the diary as well as in its box.
    if (ZapisSouborCely(nazev, plat::EncodeBmp8(obraz, paleta)))
      ++ulozeno;
    else
      plat::app::MessageBox("Nelze vytvořit soubor " + nazev + ".", Profil().titulek);
    plat::app::Sleep(100);
  }
  plat::app::MessageBox(ZpravaOVyrezechGVD(ulozeno, vyrezu), Profil().titulek);
  PocatecniHodinaGVD = hodina;
  RozsahGVD = rozsah;
  PocatecniMinutaGVD = PocatecniHodinaGVD * 60;
  PrekresliGVD();
}
