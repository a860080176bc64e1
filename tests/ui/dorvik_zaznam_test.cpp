// A saved situation in the real program, two runs of it in one folder
// driven by scripts: the first sets the entry route of train 81101 at
// Modrava, lets the train run half its way over the line from Lesná and
// ends with "Uložit stav při ukončení" checked; the second checks "Nahrát
// stav ze záznamu", starts from the newest slot and goes on where the first
// stopped. A situation saved in the wide layout goes on whole on a desktop
// that has no room for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/rozvrzeni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "platform/app.h"
#include "tests/obsah_souboru.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_vlak.h"
#include "tests/ui/panel_nastaveni_mista.h"
#include "ui/telvo.h"

namespace {

using namespace dorvikvlak;

// The settings panel's controls that the runs click.
struct Ovladace {
  Misto ulozit, nahrat, start;
};

Ovladace NactiOvladace() {
  const panelnastaveni::Mista m = panelnastaveni::NactiMista();
  return {{m.ulozit.x, m.ulozit.y}, {m.nahrat.x, m.nahrat.y}, {m.start.x, m.start.y}};
}

// Pixels in which two shots differ, but for the clock at the top left, the
// message strip at the bottom and the consent boxes whose top left corners
// are given; shots of two sizes differ in all.
long Rozdily(const apptest::Bmp24& a, const apptest::Bmp24& b, const std::vector<Misto>& boxy = {}) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return long(a.Width()) * a.Height();
  const auto vBoxu = [&](int x, int y) {
    return std::any_of(boxy.begin(), boxy.end(),
                       [&](const Misto& m) { return m.x <= x && x <= m.x + 55 && m.y <= y && y <= m.y + 8; });
  };
  long n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(x < 64 && y < 17) && y < 563 && !vBoxu(x, y)) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

class ZaznamVProgramu : public VlakOblasti {
 protected:
  void SetUp() override {
    VlakOblasti::SetUp();
    mista_ = NactiMista();
    ovladace_ = NactiOvladace();
    ZapisNastaveni(1);
  }
  Mista mista_;
  Ovladace ovladace_;
};

// The first run is ended by Alt+F4, which ends it in order and so saves
// it; the shot before the end and the one after the load differ only in
// the clock. The train, whose entry route came back with the situation,
// goes on into track 1 without a click.
TEST_F(ZaznamVProgramu, DruhyBehZNejnovejsihoSlotuPokracujeKdePrvniSkoncil) {
  PripravPaletu();
  // 00:14 to 00:20:40: the entry route, the train on the line from Lesná.
  const std::vector<Krok> kroky = {
      {0, Klik(mista_.klik[0])}, {1, Klik(mista_.klik[1])}, {400, "shot konec.bmp\nkey F4 alt\nwait 100\n"}};
  const std::string prvni = Beh(Skript(kroky, 1, Klik(ovladace_.ulozit), Klik(ovladace_.start)), "7");
  EXPECT_NE(prvni.find("\r\nSITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109\r\n"), std::string::npos)
      << prvni;
  ASSERT_TRUE(fs::exists(slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00A.109"));

  // Later that morning: the newest slot is the list's first item, which
  // the box shows when it is checked.
  const std::string druhy = Beh(Skript({{0, "shot nacteno.bmp\n"}, {330, "shot modrava.bmp\n"}}, 1,
                                       Klik(ovladace_.nahrat), Klik(ovladace_.start)),
                                "11", "2026-03-02 09:30:00");
  EXPECT_NE(druhy.find("\r\nSITUACE NACTENA ZE SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109\r\n"), std::string::npos)
      << druhy;
  EXPECT_EQ(Udalosti(druhy), std::vector<std::string>{}) << "no route set, no fault";

  const apptest::Bmp24 konec = Snimek("konec.bmp"), nacteno = Snimek("nacteno.bmp"),
                       modrava = Snimek("modrava.bmp");
  EXPECT_EQ(Barva(konec, mista_.usek1), Paleta[12]);
  EXPECT_EQ(Barva(konec, mista_.kolejA1), Paleta[10]);
  EXPECT_NE(konec.bytes, nacteno.bytes) << "the clock has gone on";
  EXPECT_EQ(Rozdily(konec, nacteno), 0);
  EXPECT_EQ(Barva(modrava, mista_.kolejA1), Paleta[12]);
  EXPECT_EQ(Barva(modrava, mista_.usek1), Paleta[8]);
}

// Where the wide layout puts the consent boxes, the entry route at Vidly
// from Zálesí and the single line between them, read with the sample area
// loaded and its wide layout file applied.
struct SirokaMista {
  Misto zalesi, lesna;        // the boxes' top left
  Misto navestidlo, kolej1a;  // the entry route at Vidly from Zálesí
  TBunkaPopisku vlakNaTrati;  // where the single line shows its first train
};

SirokaMista NactiSirokaMista() {
  NactiOblast00();
  SirkaRozlozeni = SirkaKresleni = 960;
  const std::string rozvrzeni =
      ObsahSouboru(fs::path(SIM_SOURCE_DIR) / "data" / "dorvik" / "DATA__00" / "SO960_00.DAT");
  NactiPosunyZTextu(rozvrzeni);
  PosunVsechnyObjekty();
  NactiSouradniceZTextu(rozvrzeni);
  const SirokaMista m{{Souhlasy[1].X, Souhlasy[1].Y}, {Souhlasy[2].X, Souhlasy[2].Y}, Navestidlo(23),
                      Dil(DejPrvekKoleje(6)), BunkaPopisku(5, 1)};
  VynulujStavVsech();
  return m;
}

class ZaznamSirokehoRozlozeni : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiSirokaMista();
    ovladace_ = NactiOvladace();
    ZapisNastaveni(1);
  }
  // A run with the seed from the wall-clock time, on a desktop of the size
  // ("" the default one, which has room for the wide layout).
  void Beh(const std::string& skript, const char* seed, const std::string& start, const char* plocha = "") {
    fs::remove(slozka_ / "DATA__00" / "denik.txt");
    ::setenv("SIM_SEED", seed, 1);
    if (*plocha) ::setenv("SIM_DESKTOP", plocha, 1);
    const int status = Spust(skript, start);
    ::unsetenv("SIM_SEED");
    ::unsetenv("SIM_DESKTOP");
    EXPECT_EQ(status, 0) << Chyby();
  }
  // A click on a control of the settings panel, centred `posun` to the
  // right of where the basic layout centres it.
  static std::string Klik(const Misto& m, int posun) { return dorvikvlak::Klik({m.x + posun, m.y}); }
  // Pixels of an area that are not black: a consent box's, and the cell of
  // a train's label on a line.
  static int ObsahBunky(const apptest::Bmp24& b, const TBunkaPopisku& c) {
    int n = 0;
    for (int y = c.y1; y <= c.y2; ++y)
      for (int x = c.x1; x <= c.x2; ++x) n += BarvaSnimku(b, x, y) != plat::RgbOf(0, 0, 0);
    return n;
  }
  static int ObsahBoxu(const apptest::Bmp24& b, const Misto& box) {
    return ObsahBunky(b, {box.x, box.y, box.x + 55, box.y + 8});
  }

  SirokaMista mista_;
  Ovladace ovladace_;
};

