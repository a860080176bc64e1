// telvo9 started at every even hour, as the PC clock or the settings panel
// starts it, in the program's own process on the null backend: the hour's
// start situation and the run schedule as the program places them, then an
// hour of traffic with the signalman of provoz00.h setting the routes where
// trains wait. The sample area's traffic must flow from every start, and a
// start at an even hour must have the sets and engines that a run started
// earlier has by then.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/provoz09.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"

namespace {

// The hour in tenths of a second.
constexpr int32_t kHodina = 36000;
// An exit window is cleared at the first whole second after its 70 s.
constexpr int32_t kOknoVyjezdu = 700 + 20;

class Telvo9Hodiny : public ::testing::TestWithParam<int>, protected behedice::BehEdice {
 protected:
  void SetUp() override { PripravTelvo9(GetParam(), adresar_.Cesta()); }
  void TearDown() override { Ukonci(); }

  DocasnyAdresar adresar_;
};

std::string CisloRuns(long vlak) { return OrizniMezery(Kopiruj(Vlaky[vlak].RadekVlaku.view(), 1, 5)); }

// The minute of the day at which a timetable line reaches its last stop:
// its time, then each stop's running and dwell minutes.
int32_t MinutaKonce(const std::string& radek) {
  int32_t m = PrevedCasNaMinuty(Kopiruj(radek, 7, 4));
  for (long z = 44; z + 4 <= long(radek.size()) && Znak(radek, z) >= 'A' && Znak(radek, z) <= 'Z'; z += 5)
    m += CtiCislo(Kopiruj(radek, z + 1, 2)) + CtiCislo(Kopiruj(radek, z + 3, 2));
  return m % 1440;
}

// The timed trains of the day's list that run today, come in from a
// neighbour or stand in the area from the start, and run out of it to a
// neighbour with no turn inside it, due there within the first 45 minutes
// of the hour from `od` (a minute of the day). Sets that a train takes over
// and turning trains wait for the signalman's shunting, which the scripted
// signalman does not do.
std::vector<std::string> VlakyVenZaHodinu(int32_t od) {
  std::vector<std::string> ven;
  for (long i = 0; i < PocetVlakuDne; ++i) {
    if (VlakyDne[i].JedeDnes != 1) continue;
    std::string radek;
    CtiRadekGVD(VlakyDne[i].Zaznam, radek);
    if (Kopiruj(radek, 7, 4) == "9999" || Znak(radek, 17) != ' ') continue;
    const char cil = Znak(radek, 18);
    if (cil <= PosledniPismenoStanice) continue;
    const int32_t za = (MinutaKonce(radek) - od + 1440) % 1440;
    const int32_t vstup = (PrevedCasNaMinuty(Kopiruj(radek, 7, 4)) - od + 1440) % 1440;
    if (za < 45 && (Znak(radek, 16) != ' ' || vstup > 1380)) ven.push_back(OrizniMezery(Kopiruj(radek, 1, 5)));
  }
  return ven;
}

// The timed trains of every day that start inside the area (no entry
// letter, so the day's list of the dispatcher does not hold them) within
// the hour from `od` (a minute of the day), by their numbers as columns 1-5
// hold them. The day code is read as it stands: asking whether a code runs
// today would draw from the run's random numbers.
std::vector<std::string> VlakyZOblastiZaHodinu(int32_t od) {
  std::vector<std::string> zacinaji;
  std::string radek;
  for (long r = 0; CtiRadekGVD(r, radek); ++r) {
    const std::string cas = Kopiruj(radek, 7, 4);
    if (Znak(radek, 5) < '0' || Znak(radek, 5) > '9' || cas == "9999" || Znak(radek, 16) != ' ' ||
        Znak(radek, 19) != ' ')
      continue;
    if ((PrevedCasNaMinuty(cas) - od + 1440) % 1440 < 60) zacinaji.push_back(Kopiruj(radek, 1, 5));
  }
  return zacinaji;
}

// Whether the set or the engine of train `cislo` (five characters) waits in
// a label of a station track or a train-number window.
bool CekaSouprava(const std::string& cislo) {
  const std::string skupina = "*=" + cislo;
  for (const TStanicniKolej& k : StanicniKoleje)
    if (Pozice(skupina, k.Popisek.view()) > 0) return true;
  for (const TOknoVlaku& o : OknaVlaku)
    if (Pozice(skupina, o.Popisek.view()) > 0) return true;
  return false;
}

// From each even hour: every train the timetable sends out of the area in
// the hour leaves it, no exit window keeps its piece red past its 70 s, no
// train comes into the area a second time, and no train gives up its
// engine at a station where its timetable does not end or turn it. A train
// that the timetable starts inside the area within the hour has its set or
// engine there, or runs, as a run started earlier has it: forming it from
// them is the signalman's shunting, which the scripted signalman does not
// do.
TEST_P(Telvo9Hodiny, ProvozTeceOdKazdeSudeHodiny) {
  Spust();
  if (HasFatalFailure()) return;
  Start();
  if (HasFatalFailure()) return;
  char ocekavany[16];
  std::snprintf(ocekavany, sizeof ocekavany, "%02d:00:00", GetParam());
  ASSERT_EQ(CasText, ocekavany);
  const std::vector<std::string> ven = VlakyVenZaHodinu(GetParam() * 60);
  const std::vector<std::string> zacinaji = VlakyZOblastiZaHodinu(GetParam() * 60);
  std::set<std::string> pripraveno;

  provoz00::Dispecer d = provoz09::Dispecer();
  std::map<long, std::string> predtim;
  std::map<std::string, int> prichodu;
  std::set<std::string> videno, chyby;
  const int32_t konec = SimulacniCas + kHodina;
  while (SimulacniCas < konec) {
    plat::drive::Wait(1000);
    provoz00::Ridit(d);
    std::map<long, std::string> ted;
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v)) continue;
      const std::string radek(Vlaky[v].RadekVlaku.view());
      const std::string cislo = CisloRuns(v);
      if (cislo.empty() || cislo.find_first_not_of("0123456789") != std::string::npos) continue;
      ted[v] = cislo;
      videno.insert(cislo);
      // A timed train that appears in a run it did not have a second ago,
      // and not by a change of its number, has come into the area.
      const auto b = predtim.find(v);
      if (Kopiruj(radek, 7, 4) != "9999" && (b == predtim.end() || b->second != cislo) &&
          OrizniMezery(Kopiruj(radek, 39, 5)) != cislo && ++prichodu[cislo] > 1)
        chyby.insert(CasText + " " + cislo + " comes into the area again");
      // A train that has given up its engine stands where its timetable
      // ends, turns or starts it.
      const int32_t poloha = Vlaky[v].Poloha;
      if (Znak(radek, 29) == 'O' && poloha > 5000 && poloha < 6000 && StanicniKoleje.Platny(poloha - 5000)) {
        const char c = StanicniKoleje[poloha - 5000].Jmeno.Znak(1);
        if (Znak(radek, 16) != c && Znak(radek, 17) != c && Znak(radek, 18) != c)
          chyby.insert(cislo + " left without its engine at " + std::string(1, c));
      }
    }
    predtim = ted;
    for (const std::string& cislo : zacinaji)
      if (CekaSouprava(cislo) || videno.count(OrizniMezery(cislo))) pripraveno.insert(cislo);
    for (const TOknoVlaku& o : OknaVlaku) {
      const uint16_t kod = o.Sousede[1];
      if (DruhKodu(kod) != 4 || !KolejoveDily.Platny(IndexKodu(kod))) continue;
      const TKolejovyDil& dil = KolejoveDily[IndexKodu(kod)];
      if ((dil.Priznaky & 0x80) && dil.Barva == 12 && !o.Popisek.empty() &&
          int64_t(SimulacniCas) - o.CasovaZnacka > kOknoVyjezdu)
        chyby.insert("exit window " + o.Jmeno.str() + " red with \"" + o.Popisek.str() + "\" past its 70 s");
    }
  }
  for (const std::string& cislo : ven) {
    EXPECT_TRUE(videno.count(cislo)) << cislo << " never ran";
    for (const auto& [v, c] : predtim) EXPECT_NE(c, cislo) << cislo << " is still in the area";
  }
  for (const std::string& cislo : zacinaji)
    EXPECT_TRUE(pripraveno.count(cislo)) << OrizniMezery(cislo) << " has neither its set nor its engine in the area";
  for (const std::string& c : chyby) ADD_FAILURE() << c;
  if (HasFailure()) {
    std::string cesty;
    for (const std::string& c : d.cesty) cesty += c + "\n";
    std::string koleje;
    for (const TStanicniKolej& k : StanicniKoleje)
      koleje += k.Jmeno.str() + " \"" + k.Popisek.str() + "\" " +
                (PlatnyVlak(k.Vlak) ? std::string(Vlaky[k.Vlak].RadekVlaku.view()).substr(0, 30) : "") + "\n";
    ADD_FAILURE() << "the routes set:\n" << cesty << "the station tracks at the end:\n" << koleje;
  }
}

