// telvo9 on its sample area in the program's own process, on the null
// backend with the wall clock and the seed fixed, as a scripted run has it:
// a start at an even hour from that hour's start situation, the traffic of
// the following minutes, a new start during the run, and the saved
// situation of the run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/stav.h"
#include "edition/profil.h"
#include "interlocking/stav.h"
#include "lifecycle/obsluha.h"
#include "movement/stav.h"
#include "panel/hlaseni.h"
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

class Telvo9Provoz : public ::testing::Test, protected behedice::BehEdice {
 protected:
  void SetUp() override { PripravTelvo9(8, adresar_.Cesta()); }
  void TearDown() override { Ukonci(); }
  // Automatic line possessions, then Start.
  static void StartSVylukami() {
    Telvo->ComboBox3.SetItemIndex(1);
    Start();
  }
  // A fresh program up to its settings panel.
  void Znovu() {
    Zrus();
    Priprav(kProfilTelvo9);
    Spust();
  }
  // What a run shows at its start: the panel, and the tracks and windows
  // that hold a train or a set.
  struct PoStartu {
    plat::Canvas panel;
    std::string cas;
    int obsazeno = 0;
  };
  static PoStartu Zaznamenej() {
    PoStartu s{PaintBox1(), CasText};
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) s.obsazeno += !StanicniKoleje[k].Popisek.empty();
    for (long w = 1; w <= OknaVlaku.Pocet(); ++w) s.obsazeno += !OknaVlaku[w].Popisek.empty();
    return s;
  }

  DocasnyAdresar adresar_;
};

std::string Popisek(long kolej) { return std::string(StanicniKoleje[kolej].Popisek.view()); }

// The run started at 08:00 places the 08 section of the start-hour file:
// 2403 on track A1 (it goes on to Lesany, where it turns into 2406, so it
// stands as a train due to leave), and nothing else: the sets of the day
// come by the run schedule; the possession planned at the start begins 25,
// 30 or 35 minutes on and lasts one to four hours. Then, on the run's own clock
// (08:00:00 at 650 tenths): the dispatcher starts at 1000 with an extra
// train; the next extra comes 0.82^2 x 20000 = 13448 tenths later
// (frequency 3); 45101, due at 08:41 without delay, is offered at the
// consent box five minutes before, at 08:36:00.
TEST_F(Telvo9Provoz, StartVSudouHodinuAProvozPodleGVD) {
  Spust();
  if (HasFatalFailure()) return;
  StartSVylukami();
  if (HasFatalFailure()) return;
  ASSERT_EQ(CasText, "08:00:00");
  ASSERT_EQ(SimulacniCas, 650);

  ASSERT_GT(StanicniKoleje[1].Vlak, 0);
  const std::string radek(Vlaky[StanicniKoleje[1].Vlak].RadekVlaku.view());
  EXPECT_EQ(radek.substr(0, 10), " 2403 0756");
  EXPECT_EQ(radek.substr(27, 2), "FZ");
  EXPECT_EQ(Popisek(1), "@");
  for (long k : {2, 3, 4, 5, 6}) EXPECT_EQ(Popisek(k), "") << k;
  EXPECT_EQ(std::string(OknaVlaku[1].Popisek.view()), "");
  long behu = 0;
  for (long i = 1; i <= Vlaky.Pocet(); ++i) behu += !Vlaky[i].RadekVlaku.empty();
  EXPECT_EQ(behu, 1);

  EXPECT_GT(VylukaTrat, 0);
  EXPECT_GE(VylukaZacatek, 650 + 15000);
  EXPECT_LE(VylukaZacatek, 650 + 21000);
  EXPECT_EQ((VylukaZacatek - 650) % 3000, 0);
  EXPECT_GE(VylukaDelka, 36000);
  EXPECT_LE(VylukaDelka, 144000);
  EXPECT_EQ(VylukaDelka % 36000, 0);

  ASSERT_EQ(IntervalMimoradnych, 13448);
  ASSERT_EQ(PocetVlakuDne, 17);
  ASSERT_EQ(VlakyDne[5].Cislo, 45101);
  ASSERT_EQ(std::string(VlakyDne[5].Cas.view()), "0841");
  EXPECT_EQ(UkazatelVypousteni, 5) << "the trains before 08:00 are past";
  std::vector<int32_t> mimoradne;
  std::string vypusteni;
  int32_t posledni = CasPoslednihoVypusteni;
  while (CasText < "08:37:00") {
    plat::drive::Wait(1000);
    if (CasPoslednihoVypusteni != posledni) mimoradne.push_back(posledni = CasPoslednihoVypusteni);
    if (vypusteni.empty() && UkazatelVypousteni == 6) vypusteni = CasText;
  }
  EXPECT_EQ(mimoradne, (std::vector<int32_t>{1000, 1000 + 13448}));
  EXPECT_EQ(vypusteni, "08:36:00");
}

