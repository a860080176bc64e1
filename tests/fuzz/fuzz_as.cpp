// Fuzz target of the editions' automatic route-setting table, in the
// libFuzzer form: the input is the text of AS_<area>.txt, read over the
// sample area "09" under one of the three edition profiles (chosen by the
// input's length). The table must stay within its records: every count
// 0..15, every station letter '@' or 'A'..'Z', every station byte 0 or 1;
// the code filter of the same text gives whole codes of '1' and '3' only.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/automatika_telvo.h"
#include "interlocking/stav.h"

namespace {

void Selhani(const char* co) {
  std::fprintf(stderr, "finding: %s\n", co);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view vstup(reinterpret_cast<const char*>(data), size);
  static const ProfilSestaveni* const kProfily[] = {&kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N};
  NastavProfil(*kProfily[size % 3]);
  // The sample area, read once.
  static const std::string kTopologie = [] {
    std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/telvo9/topo09.dat", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }();
  if (kTopologie.empty()) Selhani("the sample area cannot be read");
  VynulujStavJadra();
  VynulujStavZabezpeceni();
  KodOblasti = Profil().kodOblasti;
  NactiTopologiiZTextu(kTopologie);

  NactiTabulkuASZTextu(vstup);
  for (const TNavestidloDoplnek& d : DoplnkyNavestidel) {
    if (d.Pismeno != '@' && (d.Pismeno < 'A' || d.Pismeno > 'Z')) Selhani("a station letter outside A..Z");
    for (const auto& skupina : d.Skupiny)
      if (skupina[0] < 0 || skupina[0] > 15) Selhani("a count outside 0..15");
  }
  for (uint8_t b : AutomatikaStanic)
    if (b > 1) Selhani("a station byte other than 0 or 1");

  const std::string kody = FiltrujKodyAS(vstup);
  if (kody.size() > 80 || kody.size() % 4 != 0) Selhani("the filter's result is no whole codes");
  for (size_t i = 0; i < kody.size(); i += 4)
    if (kody[i] != '1' && kody[i] != '3') Selhani("the filter kept a code that is no main signal or section");
  return 0;
}
