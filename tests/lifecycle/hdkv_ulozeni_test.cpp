// Every record of each program's run schedule, in a run saved around it:
// the program started a little before the record's minute with no extra
// trains and nobody at the panel, and from a minute before the record's
// minute to a minute after it the run saved at every second, at the first
// tick that shows the second (in the editions that tick comes before the
// once-a-second steps of the second, so a save at the record's minute is
// one made before the schedule's step). Each save is then loaded as a new
// program loads it (the schedule read anew, its pointer placed, the slot
// read) and the run continued only as far as the check needs: past the
// record's step and two steps more. The set or engine of the record is
// there exactly once. Where a train route into the record's track can keep
// it waiting, a second run holds such a route over the record's minute and
// saves at every second while the record waits, each continued until the
// set or engine has come.
//
// telvo3n's area is telvo3u's (its timetable and run schedule are the same
// bytes, and the builds read them through the same code with the same
// record layouts): telvo3n plays the seconds around the minute and the
// wait only, unless its data no longer matches telvo3u's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/staveni.h"
#include "platform/drive.h"
#include "panel/prestaveni.h"
#include "tests/docasny_adresar.h"
#include "tests/interlocking/zarad_cestu.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/obsah_souboru.h"
#include "tests/rozlozeni_programu.h"
#include "timetable/hdkv.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "timetable/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

// A minute of a program's run schedule and the run played around it.
struct TMinutaHDKV {
  const ProfilSestaveni* program;
  const char* cas;  // the records' minute, HHMM
  int den;          // the simulated weekday (1 Monday)
  int start;        // the start, minutes of the day
  int startCekani;  // the start of the run in which a train route into the
                    // first record's track keeps the records waiting, -1 none
};

std::string TextMinuty(int m) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d:%02d", m / 60 % 24, m % 60);
  return t;
}

int Minuta(std::string_view hhmm) { return 60 * CtiCislo(hhmm.substr(0, 2)) + CtiCislo(hhmm.substr(2, 2)); }

// The clock text of second `s` of the day.
std::string Cas(int s) {
  char t[12];
  std::snprintf(t, sizeof t, "%02d:%02d:%02d", s / 3600 % 24, s / 60 % 60, s % 60);
  return t;
}

class ZaznamyHDKVPoUlozeni : public ::testing::TestWithParam<TMinutaHDKV>, protected behedice::BehEdice {
 protected:
  void SetUp() override {
    const TMinutaHDKV& m = GetParam();
    ::setenv("SIM_SEED", "11", 1);
    std::string slozka = m.program->program;
    for (char& c : slozka) c = char(std::tolower(static_cast<unsigned char>(c)));
    rozlozeni::Rozloz(slozka, adresar_.Cesta());
    // An empty static situation of the test's own: a start from it places
    // no extra train, so none stands on a record's track for good.
    const fs::path staticke =
        adresar_.Cesta() / (m.program->edice ? "" : "DATA__00") / ("stsitu" + std::string(m.program->kodOblasti) + ".txt");
    std::string obsah = ObsahSouboru(staticke);
    obsah += "\r\n@" + std::to_string(kPrazdnaSituace) + "\r\n";
    adresar_.Zapis(fs::relative(staticke, adresar_.Cesta()).string(), obsah);
  }
  void TearDown() override { Ukonci(); }

  static constexpr int kPrazdnaSituace = 9;

  // A new program started at minute `start` from the empty static
  // situation.
  void SpustBeh(int start) {
    const TMinutaHDKV& m = GetParam();
    ::setenv("SIM_START", ("2026-03-10 " + TextMinuty(start) + ":00").c_str(), 1);
    Zrus();
    Priprav(*m.program);
    Spust();
    if (HasFatalFailure()) return;
    Telvo->SpinEdit1.SetValue(m.den);
    Telvo->SpinEdit4.SetValue(start / 60);
    if (Telvo->SpinEdit5.Enabled()) Telvo->SpinEdit5.SetValue(start % 60);
    Telvo->SpinEdit6.SetValue(kPrazdnaSituace);
    Telvo->CheckBox8.SetChecked(false);
    Start();
    if (HasFatalFailure()) return;
    ASSERT_EQ(CasText, Cas(start * 60));
    for (long i = 1; i <= PocetZaznamuHDKV; ++i)
      if (ZaznamyHDKV[i].Cas.view() == m.cas) zaznamy_.push_back(i);
    ASSERT_FALSE(zaznamy_.empty()) << "no record at " << m.cas;
  }