// An odd start hour typed into the field, which the arrows never give, is
// taken as the even hour below it, and the highest hour typed as the last
// even one: the run starts on that hour's start situation, with the panel
// its start from the arrows' hour shows.
TEST_F(Telvo9Provoz, NapsanaLichaHodinaStartujeVSudouSeSoupravami) {
  const struct {
    const char* napsano;
    int hodina;
    const char* cas;
  } pripady[] = {{"13", 12, "12:00:00"}, {"23", 22, "22:00:00"}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.napsano);
    Znovu();
    if (HasFatalFailure()) return;
    Telvo->SpinEdit4.SetValue(p.hodina);
    Start();
    if (HasFatalFailure()) return;
    const PoStartu sipky = Zaznamenej();
    ASSERT_EQ(sipky.cas, p.cas);
    EXPECT_GT(sipky.obsazeno, 0);

    Znovu();
    if (HasFatalFailure()) return;
    const plat::Rect pole = Telvo->SpinEdit4.WindowRect();
    plat::drive::Click(pole.left + 8, (pole.top + pole.bottom) / 2);
    for (uint16_t k : {plat::vk::kEnd, plat::vk::kBack, plat::vk::kBack, plat::vk::kBack}) plat::drive::Key(k);
    plat::drive::Type(p.napsano);
    plat::drive::Wait(0);
    ASSERT_EQ(Telvo->SpinEdit4.Text(), p.napsano);
    Start();
    if (HasFatalFailure()) return;
    const PoStartu napsana = Zaznamenej();
    EXPECT_EQ(napsana.cas, p.cas);
    EXPECT_EQ(StartHodina, p.hodina);
    EXPECT_EQ(napsana.obsazeno, sipky.obsazeno);
    EXPECT_TRUE(napsana.panel == sipky.panel);
  }
}

