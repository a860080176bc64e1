// telvo3u and telvo3n on their sample areas in the program's own process, on
// the null backend with the wall clock and the seed fixed, as a scripted run
// has them: a start at 13:47 on a Tuesday built from the timetable with the
// area's fixed set, the starts from the static situations, an hour of
// traffic run twice, and a saved situation of each build; telvo9 started at
// the same time for comparison.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "lifecycle/obsluha.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/profil_vtestu.h"
#include "tests/reference.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

class Telvo3Provoz : public ::testing::TestWithParam<const ProfilSestaveni*>, protected behedice::BehEdice {
 protected:
  void SetUp() override {
    ::setenv("SIM_SEED", "45", 1);
    // A Tuesday afternoon, at no whole hour.
    ::setenv("SIM_START", "2026-03-10 13:47:00", 1);
    behedice::RozlozSlozku(P(), adresar_.Cesta());
    Priprav(P());
  }
  void TearDown() override { Ukonci(); }
  const ProfilSestaveni& P() const { return *GetParam(); }
  // A new program with the static situation given (0: none) chosen, then
  // Start.
  void SpustAStart(int staticka) {
    Zrus();
    Priprav(P());
    Spust();
    if (HasFatalFailure()) return;
    Telvo->SpinEdit6.SetValue(staticka);
    Start();
  }
  // A new program that continues the newest saved situation, slot A.
  void PokracujZeSlotuA() {
    Zrus();
    Priprav(P());
    Spust();
    if (HasFatalFailure()) return;
    StartZNejnovejsihoSlotu("Nejnovější (A)");
  }
  // Whether piece 207 of the siding reads back red from the panel.
  static bool Dil207Cerveny() {
    const TKolejovyDil& d = KolejoveDily[207];
    int cervenych = 0;
    for (int x = d.X - 2; x <= d.X + 20; ++x)
      for (int y = d.Y - 3; y <= d.Y + 3; ++y) cervenych += PaintBox1().Pixel(x, y) == Paleta[12];
    return cervenych > 0;
  }
  // The run's train standing on a station track or running on a section.
  static std::string VlakNaKoleji(long kolej) {
    const uint16_t v = StanicniKoleje[kolej].Vlak;
    return v == 0 ? "" : std::string(Vlaky[v].RadekVlaku.view()).substr(0, 5);
  }
  static std::string VlakVUseku(long usek) {
    const uint16_t v = Useky[usek].Vlak;
    return v == 0 ? "" : std::string(Vlaky[v].RadekVlaku.view());
  }

  DocasnyAdresar adresar_;
};

// Without a static situation the start is built from the timetable at the
// PC's 13:47 (the run's clock at 650 tenths): 2431, at Lesany since 13:44,
// on B1; 2432, which waits at Borová for 2435, on A2; 2435, which comes from
// Nivy (N) and is due at Borová now, on A1, its run filed as entering at A.
// The fixed set: "*=?????" in window 32 at the run's first clock value,
// piece 207 red on the panel.
TEST_P(Telvo3Provoz, AStartAt1347IsBuiltFromTheTimetableWithTheFixedSet) {
  SpustAStart(0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(CasText, "13:47:00");
  EXPECT_EQ(SimulacniCas, 650);

  EXPECT_EQ(VlakNaKoleji(3), " 2431");
  EXPECT_EQ(VlakNaKoleji(2), " 2432");
  ASSERT_EQ(VlakNaKoleji(1), " 2435");
  EXPECT_EQ(Vlaky[StanicniKoleje[1].Vlak].RadekVlaku.Znak(16), 'A');

  const TOknoVlaku& o = OknaVlaku[32];
  EXPECT_EQ(o.Popisek, "*=?????");
  EXPECT_EQ(o.CasovaZnacka, 650);
  EXPECT_EQ(o.Hodnota1, 2);
  EXPECT_EQ(o.Hodnota2, 100);
  EXPECT_EQ(KolejoveDily[207].Barva, 12);
  EXPECT_TRUE(Dil207Cerveny());

  // What the window shows a second later.
  plat::drive::Wait(1000);
  const fs::path snimek = adresar_.Cesta() / "start.bmp";
  ASSERT_TRUE(plat::drive::Shot(snimek.string()));
  plat::Canvas obraz;
  ASSERT_TRUE(plat::LoadBmp(snimek.string(), obraz));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(
      obraz, fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / ("start" + std::string(P().kodOblasti) + "_1347.bmp"),
      zapsano));
}