  // How often what the record made is there: the runs of its train for a
  // record with a station track (a set or a load), the engine's label in
  // the tracks and windows for one without; an engine that a load of the
  // same minute took to its head (telvo9's 45103) counts among the load's
  // engines, which the load had none of.
  int Kolikrat(const TZaznamHDKV& z) const {
    int n = 0;
    if (z.Kolej != 0) {
      for (long v = 1; v <= PocetZaznamuVlaku(); ++v) n += Vlaky[v].RadekVlaku.view().substr(0, 5) == z.Vlak.view();
      return n;
    }
    const std::string lokomotiva = "*=" + std::string(z.Vlak.view());
    const auto spocti = [&](std::string_view popisek) {
      for (size_t p = popisek.find(lokomotiva); p != std::string_view::npos; p = popisek.find(lokomotiva, p + 1)) ++n;
    };
    for (const TStanicniKolej& k : StanicniKoleje) spocti(k.Popisek.view());
    for (const TOknoVlaku& o : OknaVlaku) spocti(o.Popisek.view());
    for (long i : zaznamy_)
      if (ZaznamyHDKV[i].Kolej != 0 && ZaznamyHDKV[i].Vlak.view() == z.Vlak.view())
        for (long v = 1; v <= PocetZaznamuVlaku(); ++v)
          if (Vlaky[v].RadekVlaku.view().substr(0, 5) == z.Vlak.view()) n += Vlaky[v].PocetLokomotiv;
    return n;
  }
  // What every record of the minute made, "1" each when each is there once.
  std::string Prislo() const {
    std::string s;
    for (long i : zaznamy_) s += std::to_string(Kolikrat(ZaznamyHDKV[i]));
    return s;
  }
  std::string Jednou() const { return std::string(zaznamy_.size(), '1'); }

  // The run until the clock shows second `az` of the day (the signalman's
  // hand at every step), at speed 3 up to `rychle` and at speed 1 from
  // there.
  static void Dojed(int az, int rychle, const std::function<void()>& signalista = {}) {
    while (CasText < Cas(az)) {
      Nastaveni[NastRychlost] = CasText < Cas(rychle) ? 3 : 1;
      if (signalista) signalista();
      plat::drive::Wait(100);
    }
    Nastaveni[NastRychlost] = 1;
  }
  // The next tick that shows a new second, and the run saved then as the
  // program saves it (the throws of the next 100 seconds completed): the
  // file's bytes. Kept in memory, as a file written for each would cost
  // the disk's flush each time.
  static std::vector<uint8_t> UlozVDalsiSekunde() {
    const std::string byl = CasText;
    while (CasText == byl) plat::drive::Wait(5);
    DokonciPrestaveniDo(1000);
    std::vector<uint8_t> obsah = SestavTeloSituace();
    const std::string zaver = ZaverSituace(obsah);
    obsah.insert(obsah.end(), zaver.begin(), zaver.end());
    return obsah;
  }
  // A saved run continued as a new program continues it, three seconds
  // past the save and at least until the clock shows second `az` of the
  // day (the signalman's hand at every step): what the records made then,
  // and the time of the save.
  std::string Pokracuj(const std::vector<uint8_t>& ulozeno, int az, const std::function<void()>& signalista = {}) {
    std::string slot = SouborSlotu('A');
    std::replace(slot.begin(), slot.end(), '\\', '/');
    adresar_.Zapis(slot, std::string(ulozeno.begin(), ulozeno.end()));
    NactiHDKV();
    NastavUkazatelHDKV();
    NactiZaznam('A');
    EXPECT_EQ(PozadavekKonce, 0);
    const std::string ulozen = CasText;
    Dojed(std::max(Sekunda(CasText) + 3, az), az - 5, signalista);
    return Prislo() + " saved at " + ulozen;
  }
  static int Sekunda(const std::string& cas) {
    return 3600 * CtiCislo(cas.substr(0, 2)) + 60 * CtiCislo(cas.substr(3, 2)) + CtiCislo(cas.substr(6, 2));
  }

