// Fuzz target of the topology and screen-layout readers and of what a loaded
// area makes the drawing do, in the libFuzzer form. The input is a topology
// text; after a line "#####" the rest is the text of a screen layout file.
// Without that line the whole input is given to both readers. The area read
// is then laid out and drawn whole onto the panel's canvas, as a start does,
// so that elements lying off the canvas are drawn too. The profile (the
// universal program's or an edition's) follows from the input's length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vstup(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kOddelovac = "\n#####\n";
  const size_t p = vstup.find(kOddelovac);
  const std::string_view topologie = p == std::string_view::npos ? vstup : vstup.substr(0, p);
  const std::string_view rozvrzeni = p == std::string_view::npos ? vstup : vstup.substr(p + kOddelovac.size());

  // Under the universal program's profile or an edition's, by the input's
  // length: the editions load the same file in a form of their own.
  static const ProfilSestaveni* const kProfily[] = {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U,
                                                    &kProfilTelvo3N};
  NastavProfil(*kProfily[size % 4]);
  VynulujStavJadra();
  VynulujStavPanelu();
  KodOblasti = Profil().edice ? Profil().kodOblasti : "00";
  NactiTopologiiZTextu(topologie);
  // The wide layout, chosen: both readers do all they can.
  RozlozeniPovoleno = 1;
  Nastaveni[NastSirokyObraz] = 1;
  SirkaRozlozeni = SirkaKresleni = 960;
  NactiPosunyZTextu(rozvrzeni);
  PosunVsechnyObjekty();
  NactiSouradniceZTextu(rozvrzeni);

  // The full redraw on the wide panel, its fonts and palette prepared once.
  static const bool pripraveno = [] {
    plat::LoadFonts();
    PripravPaletu();
    return true;
  }();
  (void)pripraveno;
  plat::app::MainWindow().SetClientSize(SirkaKresleni, 600);
  PaintBox1().Fill(Paleta[0]);
  LevyOkrajHlavicky = 427;
  ZacatekZprav = 480;
  CasText = "08:00:00";
  PrekresliPanel(1);
  return 0;
}