// A static situation alone makes the start: "@01" puts 2440 on B2 and
// leaves window 32 and piece 207 as the area has them; "@02" writes the set
// itself, with the value word start situations give it.
TEST_P(Telvo3Provoz, AStaticSituationShowsTheSetOnlyWhenItWritesIt) {
  for (int staticka : {1, 2}) {
    SCOPED_TRACE(staticka);
    SpustAStart(staticka);
    if (HasFatalFailure()) return;
    EXPECT_EQ(VlakNaKoleji(4), " 2440");
    EXPECT_TRUE(VlakVUseku(4).empty()) << "no train from the timetable";
    const TOknoVlaku& o = OknaVlaku[32];
    EXPECT_EQ(o.Popisek, staticka == 2 ? "*=?????" : "");
    EXPECT_EQ(o.Hodnota2, staticka == 2 ? 250 : 0);
    EXPECT_EQ(KolejoveDily[207].Barva == 12, staticka == 2);
    EXPECT_EQ(Dil207Cerveny(), staticka == 2);
  }
}

// An hour of the sample timetable from 13:47, run twice with one seed: the
// same diary byte for byte, and the same state of the whole run (the body
// of its saved situation: trains, routes, sets, score) at 14:47.
TEST_P(Telvo3Provoz, AnHourRunsTheSameTwiceWithOneSeed) {
  std::string deniky[2];
  std::vector<uint8_t> stavy[2];
  for (int i = 0; i < 2; ++i) {
    fs::remove_all(adresar_.Cesta() / "ZAZN");
    SpustAStart(0);
    if (HasFatalFailure()) return;
    while (CasText < "14:47:00") plat::drive::Wait(1000);
    deniky[i] = ObsahSouboru(adresar_.Cesta() / "denik.txt");
    stavy[i] = SestavTeloSituace();
    // The hour brought traffic: the timed trains up to 14:25 were released.
    EXPECT_GT(UkazatelVypousteni, 0);
  }
  EXPECT_FALSE(deniky[0].empty());
  EXPECT_EQ(deniky[0], deniky[1]);
  EXPECT_EQ(stavy[0], stavy[1]);
}

// A slot saved by the build is named by its area, loads back into the same
// body and is offered again at the next start; a slot of another build in
// the folder is never offered.
TEST_P(Telvo3Provoz, ASlotOfTheBuildReloadsInIt) {
  const std::string jiny = P().sestaveni == Sestaveni::Telvo3U ? "3N" : "3U";
  fs::create_directories(adresar_.Cesta() / "ZAZN");
  adresar_.Zapis("ZAZN/ZAZ_" + jiny + "B.342", "not this build's slot");
  SpustAStart(0);
  if (HasFatalFailure()) return;
  for (int s = 0; s < 90; ++s) plat::drive::Wait(1000);
  UlozZaznam(0);
  const fs::path slot = adresar_.Cesta() / "ZAZN" / ("ZAZ_" + std::string(P().kodOblasti) + "A.342");
  const std::string soubor = ObsahSouboru(slot);
  ASSERT_FALSE(soubor.empty());
  const std::vector<uint8_t> telo(soubor.begin(), soubor.end() - 18);
  NactiZaznam('A');
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(SestavTeloSituace(), telo);
  const std::string cas = CasText;

  PokracujZeSlotuA();
  if (HasFatalFailure()) return;
  EXPECT_EQ(KonecHlaseni, kBezCasu) << "no weekday on the message line";
  EXPECT_TRUE(panel_test::JeCerne(0, 566, int(ZacatekZprav) - 1, 587));
  EXPECT_EQ(CasText, cas);
  EXPECT_EQ(SestavTeloSituace(), telo);
  EXPECT_EQ(OknaVlaku[32].Popisek, "*=?????");
}

// The runs of train `cislo` (five characters) that exist.
int BehuVlaku(std::string_view cislo) {
  int n = 0;
  for (long v = 1; v <= PocetZaznamuVlaku(); ++v) n += Vlaky[v].RadekVlaku.view().substr(0, 5) == cislo;
  return n;
}

// The run schedule makes 2440's set on B2 at 14:20 once. A run saved in
// that minute after the set was made, and continued in a new program, goes
// on in the same minute without making the set again.
TEST_P(Telvo3Provoz, ARunSavedInTheMinuteOf2440sSetDoesNotMakeItAgain) {
  ::setenv("SIM_START", "2026-03-10 14:19:00", 1);
  SpustAStart(0);
  if (HasFatalFailure()) return;
  while (CasText < "14:20:20") plat::drive::Wait(1000);
  const long b2 = 4;
  ASSERT_EQ(StanicniKoleje[b2].Jmeno, "B2");
  ASSERT_EQ(BehuVlaku(" 2440"), 1);
  ASSERT_EQ(StanicniKoleje[b2].Popisek.size(), 7u) << StanicniKoleje[b2].Popisek.str();
  UlozZaznam(0);

  PokracujZeSlotuA();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Kopiruj(CasHHMM, 1, 4), "1420");
  while (CasText < "14:20:50") plat::drive::Wait(1000);
  EXPECT_EQ(BehuVlaku(" 2440"), 1);
  EXPECT_EQ(StanicniKoleje[b2].Popisek.size(), 7u) << StanicniKoleje[b2].Popisek.str();
}