  // A train route into the station track beside the first record's signal
  // (to the main signal at either of its ends) from a main signal of its
  // station, queued there; the start signal's code, 0 when none can be set.
  uint16_t CestaNaKolejZaznamu() const {
    const uint16_t n1 = NajdiSouseda1(ZaznamyHDKV[zaznamy_[0]].Prvek);
    if (DruhKodu(n1) != 5) return 0;
    const TStanicniKolej& k = StanicniKoleje[IndexKodu(n1)];
    const char stanice = k.Jmeno.Znak(1);
    for (const uint16_t cil : k.Sousede) {
      if (DruhKodu(cil) != 1) continue;
      for (long s = 1; s <= HlavniNavestidla.Pocet(); ++s) {
        if (HlavniNavestidla[s].Jmeno.Znak(1) != stanice || 1000 + s == cil) continue;
        const std::string cesta = HledejCestuKZarazeni(uint16_t(1000 + s), cil);
        if (cesta.empty() || !JeCestaPostavitelna(cesta, 1, 0)) continue;
        ZaradNalezenouCestu(stanice, cesta);
        return uint16_t(1000 + s);
      }
    }
    return 0;
  }
  static bool CestaNaKolej(const TZaznamHDKV& z) {
    const uint16_t n1 = NajdiSouseda1(z.Prvek);
    const uint16_t dil = DruhKodu(n1) == 5 ? DejPrvekKoleje(IndexKodu(n1)) : 0;
    return dil > 0 && KolejoveDily[dil].Barva == 10;
  }

  // telvo3n on telvo3u's data plays only the seconds around the minute.
  static bool JakoTelvo3U() {
    if (Profil().sestaveni != Sestaveni::Telvo3N) return false;
    const fs::path data = fs::path(SIM_SOURCE_DIR) / "data";
    const auto bez1Radku = [](std::string s) { return s.substr(s.find('\n')); };
    return ObsahSouboru(data / "telvo3n" / "GVD_3N.DAT") == ObsahSouboru(data / "telvo3u" / "GVD_3U.DAT") &&
           bez1Radku(ObsahSouboru(data / "telvo3n" / "HDKV3N.TXT")) ==
               bez1Radku(ObsahSouboru(data / "telvo3u" / "HDKV3U.TXT"));
  }

  DocasnyAdresar adresar_;
  std::vector<long> zaznamy_;
};

// Saved at every second from a minute before the records' minute to a
// minute after it: each continued run has what the records make once.
TEST_P(ZaznamyHDKVPoUlozeni, KazdaSekundaKolemMinutyJednou) {
  SpustBeh(GetParam().start);
  if (HasFatalFailure()) return;
  const int t = Minuta(GetParam().cas) * 60;
  const int od = JakoTelvo3U() ? t - 2 : t - 60, az = JakoTelvo3U() ? t + 2 : t + 60;
  Dojed(od - 1, od - 60);
  std::vector<std::vector<uint8_t>> ulozene;
  while (CasText < Cas(az)) ulozene.push_back(UlozVDalsiSekunde());
  ASSERT_EQ(Prislo(), Jednou()) << "the run saved every second";
  ASSERT_GE(ulozene.size(), size_t(az - od));
  const std::string jednou = Jednou();
  for (const std::vector<uint8_t>& u : ulozene) {
    const std::string vysledek = Pokracuj(u, t + 3);
    EXPECT_EQ(vysledek.substr(0, jednou.size()), jednou) << vysledek;
  }
}

