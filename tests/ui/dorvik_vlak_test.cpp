// A train through the sample area in the real program, driven by a script
// of the user's clicks: in from Lesná on its line, over the entry route into
// track 1 at Modrava, out over the exit route and the line to Vidly, through
// Vidly into its track 3 and out over the line to Zálesí, where it leaves
// the area. The consent boxes are taken out of the program's topology, so
// that the timetable puts the train straight onto its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"

namespace {

namespace fs = std::filesystem;

// The sample area's places that the script and the shots need, read from
// its records.
struct Misto {
  int x = 0, y = 0;
};
struct Mista {
  Misto klik[8];         // the clicks, two for each of the four routes
  Misto usek1, usekVidly, usek11, usek12, usek13;  // sections of the three lines
  Misto kolejA1, kolejB3;                           // the body pieces of tracks 1 at Modrava, 3 at Vidly
};

Misto Navestidlo(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  return {n.X + (posun ? 2 : -2), n.Y + 1};
}
Misto Dil(long k, int dx = 10) { return {KolejoveDily[k].X + dx, KolejoveDily[k].Y}; }
Misto Usek(long s) { return {Useky[s].X + 2, Useky[s].Y}; }

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.klik[0] = Navestidlo(1);                      // AS, entry from Lesná
  m.klik[1] = Dil(DejPrvekKoleje(1));             // track 1 at Modrava
  m.klik[2] = Navestidlo(6);                      // AS1 toward Vidly
  m.klik[3] = Dil(dorvikbeh::DilPredTrati(1006, 1010));      // onto the line to Vidly
  m.klik[4] = Navestidlo(11);                     // BS, entry from Modrava
  m.klik[5] = Dil(DejPrvekKoleje(8));             // track 3 at Vidly
  m.klik[6] = Navestidlo(21);                     // BS3 toward Zálesí
  m.klik[7] = Dil(dorvikbeh::DilPredTrati(1021, 1023));      // onto the line to Zálesí
  m.usek1 = Usek(1);
  m.usekVidly = Usek(6);
  m.usek11 = Usek(11);
  m.usek12 = Usek(12);
  m.usek13 = Usek(13);
  m.kolejA1 = Dil(DejPrvekKoleje(1));
  m.kolejB3 = Dil(DejPrvekKoleje(8));
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m) { return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n"; }

// The script at speed 1 or 3: the moments are simulated seconds after the
// run's start at 00:14; at speed 3 the clock runs 10/3 times as fast as the
// wall clock that the script's waits count.
std::string Skript(const Mista& m, int rychlost) {
  struct Krok {
    int sekunda;
    std::string co;
  };
  const std::vector<Krok> kroky = {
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
  };
  std::string s = "wait 20000\nkey ENTER\nwait 1000\n";
  int bylo = 0;
  for (const Krok& k : kroky) {
    const int ms = (k.sekunda - bylo) * (rychlost == 3 ? 300 : 1000);
    if (ms > 0) s += "wait " + std::to_string(ms) + "\n";
    s += k.co;
    bylo = k.sekunda;
  }
  return s + "close\n";
}

class VlakOblasti : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    // Without consent boxes the timetable puts a train straight onto its
    // line. The data check's sums are made anew for the changed topology,
    // and the basic layout is used, in which the records' places are the
    // panel's.
    BezSouhlasu();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
  }
  // Runs the script at the speed with the seed; the diary it wrote.
  std::string Beh(int rychlost, const char* seed) {
    ZapisNastaveni(rychlost);
    fs::remove(slozka_ / "DATA__00" / "denik.txt");
    ::setenv("SIM_SEED", seed, 1);
    const int status = Spust(Skript(mista_, rychlost), "2026-03-02 00:14:00");
    ::unsetenv("SIM_SEED");
    EXPECT_EQ(status, 0) << Chyby();
    return Denik();
  }
  // The colour that the shot shows at the place.
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }

  Mista mista_;
};

// The diary's event lines (those with a time), without their times.
std::vector<std::string> Udalosti(const std::string& denik) {
  std::vector<std::string> v;
  std::istringstream s(denik);
  std::string radek;
  while (std::getline(s, radek))
    if (radek.size() > 9 && radek[2] == ':' && radek[5] == ':' && radek[8] == '>') v.push_back(radek.substr(9));
  return v;
}

// The train 81101 (00:20 from Lesná, stopping at Modrava and Vidly, on to
// Zálesí) goes through the area as the user sets each route: the diary
// shows the four routes in order, the shots the train on each place in
// turn. Run again with the same seed and script it writes the same diary
// byte for byte; at speed 3 the same things happen.
TEST_F(VlakOblasti, VlakProjedeOblastiPoCestachZKliknuti) {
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
