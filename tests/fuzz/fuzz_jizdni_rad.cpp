// Fuzz target of the timetable reader, in the libFuzzer form: the input is a
// timetable file GVD_00.DAT of a small area (GVD_09.DAT, ... under an
// edition's profile, which the input's length chooses). It is read and indexed, the day
// list is built, and the dispatcher, the delay announcements, the new day,
// the lookups over the lines and the board are run over it at several times
// of day.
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
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

namespace fs = std::filesystem;

// The folder the target works in, made once: the run's data folder lies in
// it.
void Priprav() {
  static bool hotovo = false;
  if (hotovo) return;
  hotovo = true;
  VstupDoPracovniSlozky("fuzz_jizdni_rad");
  plat::app::InitForTests();
  plat::LoadFonts();
  plat::app::MainWindow().SetClientSize(800, 600);
}

void Cas(const char* hhmm, int32_t hodiny) {
  CasHHMM = hhmm;
  CasText = std::string(hhmm, 2) + ":" + std::string(hhmm + 2, 2) + ":00";
  SimulacniCas = hodiny;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Priprav();
  ProfilVstupu(size);
  std::ofstream(SouborOblasti("GVD_", ".DAT"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  VynulujStavVsech();
  PripravPaletu();
  oblastvlaku::PostavOblast();
  OblastProfilu();
  IntervalMimoradnych = 1000;
  Nastaveni[NastZvuk] = 0;

  Cas("0400", 650);
  NactiGVD();
  VypisZpozdeniPriStartu();
  const char* casy[] = {"0400", "0455", "1000", "1405", "2359", "0000", "1200"};
  int32_t hodiny = 1000;
  for (const char* t : casy) {
    Cas(t, hodiny += 1500);
    for (int tik = 0; tik < 3; ++tik) {
      VypustVlakyDleGVD();
      OhlasZpozdeni();
    }
    ProcistiTabuli("");
  }
  Nastaveni[NastDen] = 7;
  ZahajNovyDen();
  VypustVlakyDleGVD();

  std::string cas;
  for (const char* cislo : {" 5101", " 5104", "45107", "81901", "     ", "7200X"}) {
    NajdiRadekVlaku(cislo, cas);
    NajdiNavaznyVlak(cislo);
    NajdiRadekNavaznehoVlaku(cislo, '!');
    NajdiRadekVlakuBezVstupu(cislo);
    NajdiVlakVIndexu(cislo);
  }
  AktualniRadekGVD = NajdiPrvniRadekOdCasu("12:00:00");
  VybranaZalozka = 3;
  KresliHlavicku();
  SeznamVlaku();
  VybranaZalozka = 1;
  KresliHlavicku();
  NastavProfil(kProfilDorvik);
  return 0;
}