// From every start minute around them, 2435 (in from Nivy at 13:44, out to
// Hrabová at 13:57) and 2440 (formed at Lesany at 14:20, out to Dolany at
// 14:33) are placed by the start or still to come: 2435 placed on a track
// or a line, or not yet passed by the dispatcher; 2440 placed, or its set
// still to come with track B2 free for it or held by a timed train due out
// before (an extra placed there would stand until the signalman sets it
// going).
TEST_P(Telvo3Provoz, EveryStartMinuteHas2435And2440) {
  auto umisten = [](std::string_view cislo) {
    for (const TStanicniKolej& k : StanicniKoleje)
      if (k.Vlak != 0 && Vlaky[k.Vlak].RadekVlaku.view().substr(0, 5) == cislo) return true;
    for (const TUsek& u : Useky)
      if (u.Vlak != 0 && Vlaky[u.Vlak].RadekVlaku.view().substr(0, 5) == cislo) return true;
    return false;
  };
  auto minuta = [](std::string_view hhmm) { return 60 * CtiCislo(hhmm.substr(0, 2)) + CtiCislo(hhmm.substr(2, 2)); };
  std::string neprijdou;
  for (int m = 13 * 60 + 40; m <= 14 * 60 + 32; ++m) {
    char start[32];
    std::snprintf(start, sizeof start, "2026-03-10 %02d:%02d:00", m / 60, m % 60);
    ::setenv("SIM_START", start, 1);
    SpustAStart(0);
    if (HasFatalFailure()) return;
    const std::string ted = Kopiruj(CasHHMM, 1, 4);
    if (m < 13 * 60 + 57 && !umisten(" 2435") &&
        !(PocetVlakuDne > 0 && minuta(VlakyDne[UkazatelVypousteni % PocetVlakuDne].Cas.view()) <= 13 * 60 + 44))
      neprijdou += " 2435@" + ted;
    if (m >= 14 * 60 && m < 14 * 60 + 33 && !umisten(" 2440")) {
      const TStanicniKolej& b2 = StanicniKoleje[4];
      const bool volna = b2.Vlak == 0 ? b2.Popisek.empty() : Kopiruj(Vlaky[b2.Vlak].RadekVlaku.view(), 7, 4) < "1415";
      if (!(m < 14 * 60 + 20 && PocetZaznamuHDKV == 1 && ZaznamyHDKV[1].Cas.view() > ted && volna))
        neprijdou += " 2440@" + ted;
    }
  }
  EXPECT_EQ(neprijdou, "");
}

// Lesany's train list gives 2440 the track its set stands on, where the
// signalman makes it the train: the track of the run schedule's record.
TEST_P(Telvo3Provoz, LesanyListShows2440OnTheTrackOfItsSet) {
  SpustAStart(0);
  if (HasFatalFailure()) return;
  std::string kolej;
  for (long i = 1; i <= PocetZaznamuHDKV; ++i)
    if (ZaznamyHDKV[i].Vlak.view() == " 2440" && StanicniKoleje.Platny(ZaznamyHDKV[i].Kolej))
      kolej = Kopiruj(StanicniKoleje[ZaznamyHDKV[i].Kolej].Jmeno.view(), 2, 20);
  ASSERT_FALSE(kolej.empty());
  std::string program = P().program;
  for (char& c : program) c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::string seznam = ObsahSouboru(fs::path(SIM_SOURCE_DIR) / "data" / program /
                                          ("seznam" + std::string(P().kodOblasti) + "B.txt"));
  // "Os  2440 z Lesan   14.25  14.25   2  do Dolan": the track after the
  // two times.
  std::vector<std::string> slova;
  const size_t radek = seznam.find("  2440 ");
  ASSERT_NE(radek, std::string::npos);
  std::istringstream text(seznam.substr(radek, seznam.find('\n', radek) - radek));
  for (std::string slovo; text >> slovo;) slova.push_back(slovo);
  ASSERT_GE(slova.size(), 6u);
  EXPECT_EQ(slova[5], kolej) << seznam.substr(radek, seznam.find('\n', radek) - radek);
}

INSTANTIATE_TEST_SUITE_P(Edice3, Telvo3Provoz, ::testing::Values(&kProfilTelvo3U, &kProfilTelvo3N), JmenoProfilu());

// telvo9 at the same time starts from the situation of the even hour before
// it, at 12:00:00, and its area has no fixed set to show.
class Telvo9V1347 : public Telvo3Provoz {};

TEST_P(Telvo9V1347, StartsAtTheEvenHourWithoutTheSet) {
  SpustAStart(0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(CasText, "12:00:00");
  ASSERT_EQ(OknaVlaku.Pocet(), 2);
  for (const TOknoVlaku& o : OknaVlaku) EXPECT_EQ(o.Popisek.view().find("?????"), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(Edice9, Telvo9V1347, ::testing::Values(&kProfilTelvo9), JmenoProfilu());

}  // namespace
