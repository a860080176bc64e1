// Fuzz target of the saved-situation reader and the static-situation list,
// in the libFuzzer form. A sound situation of a small area is made once; the
// input edits it: byte 0 chooses whether the trailer is made anew after the
// edits (so that the edits reach the checks behind the checksum), bytes 1-2
// a length to cut the file to (0: none), then groups of three bytes: an
// offset in the file (two bytes, scaled over its length) and the byte to put
// there. The file is checked and read as a load does it; what it leaves is
// saved again, and that file must read back to the same state. The input is
// also read as the area's stsitu file. The input's length chooses the
// universal program's profile or an edition's, each with its own sound file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../stav_vsech.h"
#include "pracovni_slozka.h"
#include "profil_vstupu.h"
#include "../timetable/oblast_vlaku_zaznamy.h"
#include "core/stav.h"
#include "platform/app.h"
#include "timetable/situace.h"
#include "timetable/stav.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> g_dobre[4];

void Oblast() {
  VynulujStavVsech();
  oblastvlaku::PostavOblast();
  OblastProfilu();
  // A timetable of three records for the record numbers to be checked against.
  SouborGVD.Data.assign(3 * kDelkaZaznamuGVD, ' ');
  PocetRadkuGVD = 3;
  PocetVlakuDne = 2;
  VlakyDne[1].Zaznam = 2;
}

void Priprav() {
  if (!g_dobre[0].empty()) return;
  VstupDoPracovniSlozky("fuzz_situace");
  plat::app::InitForTests();
  for (size_t i = 0; i < 4; ++i) {
    NastavProfil(*kProfilyVstupu[i]);
    Oblast();
    g_dobre[i] = SestavTeloSituace();
    const std::string zaver = ZaverSituace(g_dobre[i]);
    g_dobre[i].insert(g_dobre[i].end(), zaver.begin(), zaver.end());
  }
  NastavProfil(kProfilDorvik);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Priprav();
  const size_t profil = ProfilVstupu(size);
  Oblast();
  std::vector<uint8_t> soubor = g_dobre[profil];
  const bool novyZaver = size > 0 && (data[0] & 1);
  if (size >= 3) {
    const size_t delka = size_t(data[1]) | (size_t(data[2]) << 8);
    if (delka > 0 && delka * 4 < soubor.size()) soubor.resize(delka * 4);
  }
  for (size_t i = 3; i + 2 < size; i += 3) {
    if (soubor.empty()) break;
    const size_t kde = ((size_t(data[i]) | (size_t(data[i + 1]) << 8)) * soubor.size()) >> 16;
    soubor[kde] = data[i + 2];
  }
  if (novyZaver && soubor.size() > kDelkaZaveruSituace) {
    soubor.resize(soubor.size() - kDelkaZaveruSituace);
    const std::string zaver = ZaverSituace(soubor);
    soubor.insert(soubor.end(), zaver.begin(), zaver.end());
  }
  const bool citelna = JeSituaceCitelna(soubor);
  if (PrectiSituaci(soubor) != citelna) std::abort();
  if (citelna) {
    // What was read saves as a file that reads back to itself.
    std::vector<uint8_t> telo = SestavTeloSituace();
    const std::string zaver = ZaverSituace(telo);
    std::vector<uint8_t> znovu = telo;
    znovu.insert(znovu.end(), zaver.begin(), zaver.end());
    if (!PrectiSituaci(znovu) || SestavTeloSituace() != telo) std::abort();
  }

  std::ofstream(SouborOblasti("stsitu", ".txt"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  ZjistiStartovniSituace();
  NastavProfil(kProfilDorvik);
  return 0;
}
