// Fuzz target of the start-situation and run-schedule readers, in the
// libFuzzer form. The small test area with a timetable of a few trains is
// made once; byte 0 of the input chooses the start hour (and whether the
// file is read as the static file), the rest is written as the area's
// start-situation file and placed, then read as the run schedule and
// carried out over the minutes its records name. The input's length chooses
// the universal program's profile or an edition's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../stav_vsech.h"
#include "pracovni_slozka.h"
#include "profil_vstupu.h"
#include "../timetable/oblast_vlaku_zaznamy.h"
#include "core/stav.h"
#include "platform/app.h"
#include "timetable/hdkv.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

namespace fs = std::filesystem;

std::string Radek(std::string r) {
  r.resize(143, ' ');
  return " " + r + ".\r\n";
}

void Priprav() {
  static bool hotovo = false;
  if (hotovo) return;
  hotovo = true;
  VstupDoPracovniSlozky("fuzz_start");
  plat::app::InitForTests();
  for (const ProfilSestaveni* p : kProfilyVstupu) {
    NastavProfil(*p);
    std::ofstream(SouborOblasti("GVD_", ".DAT"), std::ios::binary)
        << Radek(" 5101 0420 Os  A C 22 S 08                 A0301B0401C0600")
        << Radek(" 5102 0450 Os  C A 22 L 08                 C0601B0401A0300")
        << Radek("  123 0500 Os  A BBP22 S 08       L   124  A0301B0401")
        << Radek(" 81901 9999 Mn  A B 17 S 35                 A0310B0405")
        << Radek(" 72001 9999 Lv    C 22 S 02                 A0000B0400C0300") << Radek("; konec");
  }
  NastavProfil(kProfilDorvik);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Priprav();
  ProfilVstupu(size);
  VynulujStavVsech();
  oblastvlaku::PostavOblast();
  OblastProfilu();
  CasHHMM = "0500";
  CasText = "05:00:00";
  SimulacniCas = 4000;
  NactiGVD();
  const uint8_t volba = size > 0 ? data[0] : 0;
  const std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const bool staticka = volba & 0x80;
  std::ofstream(SouborOblasti(staticka ? "stsitu" : "situ", ".txt"), std::ios::binary) << text;
  NactiStartovniSituaci(volba & 0x1F, staticka ? "stat" : " ");
  if (ReferencniHodina != 24) std::abort();

  NactiHDKVZTextu(text);
  if (PocetZaznamuHDKV > kMaxZaznamuHDKV) std::abort();
  NastavUkazatelHDKV();
  for (long i = 1; i <= PocetZaznamuHDKV && i <= 8; ++i) {
    CasHHMM = ZaznamyHDKV[i].Cas.str();
    ZpracujHDKV();
    if (UkazatelHDKV < 1 || UkazatelHDKV > PocetZaznamuHDKV) std::abort();
  }
  NastavProfil(kProfilDorvik);
  return 0;
}
