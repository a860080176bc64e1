// A train through the sample area in the real program, driven by a script
// of the user's clicks: in from Lesná on its line, over the entry route into
// track 1 at Modrava, out over the exit route and the line to Vidly, through
// Vidly into its track 3 and out over the line to Zálesí, where it leaves
// the area. The consent boxes are taken out of the program's topology, so
// that the timetable puts the train straight onto its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/kresleni.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_vlak.h"

namespace {

using namespace dorvikvlak;

// The script at speed 1 or 3: the moments are simulated seconds after the
// run's start at 00:14.
std::string Skript(const Mista& m, int rychlost) {
  return dorvikvlak::Skript(
      {
          {0, Klik(m.klik[0])},    {1, Klik(m.klik[1])},     // 00:14, the entry route at Modrava
          {400, "shot trat.bmp\n"},                        // 00:20:40, the train on the line from Lesná
          {720, "shot modrava.bmp\n"},                     // 00:26, in track 1
          {780, Klik(m.klik[2])},  {781, Klik(m.klik[3])},   // 00:27, the exit route toward Vidly
          // The train dwells at Modrava until its departure minute, 00:33.
          {1320, "shot na_vidly.bmp\n"},                   // 00:36, on the line to Vidly
          {1330, Klik(m.klik[4])}, {1331, Klik(m.klik[5])},  // the entry route at Vidly before the train nears it
          {1860, "shot vidly.bmp\n"},                      // 00:45, in track 3
          {1920, Klik(m.klik[6])}, {1921, Klik(m.klik[7])},  // 00:46, the exit route toward Zálesí
          {2040, "shot zalesi.bmp\n"},                     // 00:48, on the line to Zálesí
          {2520, "shot konec.bmp\n"},                      // 00:56, gone
      },
      rychlost);
}

class VlakPoCestach : public VlakOblasti {
 protected:
  void SetUp() override {
    VlakOblasti::SetUp();
    mista_ = NactiMista();
  }
  // Runs the script at the speed with the seed; the diary it wrote.
  std::string Beh(int rychlost, const char* seed) {
    ZapisNastaveni(rychlost);
    return VlakOblasti::Beh(Skript(mista_, rychlost), seed);
  }

  Mista mista_;
};

// The train 81101 (00:20 from Lesná, stopping at Modrava and Vidly, on to
// Zálesí) goes through the area as the user sets each route: the diary
// shows the four routes in order, the shots the train on each place in
// turn. Run again with the same seed and script it writes the same diary
// byte for byte; at speed 3 the same things happen.
TEST_F(VlakPoCestach, VlakProjedeOblastiPoCestachZKliknuti) {
  PripravPaletu();
  const std::string denik = Beh(1, "7");
  const std::vector<std::string> udalosti = Udalosti(denik);
  const std::vector<std::string> cesty = {"V.CESTA Mod S 1K\r", "V.CESTA Mod S1 Vid 1\r", "V.CESTA Vid S 3K\r",
                                          "V.CESTA Vid S3 Zál 0\r"};
  EXPECT_EQ(udalosti, cesty) << denik;

  const auto cervena = Paleta[12], seda = Paleta[8];
  const apptest::Bmp24 trat = Snimek("trat.bmp"), modrava = Snimek("modrava.bmp"), naVidly = Snimek("na_vidly.bmp"),
                       vidly = Snimek("vidly.bmp"), zalesi = Snimek("zalesi.bmp"), konec = Snimek("konec.bmp");
  EXPECT_EQ(Barva(trat, mista_.usek1), cervena);
  EXPECT_EQ(Barva(trat, mista_.kolejA1), Paleta[10]);  // the entry route stands set
  EXPECT_EQ(Barva(modrava, mista_.kolejA1), cervena);
  EXPECT_EQ(Barva(modrava, mista_.usek1), seda);
  EXPECT_EQ(Barva(naVidly, mista_.usekVidly), cervena);
  EXPECT_EQ(Barva(naVidly, mista_.kolejA1), seda);
  EXPECT_EQ(Barva(vidly, mista_.kolejB3), cervena);
  EXPECT_EQ(Barva(vidly, mista_.usekVidly), seda);
  EXPECT_EQ(Barva(zalesi, mista_.usek11), cervena);
  EXPECT_EQ(Barva(zalesi, mista_.kolejB3), seda);
  for (const Misto& m : {mista_.usek11, mista_.usek12, mista_.usek13, mista_.kolejB3, mista_.kolejA1, mista_.usek1})
    EXPECT_EQ(Barva(konec, m), seda);

  EXPECT_EQ(Beh(1, "7"), denik);

  const std::string rychle = Beh(3, "7");
  EXPECT_EQ(Udalosti(rychle), cesty) << rychle;
  EXPECT_EQ(Barva(Snimek("modrava.bmp"), mista_.kolejA1), cervena);
  EXPECT_EQ(Barva(Snimek("vidly.bmp"), mista_.kolejB3), cervena);
  EXPECT_EQ(Barva(Snimek("zalesi.bmp"), mista_.usek11), cervena);
  for (const Misto& m : {mista_.usek11, mista_.usek12, mista_.usek13, mista_.kolejB3})
    EXPECT_EQ(Barva(Snimek("konec.bmp"), m), seda);
}

}  // namespace
