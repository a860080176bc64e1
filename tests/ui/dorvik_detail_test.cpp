// Resting the cursor and the screenshot in the real program, driven by a
// script with the signals shown ("Zobrazování návěstidel"): a signal's view
// in the header, nothing new while the run is paused, the train and the
// track lines of a station track with a train standing on it, and Alt+F2
// into the area's picture archive, also when the archive cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../reference.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/ui/dorvik_vlak.h"

namespace {

using namespace dorvikvlak;

constexpr int kRychlost = 3;

class DetailVProgramu : public VlakOblasti {
 protected:
  void SetUp() override {
    VlakOblasti::SetUp();
    mista_ = NactiMista([this] {
      kolej1_ = {StanicniKoleje[1].X + 15, StanicniKoleje[1].Y};
      navestidlo6_ = Navestidlo(6);
      navestidlo11_ = Navestidlo(11);
    });
    ZapisNastaveni(kRychlost);
  }
  plat::Canvas Obraz(const char* jmeno) const {
    plat::Canvas c;
    EXPECT_TRUE(plat::LoadBmp((slozka_ / jmeno).string(), c)) << jmeno;
    return c;
  }
  // A part of a picture.
  static plat::Canvas Vyrez(const plat::Canvas& c, int x0, int y0, int w, int h) {
    plat::Canvas v(w, h);
    v.CopyRect(0, 0, c, x0, y0, w, h);
    return v;
  }
  static plat::Canvas Detail(const plat::Canvas& c) { return Vyrez(c, 316, 0, 80, 81); }
  // The screenshots in the picture archive.
  std::vector<fs::path> Archiv() const {
    std::vector<fs::path> v;
    const fs::path a = slozka_ / "DATA__00" / "Archiv_obrazu_00";
    if (fs::is_directory(a))
      for (const auto& s : fs::directory_iterator(a)) v.push_back(s.path());
    return v;
  }
  // Whether the message line of the shot shows the text as type 3 shows it.
  static ::testing::AssertionResult HlaseniJe(const plat::Canvas& snimek, const std::string& text) {
    panel_test::PripravPanel();
    Hlaseni(text, 3);
    const plat::Canvas ocekavane = Vyrez(PaintBox1(), 0, 566, 398, 22);
    VynulujStavVsech();
    if (Vyrez(snimek, 0, 566, 398, 22) == ocekavane) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the message line does not show \"" << text << "\"";
  }
  static std::string Pohyb(const Misto& m) {
    return "move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n";
  }

  Mista mista_;
  Misto kolej1_, navestidlo6_, navestidlo11_;
};

TEST_F(DetailVProgramu, NajetiPauzaKolejSVlakemASnimek) {
  PripravPaletu();
  const std::string skript = Skript(
      {
          {0, Klik(mista_.klik[0])}, {1, Klik(mista_.klik[1])},  // 81101 into track 1 at Modrava
          {10, Pohyb(navestidlo6_)},
          {12, "shot navestidlo.bmp\n"},
          // Paused, the cursor onto another signal: nothing follows it;
          // once the run goes on, its view comes.
          {14, "key F10\n" + Pohyb(navestidlo11_) + "wait 2000\nshot pauza.bmp\nkey F10\nwait 1500\nshot dalsi.bmp\n"},
          {30, "shot pred.bmp\nkey F2 alt\nwait 300\nshot po.bmp\n"},
          {800, Pohyb(kolej1_)},
          {802, "shot kolej.bmp\n"},
      },
      kRychlost);
  Beh(skript, "7");

  // The view of AS1 at stop: its red lamp and the sky behind it.
  const plat::Canvas navestidlo = Obraz("navestidlo.bmp");
  const plat::Canvas pauza = Obraz("pauza.bmp"), dalsi = Obraz("dalsi.bmp");
  EXPECT_EQ(reftest::Bod24(navestidlo, 370, 24), Paleta[12]);
  EXPECT_TRUE(Detail(pauza) == Detail(navestidlo)) << "the view followed the cursor during the pause";
  EXPECT_FALSE(Detail(dalsi) == Detail(navestidlo));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(Detail(navestidlo), fs::path(SIM_TEST_DIR) / "ui" / "reference" /
                                                                 "detail_as1.bmp",
                                       zapsano));

  // Alt+F2: one file named by the PC time, the canvas as it was, and its
  // name on the message line.
  const std::vector<fs::path> archiv = Archiv();
  ASSERT_EQ(archiv.size(), 1u);
  const std::string jmeno = archiv[0].filename().string();
  EXPECT_EQ(jmeno.substr(0, 14), "Obl_00_020326-");
  EXPECT_EQ(jmeno.size(), std::string("Obl_00_020326-001500_109.bmp").size());
  EXPECT_EQ(jmeno.substr(20), "_109.bmp");
  plat::Canvas soubor;
  ASSERT_TRUE(plat::LoadBmp(archiv[0].string(), soubor));
  EXPECT_EQ(soubor.Width(), 800);
  EXPECT_EQ(soubor.Height(), 600);
  EXPECT_TRUE(soubor == Obraz("pred.bmp"));
  EXPECT_TRUE(HlaseniJe(Obraz("po.bmp"), "SOUBOR " + jmeno + " BYL ULOŽEN"));

  // Track 1 with 81101 standing: the train's line above, the track's
  // line copied below it, both written.
  const plat::Canvas kolej = Obraz("kolej.bmp");
  const auto pismo = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < 398; ++x) n += reftest::Bod24(kolej, x, y) == Paleta[3];
    return n;
  };
  EXPECT_GT(pismo(566, 576), 50);
  EXPECT_GT(pismo(589, 599), 50);
  EXPECT_TRUE(reftest::ShodaSReferenci(Vyrez(kolej, 0, 566, 398, 34),
                                       fs::path(SIM_TEST_DIR) / "ui" / "reference" / "najeti_kolej.bmp", zapsano));
  if (zapsano) GTEST_SKIP() << "references written";
}

TEST_F(DetailVProgramu, NezapisovatelnyArchivHlasiChybu) {
  PripravPaletu();
  // A file where the archive folder should be: nothing can be written there.
  const fs::path archiv = slozka_ / "DATA__00" / "Archiv_obrazu_00";
  fs::remove_all(archiv);
  std::ofstream(archiv) << "not a folder";
  Beh(Skript({{5, "key F2 alt\nwait 300\nshot po.bmp\n"}}, kRychlost), "7");
  const plat::Canvas po = Obraz("po.bmp");
  // The name is not known beforehand: the message ends as it must.
  bool nalezeno = false;
  for (int s = 0; s < 60 && !nalezeno; ++s)
    for (int m = 14; m <= 16 && !nalezeno; ++m) {
      const std::string jmeno = "Obl_00_020326-00" + std::to_string(m) + (s < 10 ? "0" : "") + std::to_string(s) +
                                "_109.bmp";
      nalezeno = HlaseniJe(po, "SOUBOR " + jmeno + " NELZE ULOŽIT");
    }
  EXPECT_TRUE(nalezeno);
  EXPECT_FALSE(HlaseniJe(po, ""));
}

}  // namespace