// A train route set into the track before the records' minute and
// cancelled 20 seconds into it keeps them waiting meanwhile: the run saved
// at every second while they wait, each continued run has what they make
// once, as soon as the route is gone.
class CekajiciZaznamyHDKVPoUlozeni : public ZaznamyHDKVPoUlozeni {};

TEST_P(CekajiciZaznamyHDKVPoUlozeni, KazdaSekundaCekaniJednou) {
  SpustBeh(GetParam().startCekani);
  if (HasFatalFailure()) return;
  const int t = Minuta(GetParam().cas) * 60;
  Dojed(t - 30, t - 90);
  const uint16_t navestidlo = CestaNaKolejZaznamu();
  ASSERT_NE(navestidlo, 0) << "no train route into the records' track";
  Dojed(t - 1, 0);
  ASSERT_TRUE(CestaNaKolej(ZaznamyHDKV[zaznamy_[0]]));
  // The signalman cancels the route 20 seconds into the minute.
  const auto zrus = [&] {
    if (CasText >= Cas(t + 20) && CestaNaKolej(ZaznamyHDKV[zaznamy_[0]])) ZrusCestu(navestidlo);
  };
  std::vector<std::vector<uint8_t>> ulozene;
  const std::string jednou = Jednou();
  while (Prislo() != jednou) {
    ASSERT_LT(CasText, Cas(t + 60)) << "never came: " << Prislo();
    zrus();
    ulozene.push_back(UlozVDalsiSekunde());
    if (CasText > Cas(t) && CasText < Cas(t + 20)) {
      EXPECT_EQ(CekajiciZaznamyHDKV.size(), zaznamy_.size()) << CasText;
    }
  }
  const int prislo = Sekunda(CasText);
  ASSERT_GE(prislo, t + 20);
  for (size_t i = 0; i < ulozene.size(); ++i) {
    if (!JakoTelvo3U() || i < 3 || i + 3 > ulozene.size()) {
      const std::string vysledek = Pokracuj(ulozene[i], prislo + 2, zrus);
      EXPECT_EQ(vysledek.substr(0, jednou.size()), jednou) << vysledek;
    }
  }
}

const TMinutaHDKV kMinuty[] = {
    // Dorvik: 81117's second engine on Sundays, 5116's second engine (the
    // start at 20:16 places 5116 on its track, the start at 20:00 leaves
    // it behind Lesná's consent box), the set of 45120.
    {&kProfilDorvik, "1921", 7, 19 * 60 + 19, -1},
    {&kProfilDorvik, "2018", 2, 20 * 60 + 16, 20 * 60},
    {&kProfilDorvik, "2110", 2, 21 * 60 + 8, 21 * 60 + 8},
    // telvo9 starts at even hours: 45103's engine and load (on B4, which
    // always shows red: no route sets into it), 45105's set, 2411's engine
    // in the siding on weekdays (no train route leads there).
    {&kProfilTelvo9, "1001", 2, 10 * 60, -1},
    {&kProfilTelvo9, "1500", 2, 14 * 60, 14 * 60},
    {&kProfilTelvo9, "1700", 2, 16 * 60, -1},
    // 2440's set.
    {&kProfilTelvo3U, "1420", 2, 14 * 60 + 18, 14 * 60 + 18},
    {&kProfilTelvo3N, "1420", 2, 14 * 60 + 18, 14 * 60 + 18},
};

std::string JmenoMinuty(const ::testing::TestParamInfo<TMinutaHDKV>& i) {
  return std::string(i.param.program->program) + "_" + i.param.cas;
}

std::vector<TMinutaHDKV> MinutySCekanim() {
  std::vector<TMinutaHDKV> m;
  for (const TMinutaHDKV& x : kMinuty)
    if (x.startCekani >= 0) m.push_back(x);
  return m;
}

INSTANTIATE_TEST_SUITE_P(Programy, ZaznamyHDKVPoUlozeni, ::testing::ValuesIn(kMinuty), JmenoMinuty);
INSTANTIATE_TEST_SUITE_P(Programy, CekajiciZaznamyHDKVPoUlozeni, ::testing::ValuesIn(MinutySCekanim()), JmenoMinuty);

}  // namespace