INSTANTIATE_TEST_SUITE_P(SudeHodiny, Telvo9Hodiny, ::testing::Values(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

// Lesany as a run has it: each station track and train-number window with
// its label, the colour of its piece and the run standing there (columns
// 1-43), and the operator messages of the minute now.
std::string Lesany() {
  std::string s;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& t = StanicniKoleje[k];
    if (t.Jmeno.Znak(1) != 'B') continue;
    s += t.Jmeno.str() + " \"" + t.Popisek.str() + "\" " + std::to_string(KolejoveDily[DejPrvekKoleje(k)].Barva);
    if (const long v = PlatnyVlak(t.Vlak)) s += " [" + Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 43) + "]";
    s += "\n";
  }
  for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
    if (OknaVlaku[o].Jmeno.Znak(1) == 'B')
      s += OknaVlaku[o].Jmeno.str() + " \"" + OknaVlaku[o].Popisek.str() + "\" " +
           std::to_string(KolejoveDily[DejPrvekPopisku(o)].Barva) + "\n";
  for (const auto& z : ZpravyObsluze)
    if (z.view().substr(0, 5) == CasText.substr(0, 5)) s += z.str() + "\n";
  return s;
}

class Telvo9Start10 : public ::testing::Test, protected behedice::BehEdice {
 protected:
  // Lesany at 10:01:30 of a run started at `hodina` on a Tuesday, with no
  // signalman: nothing but the start situation and the run schedule puts
  // anything there.
  std::string LesanyV1001(int hodina) {
    DocasnyAdresar adresar;
    PripravTelvo9(hodina, adresar.Cesta());
    std::string lesany;
    Spust();
    if (!HasFatalFailure()) Start();
    if (!HasFatalFailure()) {
      while (CasText < "10:01:30") plat::drive::Wait(1000);
      lesany = Lesany();
    }
    Ukonci();
    return lesany;
  }
};

// 45103 leaves Lesany toward Dolany at 10:40. Its load comes onto track 4
// with its engine by the run schedule at 10:01, and a set waits for it in
// the siding from the start situations of the morning. A run started at
// 10:00 has them all as a run started at 08:00 has them.
TEST_F(Telvo9Start10, Vlak45103MaZatezLokomotivuISoupravuJakoBehOdOsmi) {
  const std::string od8 = LesanyV1001(8);
  if (HasFatalFailure()) return;
  const std::string od10 = LesanyV1001(10);
  if (HasFatalFailure()) return;
  EXPECT_NE(od10.find("B4 \"@*=45103\" 12 [45103 1040 Pn  B C 22 L 30 FO"), std::string::npos) << od10;
  EXPECT_NE(od10.find("Bvlečka \"*=45103\" 12"), std::string::npos) << od10;
  EXPECT_NE(od10.find("10:01:00 VE ST.Les NA KOL.4 ZÁTĚŽ PRO VL.45103"), std::string::npos) << od10;
  EXPECT_NE(od10.find("10:01:00 VE ST.Les NA KOL.4 LOK.PRO 45103 "), std::string::npos) << od10;
  EXPECT_EQ(od10, od8);
}

}  // namespace