// Slot A saved at 22:50:31 on the default desktop, in the wide layout, with
// Zálesí's train 5118 offered at its consent box; then continued twice
// from the same slot, on a desktop of 800 x 600 and on the default one. On
// the small desktop the run keeps the wide layout (the window is shrunk to
// fit it): it shows the picture the run had when it was saved, and then
// the pictures the wide desktop shows, pixel for pixel, as the entry route
// at Vidly is set and "A" in Zálesí's box lets 5118 onto the single line.
// Loading leaves the slot as it was.
TEST_F(ZaznamSirokehoRozlozeni, NaMalePloseJdeDalCelyJakoNaSiroke) {
  PripravPaletu();
  constexpr int kPosunPanelu = 80;  // the panel centred on 480 rather than 400
  Beh("wait 20000\n" + Klik(ovladace_.ulozit, kPosunPanelu) + Klik(ovladace_.start, kPosunPanelu) +
          "wait 210000\nshot ulozeno.bmp\nkey F4 alt\nwait 100\nclose\n",
      "7", "2026-03-02 22:47:00");
  const fs::path slot = slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00A.109";
  ASSERT_TRUE(fs::exists(slot));
  const std::string ulozenyObsah = ObsahSouboru(slot);

  const Misto a{mista_.zalesi.x + 39, mista_.zalesi.y + 3};
  struct Pokracovani {
    apptest::Bmp24 nacteno, udeleno, jede;
    std::string denik;
  };
  auto pokracuj = [&](const char* plocha, int posun) {
    Beh("wait 20000\n" + Klik(ovladace_.nahrat, posun) + Klik(ovladace_.start, posun) +
            "wait 1000\nshot nacteno.bmp\n" + dorvikvlak::Klik(mista_.navestidlo) + "wait 100\n" +
            dorvikvlak::Klik(mista_.kolej1a) + "wait 6000\n" + dorvikvlak::Klik(a) +
            "wait 100\nshot udeleno.bmp\nwait 20000\nshot jede.bmp\nclose\n",
        "11", "2026-03-03 09:30:00", plocha);
    Pokracovani p{Snimek("nacteno.bmp"), Snimek("udeleno.bmp"), Snimek("jede.bmp"), Denik()};
    // The run ends with the setting it was saved with: a slot of its own,
    // which the next continuation must not take for the newest.
    fs::remove(slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00B.109");
    EXPECT_EQ(ObsahSouboru(slot), ulozenyObsah) << "the slot as it was saved";
    return p;
  };
  const Pokracovani male = pokracuj("800x600", 0);
  const Pokracovani siroke = pokracuj("", kPosunPanelu);
  for (const Pokracovani* p : {&male, &siroke}) {
    EXPECT_NE(p->denik.find("\r\nSITUACE NACTENA ZE SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109\r\n"),
              std::string::npos)
        << p->denik;
    EXPECT_NE(p->denik.find(">V.CESTA Vid L 1aK\r\n"), std::string::npos) << p->denik;
  }

  // The whole area as it was saved, but for the offers' "?", which blinks.
  const apptest::Bmp24 ulozeno = Snimek("ulozeno.bmp");
  EXPECT_EQ(male.nacteno.Width(), 960);
  EXPECT_EQ(Rozdily(ulozeno, male.nacteno, {mista_.zalesi, mista_.lesna}), 0);
  EXPECT_GT(ObsahBoxu(male.nacteno, mista_.zalesi), 0) << "5118 offered";
  EXPECT_EQ(ObsahBoxu(male.udeleno, mista_.zalesi), 0) << "granted";
  EXPECT_EQ(BarvaSnimku(male.udeleno, mista_.kolej1a.x, mista_.kolej1a.y), Paleta[10]) << "the entry route";
  EXPECT_EQ(ObsahBunky(male.nacteno, mista_.vlakNaTrati), 0);
  EXPECT_GT(ObsahBunky(male.udeleno, mista_.vlakNaTrati), 0) << "5118 on the line";
  EXPECT_TRUE(male.nacteno.bytes == siroke.nacteno.bytes);
  EXPECT_TRUE(male.udeleno.bytes == siroke.udeleno.bytes);
  EXPECT_TRUE(male.jede.bytes == siroke.jede.bytes);
}

}  // namespace
