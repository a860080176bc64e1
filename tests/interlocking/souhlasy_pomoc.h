// The sample area "00" with a small timetable of the test's own, for the
// consent boxes: D001 (index 1) on the single line from Zálesí (line track
// 5, sections 11..13, box at the line's last section), D002 (2) and D003
// (3) on the two tracks from Lesná (line tracks 1 and 2, boxes at the first
// section). The clock is set by Ted; sounds are on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "../prazdny_start.h"
#include "../timetable/oblast_vlaku.h"
#include "core/stav.h"
#include "oblast00_pomoc.h"
#include "platform/app.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace souhlasy {

using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// Draw k (1, 2, ...) below n that the generator makes from the seed.
inline int32_t Los(uint32_t semeno, int k, int32_t n) {
  for (int i = 0; i < k; ++i) semeno = semeno * 134775813u + 1u;
  return int32_t((uint64_t(semeno) * uint64_t(n)) >> 32);
}

class Souhlasy00 : public ::testing::Test {
 protected:
  void SetUp() override {
    NactiOblast00();
    AdresarDat = "DATA__00\\";
    Nastaveni[NastDen] = 1;
    Nastaveni[NastZvuk] = 1;
    Nastaveni[NastMaxZpozdeni] = 0;
    PocetSeznamuVlaku = 3;
    LevyOkrajHlavicky = 400;
    SirkaRozlozeni = SirkaKresleni = 800;
    for (int n = 1; n <= 8; ++n) adresar_.Zapis("zv" + std::to_string(n) + ".wav", "RIFF");
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override { VynulujStavVsech(); }

  // The timetable of the lines (as the sample file holds them), read and
  // indexed with the clock at the time given. No train is placed at the
  // start: each case brings its train through the box.
  void NactiGVDRadky(const std::vector<std::string>& radky, const std::string& hhmm) {
    std::string obsah;
    for (const std::string& r : radky) obsah += " " + oblastvlaku::Radek(r) + ".\r\n";
    adresar_.Zapis("DATA__00/GVD_00.DAT", obsah);
    ZapisPrazdnyStart(adresar_.Cesta() / "DATA__00");
    Ted(hhmm, 20, 36200);
    NactiGVD();
  }
  // The time of day hh:mm:ss and the clock.
  static void Ted(const std::string& hhmm, int sekundy, int32_t hodiny) {
    CasHodiny = uint8_t(std::stoi(hhmm.substr(0, 2)));
    CasMinuty = uint8_t(std::stoi(hhmm.substr(2, 2)));
    CasSekundy = uint8_t(sekundy);
    CasHHMM = hhmm;
    CasText = hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2) + ":" + (sekundy < 10 ? "0" : "") + std::to_string(sekundy);
    SimulacniCas = hodiny;
  }
  // The runs in use.
  static int PocetBehu() {
    int n = 0;
    for (const TVlak& v : Vlaky) n += !v.RadekVlaku.empty();
    return n;
  }
  // Pixels of the colour in the box's area.
  static int BodyBarvy(long box, int barva) {
    const TSouhlas& s = Souhlasy[box];
    int n = 0;
    for (int y = s.Y; y <= s.Y + 8; ++y)
      for (int x = s.X; x <= s.X + 55; ++x) n += BarvaBodu(x, y) == barva;
    return n;
  }

  DocasnyAdresar adresar_;
};

}  // namespace souhlasy