// "Nový start" during a run, from the panel the header's tab opens, starts
// the new run at the start hour at or below the time the run has reached,
// at minute 0: past 13:00 at 12:00, past 12:00 at 12:00 again. The new run
// shows what a start at 12:00 shows a tenth after Start, with 2407 on track
// A1, and its clock goes on from 12:00:00.
TEST_F(Telvo9Provoz, NovyStartZacinaVeStartovniHodineSoupravami) {
  for (const char* dosazeno : {"13:00:30", "12:10:00"}) {
    SCOPED_TRACE(dosazeno);
    Znovu();
    if (HasFatalFailure()) return;
    Telvo->SpinEdit4.SetValue(12);
    Telvo->SpinEdit2.SetValue(3);
    Start();
    if (HasFatalFailure()) return;
    plat::drive::Wait(100);
    const PoStartu start = Zaznamenej();
    ASSERT_EQ(start.cas.substr(0, 7), "12:00:0");
    while (CasText < dosazeno) plat::drive::Wait(10000);

    plat::drive::Click(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
    plat::drive::Wait(500);
    ASSERT_EQ(PanelNastaveniOtevren, 1);
    const plat::Rect novy = Telvo->Button5.WindowRect();
    plat::drive::Click((novy.left + novy.right) / 2, (novy.top + novy.bottom) / 2);
    plat::drive::Wait(1000);
    ASSERT_EQ(PanelNastaveniOtevren, 1);
    EXPECT_EQ(Telvo->SpinEdit4.Value(), 12);
    EXPECT_EQ(int(StartHodina), 12);
    EXPECT_EQ(CasText, "12:00:00");
    StiskniStart();
    if (HasFatalFailure()) return;
    plat::drive::Wait(100);
    const PoStartu novyStart = Zaznamenej();
    EXPECT_EQ(novyStart.obsazeno, start.obsazeno);
    EXPECT_TRUE(novyStart.panel == start.panel);
    ASSERT_GT(StanicniKoleje[1].Vlak, 0);
    EXPECT_EQ(std::string(Vlaky[StanicniKoleje[1].Vlak].RadekVlaku.view()).substr(0, 5), " 2407");
    plat::drive::Wait(2000);
    EXPECT_EQ(CasText.substr(0, 7), "12:00:0");
    EXPECT_NE(CasText, "12:00:00");
  }
}

// A start from the start-hour situation makes what the run schedule made
// before it while its train has not yet left: the engine for 2411 (its
// record at 17:00 on weekdays) stands in Lesany's siding at 18:00 on a
// Tuesday, where 2411 (at Lesany 18:02-18:07) takes it; not on a Saturday,
// nor at 20:00, when 2411 has gone.
TEST_F(Telvo9Provoz, StartVeHodineZaZaznamemMaLokomotivuPro2411) {
  const struct {
    int hodina, den;
    const char* vlecka;
  } pripady[] = {{18, 2, "*= 2411"}, {18, 6, ""}, {20, 2, ""}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::to_string(p.hodina) + " on day " + std::to_string(p.den));
    Znovu();
    if (HasFatalFailure()) return;
    Telvo->SpinEdit4.SetValue(p.hodina);
    Telvo->SpinEdit1.SetValue(p.den);
    Start();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Nastaveni[NastDen], p.den);
    ASSERT_EQ(OknaVlaku[1].Jmeno.view().substr(0, 2), "Bv");
    EXPECT_EQ(std::string(OknaVlaku[1].Popisek.view()), p.vlecka);
  }
}

// The sizes of the items of a saved situation in the TELVO-9 layouts for the
// sample area's counts (1:15 2:3 3:7 4:30 5:6 6:3 7:2 8:1 9:4 A:5 B:2 C:4
// D:2 K:1 L:7 R:9 T:6 V:9 X:1 E:2) and a day's list of `dne` entries.
std::vector<size_t> PolozkyTelvo9(size_t dne) {
  return {2,          168 * 13, 13 * dne, 48 * 15,  40 * 3,   45 * 7,  46 * 30, 223 * 6, 80 * 3,
          132 * 2,    23 * 1,   4240 * 4, 892 * 2,  12 * 7,   4 * 9,   27 * 9,  28 * 1,  150 * 1,
          16,         4,        2,        12,       60 * 161, 2040,    60 * 161, 1740,   40 * 161,
          1160,       3 * 147,  5,        3,        16,       9,       22,       532,     30,
          366,        3,        2,        6,        117,      4 * 5 + 4 * 2 + 4 * 4 + 12 * 7 + 45 * 6 + 7 * 2,
          255};
}

