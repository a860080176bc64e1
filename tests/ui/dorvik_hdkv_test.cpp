// The run schedule in the real program, on the null backend: a run across
// 20:18 shows the second engine of Os 5116 beside exit signal S2 of
// Modrava's track 2, with its message; a run started after that minute
// passes its record over and carries out the next one, the set of Pn 45120
// made on track 1 at 21:10. The mark that 20:18 puts at the box of Lesná's
// track 2, whose piece stays free, is gone after the next tick as after a
// full redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/stav.h"
#include "panel/kresleni.h"
#include "tests/obsah_souboru.h"
#include "tests/ui/dorvik_vlak.h"

namespace {

using namespace dorvikvlak;

struct MistaHDKV {
  Misto kolejA1, kolejA2;  // the pieces the set and the engine take
  Misto souhlas;           // where the box of Lesná's track 2 shows its mark
};

class HDKVVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    NactiMista([this] {
      m_.kolejA1 = Dil(DejPrvekKoleje(1));
      m_.kolejA2 = Dil(DejPrvekKoleje(2));
      m_.souhlas = {Souhlasy[3].X, Souhlasy[3].Y};
    });
    // The area starts empty, and no extra trains come.
    PrazdnyStart();
    ZakladniRozlozeni();
  }
  // Runs the program from the wall-clock time; by default one minute after
  // the start a shot "pred.bmp", after the schedule's minute a shot
  // "po.bmp", and a minute more for the automatic save after it.
  void Beh(const std::string& start,
           const std::string& skript = "wait 20000\nkey ENTER\nwait 50000\nshot pred.bmp\nwait 20000\n"
                                       "shot po.bmp\nwait 70000\nclose\n") {
    fs::remove_all(slozka_ / "DATA__00" / "ZAZN_00");
    ::setenv("SIM_SEED", "5", 1);
    const int status = Spust(skript, start);
    ::unsetenv("SIM_SEED");
    ASSERT_EQ(status, 0) << Chyby();
  }
  // The operator messages of the run's saved situations (the automatic
  // saves of its minutes), all together.
  std::string Ulozeno() const {
    std::string s;
    for (const auto& e : fs::recursive_directory_iterator(slozka_ / "DATA__00" / "ZAZN_00"))
      if (e.is_regular_file()) s += ObsahSouboru(e.path());
    return s;
  }
  // Pixels of the box's mark "||" (colour 9).
  static int Znacka(const apptest::Bmp24& b, const Misto& m) {
    int n = 0;
    for (int y = m.y; y < m.y + 12; ++y)
      for (int x = m.x; x < m.x + 12; ++x) n += BarvaSnimku(b, x, y) == Paleta[9];
    return n;
  }
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }
  // The pixels where a box's mark stands, row by row.
  static std::vector<plat::Rgb> MistoZnacky(const apptest::Bmp24& b, const Misto& m) {
    std::vector<plat::Rgb> body;
    for (int y = m.y; y < m.y + 12; ++y)
      for (int x = m.x; x < m.x + 12; ++x) body.push_back(BarvaSnimku(b, x, y));
    return body;
  }

  MistaHDKV m_;
};

TEST_F(HDKVVProgramu, MinutaHDKVUkazeLokomotivuSeZpravou) {
  PripravPaletu();
  Beh("2026-03-02 20:17:00");
  if (HasFatalFailure()) return;
  const apptest::Bmp24 pred = Snimek("pred.bmp"), po = Snimek("po.bmp");
  EXPECT_EQ(Barva(pred, m_.kolejA2), Paleta[8]);
  // 20:18:10: the engine on track 2.
  EXPECT_EQ(Barva(po, m_.kolejA2), Paleta[12]);
  EXPECT_EQ(Barva(po, m_.kolejA1), Paleta[8]);
  const std::string zpravy = Ulozeno();
  EXPECT_NE(zpravy.find("20:18:00 VE ST.Mod NA KOL.2 LOK.PRO 5116 "), std::string::npos);
}

TEST_F(HDKVVProgramu, StartPoMinuteZaznamyPreskociADalsiProvede) {
  PripravPaletu();
  Beh("2026-03-02 21:09:00");
  if (HasFatalFailure()) return;
  const apptest::Bmp24 pred = Snimek("pred.bmp"), po = Snimek("po.bmp");
  EXPECT_EQ(Barva(pred, m_.kolejA1), Paleta[8]);
  // 21:10:10: the set of 45120 on track 1; the record of 20:18 stayed
  // behind the pointer.
  EXPECT_EQ(Barva(po, m_.kolejA1), Paleta[12]);
  EXPECT_EQ(Barva(po, m_.kolejA2), Paleta[8]);
  const std::string zpravy = Ulozeno();
  EXPECT_NE(zpravy.find("21:10:00 VE ST.Mod NA KOL.1 SV PRO VL.45120"), std::string::npos);
  EXPECT_EQ(zpravy.find("5116 "), std::string::npos);
}

// 20:18 marks the box of Lesná's track 2; its piece is free, so the next
// tick erases the mark. The box then looks as a full redraw (ESC, F10)
// draws it: no mark, neither in its colour nor in grey.
TEST_F(HDKVVProgramu, ZnackaNaSouhlasuZmiziJakoPoUplnemPrekresleni) {
  PripravPaletu();
  Beh("2026-03-02 20:17:00",
      "wait 20000\nkey ENTER\nwait 75000\nshot po.bmp\nkey ESC\nwait 500\nkey F10\nwait 500\n"
      "shot prekresleno.bmp\nclose\n");
  if (HasFatalFailure()) return;
  const apptest::Bmp24 po = Snimek("po.bmp"), prekresleno = Snimek("prekresleno.bmp");
  ASSERT_EQ(Barva(po, m_.kolejA2), Paleta[12]) << "the schedule's minute has passed";
  const std::vector<plat::Rgb> znacka = MistoZnacky(po, m_.souhlas);
  EXPECT_EQ(std::count(znacka.begin(), znacka.end(), Paleta[8]), 0);
  EXPECT_EQ(Znacka(po, m_.souhlas), 0);
  EXPECT_TRUE(znacka == MistoZnacky(prekresleno, m_.souhlas));
}

}  // namespace
