// Fuzz target of the two readers of the timetable-graph window, in the
// libFuzzer form: the station table (defobl<area>.txt) and the view
// settings (dvkgvd.ini). The input is a station table; after a line "#####"
// the rest is the view settings file. Without that line the whole input is
// given to both readers. The row choice, the heights and the mirror then
// run over what was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/stav.h"
#include "gvdwindow/pohled.h"
#include "gvdwindow/stanice.h"
#include "gvdwindow/stav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vstup(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kOddelovac = "\n#####\n";
  const size_t p = vstup.find(kOddelovac);
  const std::string_view definice = p == std::string_view::npos ? vstup : vstup.substr(0, p);
  const std::string_view nastaveni = p == std::string_view::npos ? vstup : vstup.substr(p + kOddelovac.size());

  VynulujStavOknaGVD();
  KodOblasti = "00";
  NactiDefiniciOblastiZTextu(definice);
  ZpracujIniGVDZDat("00", nastaveni);

  // Every pair of the letters the table names, from both ends of its range.
  std::string pismena;
  for (const TRadekDefiniceGVD& r : RadkyDefiniceGVD) pismena += r.Kod.view();
  BodyTrasyGVD = pismena;
  RadekGVDGrafu = std::string(definice.substr(0, 60));
  for (int32_t posledni : {-1, 0, 300, 70000}) {
    PosledniYGVD = posledni;
    for (size_t i = 0; i < pismena.size() && i < 12; ++i)
      for (size_t j = 0; j < pismena.size() && j < 12; ++j) {
        int32_t ya = 0, yb = 0;
        DejPolohyStanicGVD(pismena[i], pismena[j], ya, yb);
      }
  }
  PreklopGVD();
  PreklopGVD();
  return 0;
}