// A slot written by the run has the TELVO-9 sizes; the list's first entry,
// the time and the settings lie where the layouts put them; loading it and
// saving again gives the same body; a program started again goes on from
// the newest slot.
TEST_F(Telvo9Provoz, UlozenyBehMaVelikostiEdiceAPokracujeZNejnovejsihoSlotu) {
  Spust();
  if (HasFatalFailure()) return;
  StartSVylukami();
  if (HasFatalFailure()) return;
  for (int s = 0; s < 120; ++s) plat::drive::Wait(1000);
  UlozZaznam(0);
  const fs::path slot = adresar_.Cesta() / "ZAZN" / "ZAZ_09A.342";
  ASSERT_TRUE(fs::exists(slot));
  const std::string soubor = ObsahSouboru(slot);
  const std::vector<size_t> polozky = PolozkyTelvo9(17);
  std::vector<size_t> od(polozky.size() + 1, 0);
  std::partial_sum(polozky.begin(), polozky.end(), od.begin() + 1);
  ASSERT_EQ(soubor.size(), od.back() + 18);
  EXPECT_EQ(soubor.substr(0, 2), std::string("\x11\x00", 2)) << "17 entries";
  EXPECT_EQ(soubor.substr(od[2], 13), std::string("\x61\x09\x00\x00\x00\x00\x00\x04" "0455\x01", 13))
      << "2401, record 0, no delay, 04:55, runs today";
  EXPECT_EQ(soubor.substr(od[29], 5), "\x04" "0802");
  EXPECT_EQ(soubor.substr(od[32], 9), "\x08" + CasText);
  EXPECT_EQ(soubor[od[35]], 2) << "Tuesday";
  EXPECT_EQ(soubor.substr(od[42] + 250, 5), "9999.") << "no extra train used yet";

  // Loaded and saved again: the same body.
  const std::vector<uint8_t> telo(soubor.begin(), soubor.end() - 18);
  NactiZaznam('A');
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(SestavTeloSituace(), telo);

  // A later save goes into slot B; a program started again offers it as the
  // newest and goes on from it.
  for (int s = 0; s < 60; ++s) plat::drive::Wait(1000);
  UlozZaznam(0);
  const std::string ulozeno = ObsahSouboru(adresar_.Cesta() / "ZAZN" / "ZAZ_09B.342");
  ASSERT_FALSE(ulozeno.empty());
  const std::string cas = CasText;
  // The two saves came within one second of the file clock: A is made the
  // older.
  const fs::path a = adresar_.Cesta() / "ZAZN" / "ZAZ_09A.342";
  fs::last_write_time(a, fs::last_write_time(a) - std::chrono::hours(1));
  Zrus();
  Priprav(kProfilTelvo9);
  Spust();
  if (HasFatalFailure()) return;
  StartZNejnovejsihoSlotu("Nejnovější (B)");
  if (HasFatalFailure()) return;
  EXPECT_EQ(KonecHlaseni, kBezCasu) << "no weekday on the message line";
  EXPECT_TRUE(panel_test::JeCerne(0, 566, int(ZacatekZprav) - 1, 587));
  EXPECT_EQ(CasText, cas);
  EXPECT_EQ(SestavTeloSituace(), std::vector<uint8_t>(ulozeno.begin(), ulozeno.end() - 18));
}

// The "VLAKY" tab of a run started at 12:00 lists the on-demand trains
// still due today, each once, though its reading wraps round to the first
// line after the last timed one and the day has as many trains as timed
// lines: 41801 (12:30 from Hrabová), the first line it reads, runs today
// with these seeds; 10451 (11:30) is past.
class Telvo9SeznamVlaku : public ::testing::TestWithParam<int>, protected behedice::BehEdice {
 protected:
  void SetUp() override {
    PripravTelvo9(12, adresar_.Cesta());
    ::setenv("SIM_SEED", std::to_string(GetParam()).c_str(), 1);
    Priprav(kProfilTelvo9);
  }
  void TearDown() override { Ukonci(); }

  DocasnyAdresar adresar_;
};

TEST_P(Telvo9SeznamVlaku, KazdyVlakNaVyzadaniJednou) {
  Spust();
  if (HasFatalFailure()) return;
  Start();
  if (HasFatalFailure()) return;
  ASSERT_EQ(CasText, "12:00:00");
  const int32_t i41801 = NajdiVlakVIndexu(" 41801");
  ASSERT_GE(i41801, 0);
  ASSERT_EQ(VlakyDne[i41801].JedeDnes, 1) << "41801 runs today";
  const int h = LevyOkrajHlavicky, w = int(SirkaRozlozeni) - 1;
  const TPolozkaLisy& vlaky = PolozkyLisy[3];
  ASSERT_EQ(vlaky.Titulek.str(), "VLAKY");
  plat::drive::Click(int(vlaky.X) + h - 400 + int(vlaky.Sirka) / 2, 72);
  plat::drive::Wait(100);
  ASSERT_EQ(VybranaZalozka, 3);
  EXPECT_TRUE(panel_test::JakoKresba(h, 0, w, 80, [h] {
    KresliHlavicku();
    for (int c = 1; c < 3; ++c) Cara(h + 133 * c, 4, h + 133 * c, 61, 7);
    Text(h + 10, 4, 3, " VLAK PP   Z  VSTUP", "spec8");
    Text(h + 10, 14, 3, "Nex 41801 Hra 12.30", "spec8");
  }));
}

INSTANTIATE_TEST_SUITE_P(Seminka, Telvo9SeznamVlaku, ::testing::Values(3, 4, 7));

}  // namespace
