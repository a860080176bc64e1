// A sample area's day from a start time to midnight (or to a time of the
// day), in the program's own process on the null backend, for the
// whole-day tests of every program: the program folder laid out as the
// build lays it out, the program started on the day of the week, with the
// seed and at the start hour and minute of its case (TPripadDne), with the
// start's own placement (its start situation, the run schedule, the start
// built from the timetable, whatever the program places then), then the
// day played by a scripted signalman who sets the routes where trains wait,
// grants the neighbours' consents and does the area's own tasks with the
// panel's commands (shunting routes, coupling, numbering). Nothing is
// pictured: the tick draws into the panel's canvas as the program does, and
// no shot is taken.
//
// The day watches every run and every vehicle group of the labels once a
// real second and gives what its checks need: each coming of each train
// (when it came, when it left the area or ended where its timetable ends
// it, whether it left a station before its timetable's time, whether it
// came while it was still in the area), the engines and sets that stood in
// the labels and whether they were taken, what stands on the station tracks
// at the end, and the diary's penalty lines.
//
// A test derives its fixture from CelyDen (with ::testing::TestWithParam of
// its cases, so that every case is a ctest case of its own; PripadyDne
// builds an area's list, NahodneStarty one of starts drawn at random),
// starts with Spust, adds its area's tasks to `ulohy`, plays with Dohraj,
// asserts at midnight (DoPulnoci) with OverSkupiny and OverKoleje, plays on
// past midnight with DohrajPresPulnoc until every train of the day is due
// out, and asserts with OverVlaky and OverSrazky.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/itinerar.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/provoz00.h"
#include "tests/obsah_souboru.h"
#include "tests/rozlozeni_programu.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/povely.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace celyden {

// The margin, in minutes, within which a train leaves the area (or ends
// where its timetable ends it) after the time its timetable has it do so:
// the running from the last station to the area's edge, the exit window's
// 70 s and the delays that crossings on single lines make.
inline constexpr int32_t kOkraj = 20;
// The margin of an extra train (an untimed line): the signalman holds it
// for the timed trains.
inline constexpr int32_t kOkrajMimoradneho = 60;

// The minute of the day of a "hh:mm..." text.
inline int32_t MinutaDne(std::string_view cas) {
  return int32_t(CtiCislo(Kopiruj(cas, 1, 2)) * 60 + CtiCislo(Kopiruj(cas, 4, 2)));
}

inline std::string TextMinuty(int32_t m) {
  m = (m % (24 * 60) + 24 * 60) % (24 * 60);
  char t[8];
  std::snprintf(t, sizeof t, "%02d:%02d", m / 60, m % 60);
  return t;
}

// A run's number as columns 1-5 hold it, trimmed; empty for a free record
// and for anything that is not a train's number (a shunting run "POSUN").
inline std::string CisloBehu(long vlak) {
  if (PlatnyVlak(vlak) == 0) return "";
  const std::string cislo = OrizniMezery(Kopiruj(Vlaky[vlak].RadekVlaku.view(), 1, 5));
  if (cislo.empty() || cislo.find_first_not_of("0123456789") != std::string::npos) return "";
  return cislo;
}

// Whether station letter c is a station of the area (drawn).
inline bool JeStaniceOblasti(char c) {
  c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return c >= 'A' && c <= PosledniPismenoStanice;
}

// When a timetable line (its columns 1-143, the stops in groups of five)
// has its train leave the area: the minute of the day of the departure
// from its last station in the area, or of the arrival at the station of
// column 17 when the train turns or is taken over there. -1 when the line
// has no stop in the area.
inline int32_t MinutaOdchodu(const std::string& radek, int32_t zacatek) {
  int32_t t = zacatek, odchod = -1;
  const char obrat = Znak(radek, 17);
  for (long z = 44; z + 4 <= long(radek.size()); z += 5) {
    const char c = Znak(radek, z);
    if (c < 'A' || c > 'Z') break;
    t += int32_t(CtiCislo(Kopiruj(radek, z + 1, 2)));
    if (JeStaniceOblasti(c) && c == obrat) return t;
    t += int32_t(CtiCislo(Kopiruj(radek, z + 3, 2)));
    if (JeStaniceOblasti(c)) odchod = t;
  }
  return odchod;
}

// The same for a run's compact line (columns 44 on: a letter, the running
// minutes and the dwell minutes as characters whose codes are the numbers).
inline int32_t MinutaOdchoduBehu(std::string_view radek, int32_t zacatek) {
  int32_t t = zacatek, odchod = -1;
  const char obrat = Znak(radek, 17);
  for (long z = 44; z + 2 <= long(radek.size()); z += 3) {
    char c = Znak(radek, z);
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    t += uint8_t(Znak(radek, z + 1));
    if (JeStaniceOblasti(c) && c == obrat) return t;
    t += uint8_t(Znak(radek, z + 2));
    if (JeStaniceOblasti(c)) odchod = t;
  }
  return odchod;
}

// Whether a vehicle group for train `cislo` (its five characters) stands
// in a label of a station track or a train-number window.
inline bool CekaSkupina(std::string_view cislo) {
  const std::string skupina = "*=" + std::string(cislo);
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    if (Pozice(skupina, StanicniKoleje[k].Popisek.view()) > 0) return true;
  for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
    if (Pozice(skupina, OknaVlaku[o].Popisek.view()) > 0) return true;
  return false;
}

// --- The cases ---

// The end of a whole day: the last real second before the new day.
inline constexpr const char* kKonecDne = "23:59:50";

// A day case: the program, the day of March 2026 whose day of the week the
// run simulates (9 a Monday .. 15 a Sunday), the seed of the run's random
// numbers, the start time that the settings panel is given and the time of
// day the play ends ("hh:mm:ss", kKonecDne for the whole day).
struct TPripadDne {
  const ProfilSestaveni* program = nullptr;
  int den = 10;
  std::string semeno = "7";
  int hodina = 0, minuta = 0;
  std::string konec = kKonecDne;

  bool DoPulnoci() const { return konec == kKonecDne; }
};

// A case's name for its ctest case: "telvo9_Ut_0630_S7" and "_Do0930" for
// a play that ends before midnight.
inline std::string JmenoPripadu(const TPripadDne& c) {
  static const char* const kDny[] = {"Po", "Ut", "St", "Ct", "Pa", "So", "Ne"};
  char t[64];
  std::snprintf(t, sizeof t, "%s_%02d%02d_S%s", c.den >= 9 && c.den <= 15 ? kDny[c.den - 9] : "D", c.hodina,
                c.minuta, c.semeno.c_str());
  std::string jmeno = (c.program ? std::string(c.program->program) + "_" : std::string()) + t;
  if (!c.DoPulnoci()) jmeno += "_Do" + Kopiruj(c.konec, 1, 2) + Kopiruj(c.konec, 4, 2);
  return jmeno;
}

inline void PrintTo(const TPripadDne& c, std::ostream* os) { *os << JmenoPripadu(c); }

// The same, as the name generator of a suite of cases
// (INSTANTIATE_TEST_SUITE_P's last argument).
inline std::string JmenoTestu(const ::testing::TestParamInfo<TPripadDne>& i) { return JmenoPripadu(i.param); }

// One day of March 2026 for each kind of day that the area's data tells
// apart, Monday first: the days of the week on which the same timetable
// lines and the same run-schedule records run (by their day codes, read
// without the run's random numbers; a train on demand counts on no day).
// The area's folder of data/ as the build lays it out for program `p`.
inline std::vector<int> DruhyDnu(const ProfilSestaveni& p) {
  std::string program = p.program, kod = p.kodOblasti;
  for (char& c : program) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::filesystem::path slozka = std::filesystem::path(SIM_SOURCE_DIR) / "data" / program;
  if (kod.empty()) {
    kod = "00";
    slozka /= "DATA__00";
  }
  std::vector<char> kody;
  const auto radky = [](const std::string& text, const auto& f) {
    for (size_t i = 0; i < text.size();) {
      size_t konec = text.find('\n', i);
      if (konec == std::string::npos) konec = text.size();
      f(std::string_view(text).substr(i, konec - i));
      i = konec + 1;
    }
  };
  // A record of the timetable file is a byte before the line's columns.
  radky(ObsahSouboru(slozka / ("GVD_" + kod + ".DAT")), [&kody](std::string_view r) {
    if (Znak(r, 6) >= '0' && Znak(r, 6) <= '9') kody.push_back(Znak(r, 20));
  });
  radky(ObsahSouboru(slozka / ("HDKV" + kod + ".TXT")), [&kody](std::string_view r) {
    if (Znak(r, 1) != '/') return;
    const size_t a = r.find(','), b = a == std::string_view::npos ? a : r.find(',', a + 1);
    if (b == std::string_view::npos) return;
    const size_t c = r.find(',', b + 1);
    kody.push_back(c == b + 1 ? ' ' : r[b + 1]);
  });
  std::vector<int> dny;
  std::set<std::string> videne;
  for (uint8_t d = 1; d <= 7; ++d) {
    std::string jede;
    for (char k : kody) jede += JedeKodVDen(d, k, 0) ? '1' : '0';
    if (videne.insert(jede).second) dny.push_back(8 + d);
  }
  return dny;
}

// A start time of a case.
struct TStart {
  int hodina = 0, minuta = 0;
};

// An area's cases: every start of `starty` once (in the order of the day),
// the days of `dny` taken in turn and the seeds of `semena` in turn for
// each day, so that each kind of day starts at times spread over the whole
// day, and each seed plays each day where the starts are enough. Of each
// day's starts, `celych` spread evenly from its first play the whole day;
// the others play their first `hodin` hours (or to midnight, when that is
// sooner).
struct TPlanDnu {
  std::vector<int> dny = {10};
  std::vector<std::string> semena = {"7"};
  std::vector<TStart> starty;
  int celych = 2;
  int hodin = 3;
};

inline std::vector<TPripadDne> PripadyDne(const ProfilSestaveni& p, const TPlanDnu& plan) {
  const size_t dnu = std::max<size_t>(plan.dny.size(), 1), semen = std::max<size_t>(plan.semena.size(), 1);
  std::vector<std::vector<size_t>> podleDne(dnu);
  for (size_t i = 0; i < plan.starty.size(); ++i) podleDne[i % dnu].push_back(i);
  std::set<size_t> cele;
  for (const auto& starty : podleDne)
    for (size_t m = 0; m < size_t(std::max(plan.celych, 0)) && m < starty.size(); ++m)
      cele.insert(starty[m * starty.size() / size_t(plan.celych)]);
  std::vector<TPripadDne> pripady;
  for (size_t i = 0; i < plan.starty.size(); ++i) {
    TPripadDne c;
    c.program = &p;
    if (!plan.dny.empty()) c.den = plan.dny[i % dnu];
    if (!plan.semena.empty()) c.semeno = plan.semena[(i / dnu) % semen];
    c.hodina = plan.starty[i].hodina;
    c.minuta = plan.starty[i].minuta;
    const int32_t konec = c.hodina * 60 + c.minuta + plan.hodin * 60;
    if (!cele.count(i) && konec < 24 * 60) c.konec = TextMinuty(konec) + ":00";
    pripady.push_back(c);
  }
  return pripady;
}

// Starts that no one picks by hand: for each seed of `semena` a fixed
// generator (std::mt19937 seeded with it, its draws taken modulo) draws,
// for each kind of day that the area's data tells apart (DruhyDnu), one
// start on the area's start hours (every `krokHodin`-th hour from 0, at
// minute 0 when `celeHodiny`, else at any minute) and the run's seed (1
// to 99). Each case plays its first `minut` minutes, or to midnight when
// that comes sooner (and then on past it, as a whole day does).
struct TNahodneStarty {
  std::vector<uint32_t> semena = {1, 2};
  int krokHodin = 1;
  bool celeHodiny = false;
  int minut = 90;
};

inline std::vector<TPripadDne> NahodneStarty(const ProfilSestaveni& p, const TNahodneStarty& plan) {
  std::vector<TPripadDne> pripady;
  const std::vector<int> dny = DruhyDnu(p);
  for (const uint32_t semeno : plan.semena) {
    std::mt19937 g(semeno);
    for (const int den : dny) {
      TPripadDne c;
      c.program = &p;
      c.den = den;
      c.hodina = int(g() % uint32_t(24 / plan.krokHodin)) * plan.krokHodin;
      c.minuta = plan.celeHodiny ? 0 : int(g() % 60u);
      c.semeno = std::to_string(1 + g() % 99u);
      const int32_t konec = c.hodina * 60 + c.minuta + plan.minut;
      if (konec < 24 * 60) c.konec = TextMinuty(konec) + ":00";
      pripady.push_back(c);
    }
  }
  return pripady;
}

// A train of the day as the day watched it: its timetable, and its coming
// into the area (the last, when a number comes more than once: an extra
// of the pool, yesterday's train at the start and today's).
struct TVlakDne {
  std::string cislo;      // trimmed
  int32_t vstup = -1;     // minute of the day its timetable brings it (or starts it) in the area
  int32_t odchod = -1;    // minute of the day it is due to leave the area or end (-1 not known)
  bool casovany = false;  // a timed line of the day
  bool zeSouseda = false;  // its line enters from a neighbour (an entry letter)
  bool osobni = false;     // a passenger train (class T)
  std::string radek;       // its timetable line
  int32_t odchodGVD = -1;  // `odchod` as today's line has it
  int32_t prisel = -1;    // minute it (last) came: first stood or ran in the area
  int32_t odesel = -1;    // minute it left the area, ended or went on under another number
  std::string jak;        // how: "odjel", "pokračuje jako N na K", "končí na K", "zmizel na K"
  int prichodu = 0;       // times it appeared as a new run (not by a change of number)
  // Its timetable's stops, the neighbour it comes from first: the station
  // letter and the minutes of the day of the arrival and the departure (a
  // station written twice in a row is one stop).
  struct TZastavka {
    char stanice;
    int32_t prijezd, odjezd;
  };
  std::vector<TZastavka> zastavky;
  // The coming watched now: yesterday's train, which the start found in
  // the area (a train from a neighbour whose line enters late in the day),
  // has its times a day earlier; the next stop whose departure is awaited.
  bool vcerejsi = false;
  size_t dalsiZastavka = 0;
  // A train that came by another's change of number at a station (a turn)
  // leaves it no earlier than that train's timetable has it leave: the
  // station and the minute (0 none).
  char obrat = 0;
  int32_t konecObratu = -1;
  // The stations it left and when.
  std::vector<std::pair<char, int32_t>> odjezdy;
  // The earlier comings of its number, that left.
  struct TPrichod {
    int32_t prisel, odesel, odchod;
    std::string jak;
  };
  std::vector<TPrichod> drivejsi;
  // What the day saw go wrong with it as it happened: a coming while it
  // was in the area, a timed train's second coming; and apart, a departure
  // before its time.
  std::vector<std::string> chyby, predcasne;
};

// A vehicle group of a label ("*=" engine or set waiting for a train), by
// the train's number: where and when it was seen.
struct TSkupina {
  std::string cislo;  // the five characters after the marker
  std::string kde;    // the element it was first seen in
  int32_t od = -1, naposledy = -1;
  int pocet = 0;  // groups of this number in the labels now
};

// The signalman's second: routes, consents, then the area's own tasks.
struct Signalista {
  provoz00::Dispecer d;
  // Whether a train route may take run `vlak` onto station track `kolej`
  // (the tracks that the area's own tasks keep free); every track when
  // empty.
  std::function<bool(long kolej, long vlak)> kolejPovolena;
  // Main signals the signalman leaves at stop for the moment.
  std::function<bool(long navestidlo)> drzeno;
  // Consent boxes whose request the signalman leaves for the moment,
  // besides the offers that would hold a timed train (CelyDen::DrzetSouhlas).
  std::function<bool(long souhlas)> souhlasDrzen;
  // The timetable crosses the neighbours' timed trains with the area's in
  // the station behind the box: an offered timed train waits only for a
  // train of the area due to leave onto its line before the offered train
  // is due at that station.
  bool krizeniVeStanici = false;
};

class CelyDen : protected behedice::BehEdice {
 protected:
  // --- The start ---

  // The case's program in a folder of its own laid out as the build lays it
  // out, its wall clock at the case's start time of its day with its seed;
  // at the settings panel the start hour and minute, speed 3, no random
  // entry delay, then what `predStartem` sets, then Start. A start time
  // that the panel does not offer (a minute where the area starts on whole
  // hours, an hour off its step) fails the test. The signalman is made for
  // the area loaded: it grants the consents while the line behind the box
  // is empty (but for those Ridit holds) and works single lines both ways.
  void Spust(const TPripadDne& c, const std::function<void()>& predStartem = {}) {
    pripad_ = c;
    ASSERT_NE(c.program, nullptr);
    ::setenv("SIM_SEED", c.semeno.c_str(), 1);
    char start[32];
    std::snprintf(start, sizeof start, "2026-03-%02d %02d:%02d:00", c.den, c.hodina, c.minuta);
    ::setenv("SIM_START", start, 1);
    std::string slozka = c.program->program;
    for (char& z : slozka) z = char(std::tolower(static_cast<unsigned char>(z)));
    rozlozeni::Rozloz(slozka, adresar_.Cesta());
    Priprav(*c.program);
    behedice::BehEdice::Spust();
    if (::testing::Test::HasFatalFailure()) return;
    if (Telvo->SpinEdit4.Enabled()) Telvo->SpinEdit4.SetValue(c.hodina);
    ASSERT_TRUE(c.minuta == 0 || Telvo->SpinEdit5.Enabled())
        << c.program->program << " starts only on whole hours, not at minute " << c.minuta;
    if (Telvo->SpinEdit5.Enabled()) Telvo->SpinEdit5.SetValue(c.minuta);
    Telvo->SpinEdit2.SetValue(3);
    Telvo->SpinEdit8.SetValue(0);
    MaxZpozdeniVstupu = 0;
    if (predStartem) predStartem();
    StiskniStart();
    if (::testing::Test::HasFatalFailure()) return;
    char ocekavany[16];
    std::snprintf(ocekavany, sizeof ocekavany, "%02d:%02d:00", c.hodina, c.minuta);
    ASSERT_EQ(CasText, ocekavany) << "the start time the panel was given";
    // March 2026 begins on a Sunday: the 9th is a Monday (day 1).
    ASSERT_EQ(Nastaveni[NastDen], ((c.den - 9) % 7 + 7) % 7 + 1) << "the simulated day of the week";
    zacatek_ = c.hodina * 60 + c.minuta;
    // The day writes no saved situation: the autosave of every simulated
    // minute is not what the day checks, and building it costs a tenth of
    // the tick.
    AdresarZaznamu.clear();
    signalista.d = provoz00::DispecerOblasti();
    signalista.d.kazdySouhlas = true;
    signalista.d.obousmerneTrate = true;
    NactiVlakyDne();
    Pozoruj();
  }

  // The whole day from `hodina` o'clock of day `den`.
  void Spust(const ProfilSestaveni& p, int hodina, const char* semeno = "7", int den = 10,
             const std::function<void()>& predStartem = {}) {
    TPripadDne c;
    c.program = &p;
    c.den = den;
    c.semeno = semeno;
    c.hodina = hodina;
    Spust(c, predStartem);
  }

  // Whether the case plays to midnight.
  bool DoPulnoci() const { return pripad_.DoPulnoci(); }

  // --- The day ---

  // Plays from now to the case's end (or to the time `konec`,
  // "hh:mm:ss"), midnight at the latest, the last real second before the
  // new day: a real second at a time (three simulated seconds at speed 3)
  // the program's own ticks, then the signalman and the area's tasks, then
  // the day's watch.
  void Dohraj(std::string_view konec = {}) {
    if (konec.empty()) konec = pripad_.konec;
    std::string predtim = CasText;
    while (CasText >= predtim && CasText < konec) {
      predtim = CasText;
      Sekunda();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // A case that plays to midnight plays on into the next day while a train
  // of the day may still leave within its margin: one in the area whose
  // time out (and margin) has not passed yet, or a timed train due in
  // whose time in (and margin) has not. So a train due out just before
  // midnight that never leaves fails OverVlaky as one due out at noon does.
  // The watch goes on as before, but a train that first comes after
  // midnight is the next day's, and is not watched (a timed train of the
  // day, due in and not come yet, aside).
  void DohrajPresPulnoc() {
    if (!DoPulnoci()) return;
    // The last margin at most: an extra's hour after midnight.
    const int32_t mez = 24 * 60 + kOkrajMimoradneho;
    while (Minuta() < mez && CekaSeNaVlak()) {
      Sekunda();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // Whether a train of the day may still leave (or come) within its margin.
  bool CekaSeNaVlak() const {
    const int32_t ted = Minuta();
    for (const auto& [cislo, v] : vlaky_) {
      const int32_t okraj = v.casovany ? kOkraj : kOkrajMimoradneho;
      if (v.prisel >= 0 && v.odesel < 0 && v.odchod >= 0 && v.odchod + okraj >= ted) return true;
      if (PrijdeDnes(v) && v.vstup + okraj >= ted) return true;
    }
    return false;
  }

  // A timed train of the day that the day awaits and that has not come.
  bool PrijdeDnes(const TVlakDne& v) const {
    return (v.prisel < 0 || v.vcerejsi) && v.casovany && v.vstup >= zacatek_;
  }

  // One real second: three simulated ones at speed 3, the program's own
  // ticks, then the signalman and the area's tasks, then the day's watch.
  void Sekunda() {
    const std::string predtim = CasText;
    plat::drive::Wait(1000);
    if (CasText < predtim) ++dnu_;
    Ridit();
    for (const auto& u : ulohy) u();
    Pozoruj();
  }

  // The minute of the day now.
  static int32_t Ted() { return MinutaDne(CasText); }
  // The minute now counted from the midnight before the start: past
  // midnight, 24 * 60 and more.
  int32_t Minuta() const { return Ted() + 24 * 60 * dnu_; }

  // --- The signalman ---

  // The consents (but for the offers held below, an extra among them
  // refused), then a train route for
  // every train that waits at a main signal: onto the line when it stands
  // on a station track (as provoz00's signalman does it, for a train
  // running through before it comes, and for one placed standing where it
  // runs through before its departure; an extra lets a timed train go first),
  // into a station track when it comes from the line: the first free one
  // that the area's tasks allow, a track with a platform first for a
  // passenger train.
  void Ridit() {
    provoz00::Dispecer& d = signalista.d;
    if (SimulacniCas == d.posledni) return;
    d.posledni = SimulacniCas;
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
      if (!DrzetSouhlas(b)) {
        provoz00::Udel(d, b);
      } else if (Kopiruj(Souhlasy[b].Nabidky[0].view(), 7, 4) == "9999") {
        // An extra held is refused: it leaves the neighbour's queue, and a
        // timed train behind it is offered.
        Zapis("odmítnut " + OrizniMezery(Kopiruj(Souhlasy[b].Nabidky[0].view(), 1, 5)));
        ZpracujKlikNaSouhlas(Souhlasy[b].X + 52, Souhlasy[b].Y + 3);
      }
    }
    for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
      // A line kept for the train of a signal that the signalman now holds
      // is let go: a train the other way takes it meanwhile.
      auto pust = [&d, n] {
        for (long& drzi : d.drzeniTrati)
          if (drzi == n) drzi = 0;
      };
      if (n == d.drzeneNavestidlo || (signalista.drzeno && signalista.drzeno(n))) {
        pust();
        continue;
      }
      if (!provoz00::BezCesty(n)) continue;
      const bool zKoleje = DruhKodu(NajdiSouseda1(uint16_t(1000 + n))) == 5;
      if (!zKoleje) {
        if (provoz00::CekaVlak(n, d.obousmerneTrate)) VjezdovaCesta(n);
        continue;
      }
      const TStanicniKolej& k = StanicniKoleje[IndexKodu(NajdiSouseda1(uint16_t(1000 + n)))];
      const bool ceka = provoz00::CekaVlak(n, d.obousmerneTrate) || ProjedeZeStartu(n);
      if (ceka ? !PredjedeCasovany(n, k.Vlak) : Projede(n) && !PredjedeCasovany(n, k.VlakCesty))
        provoz00::NastavCestu(d, n);
      else
        pust();
    }
  }

  // A train that runs through the station without a stop gets its exit
  // route as soon as its route into the track before exit signal n is set:
  // it would see the signal at stop otherwise.
  static bool Projede(long n) {
    const long kolej = IndexKodu(NajdiSouseda1(uint16_t(1000 + n)));
    const TStanicniKolej& k = StanicniKoleje[kolej];
    const long vlak = PlatnyVlak(k.VlakCesty);
    return vlak != 0 && Vlaky[vlak].Poloha != int32_t(5000 + kolej) && CtiKodZastavky(vlak, k.Jmeno.Znak(1)) == 0 &&
           Vlaky[vlak].RadekVlaku.Znak(23) == UrciSmerNavestidla(uint16_t(1000 + n));
  }

  // A train that runs through the station without a stop but stands on
  // the track before exit signal n, made ready there with its departure
  // (the start placed it), gets its exit route in the last minute of its
  // countdown in the signal's direction: at its minute it would stand at a
  // signal at stop, and a train that runs through loses points for that.
  // The route set a minute early does not start it early: it leaves at its
  // minute.
  static bool ProjedeZeStartu(long n) {
    const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
    if (DruhKodu(e1) != 5) return false;
    const TStanicniKolej& k = StanicniKoleje[IndexKodu(e1)];
    const long vlak = PlatnyVlak(k.Vlak);
    if (vlak == 0 || Vlaky[vlak].Poloha != int32_t(5000 + IndexKodu(e1))) return false;
    const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
    return Znak(radek, 28) == 'F' && Znak(radek, 29) == '1' &&
           Znak(radek, 23) == UrciSmerNavestidla(uint16_t(1000 + n)) && Znak(radek, 18) != k.Jmeno.Znak(1) &&
           CtiKodZastavky(vlak, k.Jmeno.Znak(1)) == 0;
  }

  // Whether a train route leads from a station track of station x onto
  // line track t: a train of x can leave onto it.
  static bool VedeNaTrat(char x, long t) {
    for (const uint16_t cil : {TratoveKoleje[t].Sousede[0], TratoveKoleje[t].Sousede[3]}) {
      if (DruhKodu(cil) != 1 || HlavniNavestidla[IndexKodu(cil)].Jmeno.Znak(1) != x) continue;
      for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n)
        if (HlavniNavestidla[n].Jmeno.Znak(1) == x && DruhKodu(NajdiSouseda1(uint16_t(1000 + n))) == 5 &&
            !HledejCestuKZarazeni(uint16_t(1000 + n), cil).empty())
          return true;
    }
    return false;
  }

  // Whether a timed train that has not left the area yet is due to leave
  // station x for the next station y (of the area or a neighbour) between
  // the minutes od and az.
  bool OdjedeCasovany(char x, char y, int32_t od, int32_t az) const {
    for (const auto& [cislo, v] : vlaky_) {
      if (!v.casovany || v.odesel >= 0) continue;
      for (size_t i = 0; i + 1 < v.zastavky.size(); ++i)
        if (v.zastavky[i].stanice == x && v.zastavky[i + 1].stanice == y && v.zastavky[i].odjezd >= od &&
            v.zastavky[i].odjezd <= az)
          return true;
    }
    return false;
  }

  // The minutes by which timed train `cislo` (`v` as the day watches it)
  // stands at the i-th station of its timetable past its departure there:
  // it leaves now, and runs its next line that much later (0 when it does
  // not stand there late).
  int32_t ZpozdeniStojiciho(const std::string& cislo, const TVlakDne& v, size_t i) const {
    const int32_t ted = Minuta(), odjezd = NaMinutu(v, v.zastavky[i].odjezd);
    const bool stoji =
        v.prisel >= 0 && i >= v.dalsiZastavka && ted > odjezd && StojiVeStanici(cislo) == v.zastavky[i].stanice;
    return stoji ? ted - odjezd : 0;
  }

  // Whether a timed train that has not left the area yet runs on the line
  // between stations x and y, either way, at some time between the minutes
  // od and az (counted as Minuta() counts), by its timetable; with
  // `zbyvajici`, only one still to run it: a train that has come to the
  // line's far station (stands there or has left it) has run it, however
  // early. One that stands at the line's station after its time there
  // leaves it now: late, it still takes the line (71121, due out of Vidly
  // at 23:57, waited on 1a at 00:02 while an extra from Zálesí was let onto
  // the single line, and left at 00:18).
  bool JedeCasovany(char x, char y, int32_t od, int32_t az, bool zbyvajici = false) const {
    for (const auto& [cislo, v] : vlaky_) {
      if (!v.casovany || v.odesel >= 0) continue;
      for (size_t i = 0; i + 1 < v.zastavky.size(); ++i) {
        const auto &a = v.zastavky[i], &b = v.zastavky[i + 1];
        if (!((a.stanice == x && b.stanice == y) || (a.stanice == y && b.stanice == x))) continue;
        const int32_t odjezd = NaMinutu(v, a.odjezd), zpozdeni = ZpozdeniStojiciho(cislo, v, i);
        if (odjezd + zpozdeni <= az && NaMinutu(v, b.prijezd) + zpozdeni >= od &&
            !(zbyvajici && DojelNa(cislo, v, i + 1)))
          return true;
      }
    }
    return false;
  }

  // Minute m of timed train w's timetable counted as Minuta() counts (from
  // the midnight before the start): yesterday's train a day earlier, one
  // that came after midnight (the next day's) a day later. Counted as
  // minutes of the day, a train late at midnight (45119, due out of Vidly
  // at 23:47) was due tomorrow after it, and extras took the line first.
  static int32_t NaMinutu(const TVlakDne& w, int32_t m) {
    return m - (w.vcerejsi ? 24 * 60 : 0) + (w.prisel >= 24 * 60 ? 24 * 60 : 0);
  }

  // The station where a run of train `cislo` stands on a station track, 0
  // when none does.
  static char StojiVeStanici(const std::string& cislo) {
    for (long q = 1; q <= PocetZaznamuVlaku(); ++q) {
      if (PlatnyVlak(q) == 0 || CisloBehu(q) != cislo) continue;
      const int32_t p = Vlaky[q].Poloha;
      if (p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000)) return StanicniKoleje[p - 5000].Jmeno.Znak(1);
    }
    return 0;
  }

  // Whether train `cislo` (`v` as the day watches it) has come to the i-th
  // station of its timetable: it has left it, or a run of it stands on a
  // track there.
  static bool DojelNa(const std::string& cislo, const TVlakDne& v, size_t i) {
    if (v.prisel < 0) return false;
    if (v.dalsiZastavka > i) return true;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (StanicniKoleje[k].Jmeno.Znak(1) == v.zastavky[i].stanice && CisloBehu(StanicniKoleje[k].Vlak) == cislo &&
          Vlaky[StanicniKoleje[k].Vlak].Poloha == int32_t(5000 + k))
        return true;
    return false;
  }

  // A neighbour's offer waits for its consent where it would hold a timed
  // train. A timed train offered waits while a train of the area is due to
  // leave onto that line before it would have come through (from ten
  // minutes ago to five minutes after the offered train's time), by its
  // timetable or, placed by the start after its time, by the departure its
  // track shows (1201, placed on Vidly's track 1 at 08:23 and due out at
  // 08:28, waited for 5108 let onto the single line from Zálesí at 08:25,
  // and lost 8 minutes). An extra
  // (an untimed line) waits while its way through the area, from the next
  // minute on by its own line, meets a timed train on a line within three
  // minutes either side. The area's own rule may hold more
  // (Signalista::souhlasDrzen). A line track onto which no train route
  // leads from the station (Dorvik's track 1 from Lesná, which runs only
  // into Modrava) takes no train of the area, and holds no timed train
  // offered on it: Saturday from 15:29 (seed 47) 5113 waited at Lesná's
  // box while 120, placed late, stood at Modrava to leave for Lesná by
  // track 2, came in two minutes late, and stood the ten minutes of its
  // mark 'o' at Modrava.
  bool DrzetSouhlas(long b) const {
    const TSouhlas& box = Souhlasy[b];
    if (!(box.Priznaky & 0x01) || !TratoveKoleje.Platny(box.Trat)) return false;
    if (signalista.souhlasDrzen && signalista.souhlasDrzen(b)) return true;
    const std::string radek(box.Nabidky[0].view());
    const int32_t ted = Ted();
    if (Kopiruj(radek, 7, 4) == "9999") {
      int32_t t = Minuta() + 1;
      char z = Znak(radek, 16);
      for (long i = 44; i + 4 <= long(radek.size()) && Znak(radek, i) >= 'A' && Znak(radek, i) <= 'Z'; i += 5) {
        const char c = Znak(radek, i);
        const int32_t jizda = int32_t(CtiCislo(Kopiruj(radek, i + 1, 2)));
        if ((JeStaniceOblasti(z) || JeStaniceOblasti(c)) && JedeCasovany(z, c, t - 3, t + jizda + 3)) return true;
        t += jizda + int32_t(CtiCislo(Kopiruj(radek, i + 3, 2)));
        z = c;
      }
      return false;
    }
    const std::string_view stanice = TratoveKoleje[box.Trat].Stanice.view();
    const char a = Znak(stanice, 1), c = Znak(stanice, 3);
    const char x = JeStaniceOblasti(a) ? a : c, soused = x == a ? c : a;
    if (!VedeNaTrat(x, box.Trat)) return false;
    const int32_t vstup = MinutaDne(Kopiruj(radek, 7, 2) + ":" + Kopiruj(radek, 9, 2));
    if (signalista.krizeniVeStanici) {
      int32_t prijezd = vstup;
      for (long i = 44; i + 4 <= long(radek.size()) && Znak(radek, i) >= 'A' && Znak(radek, i) <= 'Z'; i += 5) {
        prijezd += int32_t(CtiCislo(Kopiruj(radek, i + 1, 2)));
        if (Znak(radek, i) == x) break;
        prijezd += int32_t(CtiCislo(Kopiruj(radek, i + 3, 2)));
      }
      return OdjedeCasovany(x, soused, ted - 10, std::max(prijezd, ted)) ||
             StojiCasovany(x, soused, 0, std::max(prijezd, ted) - ted);
    }
    return OdjedeCasovany(x, soused, ted - 10, std::max(vstup, ted) + 5) ||
           StojiCasovany(x, soused, 0, std::max(vstup, ted) + 5 - ted);
  }

  // An extra on a station track of station x (standing, or with its route
  // there set) that is to leave by exit signal n stays there while a timed
  // train still to run the line to its next station runs it before the
  // extra would have got there (by its minutes; one that has run it, come
  // early, holds nothing), or stands at x to leave onto that line by then:
  // the timed train goes first.
  bool PredjedeCasovany(long n, long vlak) const {
    vlak = PlatnyVlak(vlak);
    if (vlak == 0) return false;
    const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
    if (Kopiruj(radek, 7, 4) != "9999") return false;
    const char x = HlavniNavestidla[n].Jmeno.Znak(1);
    for (long z = 44; z + 5 <= long(radek.size()); z += 3) {
      const char c = char(std::toupper(static_cast<unsigned char>(Znak(radek, z))));
      if (c != x) continue;
      const char y = char(std::toupper(static_cast<unsigned char>(Znak(radek, z + 3))));
      const int32_t ted = Minuta(), jizda = uint8_t(Znak(radek, z + 4));
      return y >= 'A' && y <= 'Z' &&
             (JedeCasovany(x, y, ted - 3, ted + jizda + 3, true) || StojiCasovany(x, y, vlak, jizda + 3));
    }
    return false;
  }

  // Whether a timed train other than run `krome` stands on a track of
  // station x to leave for station y within `za` minutes by the departure
  // its track shows, or stands there past it: a train that the start
  // placed after its timetable's time leaves a few minutes after the
  // start, which its timetable does not say.
  bool StojiCasovany(char x, char y, long krome, int32_t za) const {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const TStanicniKolej& kolej = StanicniKoleje[k];
      const long v = PlatnyVlak(kolej.Vlak);
      if (v == 0 || v == krome || kolej.Jmeno.Znak(1) != x || Vlaky[v].Poloha != int32_t(5000 + k) ||
          !JeCasHHMM(kolej.TextOdjezdu.view()) || RozdilMinut(CasHHMM, kolej.TextOdjezdu.view()) > za)
        continue;
      const auto j = vlaky_.find(CisloBehu(v));
      if (j == vlaky_.end() || !j->second.casovany) continue;
      const std::vector<TVlakDne::TZastavka>& z = j->second.zastavky;
      for (size_t i = 0; i + 1 < z.size(); ++i)
        if (z[i].stanice == x && z[i + 1].stanice == y) return true;
    }
    return false;
  }

  // The run that waits on the line before entry signal n.
  static long VlakPredNavestidlem(long n) {
    const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
    if (DruhKodu(e1) != 6) return 0;
    const TTratovaKolej& t = TratoveKoleje[IndexKodu(e1)];
    const bool kL = (HlavniNavestidla[n].Priznaky & 0x80) != 0;
    // The run nearest to the signal: the first that entered the line
    // toward it.
    for (int i = 0; i < std::min<int>(t.PocetVlaku, 10); ++i)
      if (const long v = PlatnyVlak(t.SlotyVlaku[i]); v && Vlaky[v].RadekVlaku.Znak(23) == (kL ? 'L' : 'S')) return v;
    return PlatnyVlak(t.PocetVlaku > 0 ? t.SlotyVlaku[0] : 0);
  }

  void VjezdovaCesta(long n) {
    const uint16_t kod = uint16_t(1000 + n);
    const char smer = UrciSmerNavestidla(kod);
    const char stanice = HlavniNavestidla[n].Jmeno.Znak(1);
    const long vlak = VlakPredNavestidlem(n);
    const bool osobni = vlak && Vlaky[vlak].RadekVlaku.Znak(30) == 'T';
    for (const bool nastupiste : {true, false})
      for (const bool deleny : {false, true})
        for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
          const TStanicniKolej& kolej = StanicniKoleje[k];
          if (kolej.Jmeno.Znak(1) != stanice) continue;
          if ((provoz00::DeliKolej(kolej.Sousede[0]) || provoz00::DeliKolej(kolej.Sousede[3])) != deleny) continue;
          if (osobni && nastupiste != ((kolej.Priznaky & 0x01) != 0)) continue;
          if (!osobni && !nastupiste) continue;
          if (signalista.kolejPovolena && !signalista.kolejPovolena(k, vlak)) continue;
          if (provoz00::JeKolejVolna(k) &&
              provoz00::Pozaduj(signalista.d, n, smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0]))
            return;
        }
  }

  // --- The panel's commands for the area's tasks ---

  // The station track, train-number window or main or shunting signal of
  // that name (as the area's data names it); 0 when there is none.
  template <class Pole>
  static long PodleJmena(const Pole& pole, std::string_view jmeno) {
    for (long i = 1; i <= pole.Pocet(); ++i)
      if (pole[i].Jmeno.view() == jmeno) return i;
    return 0;
  }
  static long Kolej(std::string_view jmeno) { return PodleJmena(StanicniKoleje, jmeno); }
  static long Okno(std::string_view jmeno) { return PodleJmena(OknaVlaku, jmeno); }
  static long Navestidlo(std::string_view jmeno) { return PodleJmena(HlavniNavestidla, jmeno); }
  static long SeradovaciNavestidlo(std::string_view jmeno) { return PodleJmena(SeradovaciNavestidla, jmeno); }

  // An item of a station track's menu (1 VLAK, 2 KOL., 3 POB., 4 ČÍS.,
  // 6 VLAK>PD, 7 PD>VLAK, 9 ODVĚS, 10 PŘIVĚS), as a click on it carries it
  // out; what it did is in the day's log.
  void PovelKoleje(long kolej, uint8_t polozka) {
    static const char* const kNazvy[] = {"",        "VLAK",    "KOL.", "POB.",  "ČÍS.",  "",
                                         "VLAK>PD", "PD>VLAK", "",     "ODVĚS", "PŘIVĚS"};
    PrvekMenu = uint16_t(6000 + kolej);
    VybranaPolozka = polozka;
    ProvedPovelVlaku();
    Zapis(std::string(polozka <= 10 ? kNazvy[polozka] : "?") + " " + StanicniKoleje[kolej].Jmeno.str() + " \"" +
          StanicniKoleje[kolej].Popisek.str() + "\"");
  }

  // A shunting route from main signal `z` (a code 1000 + n) or shunting
  // signal (2000 + n) to the element in front of signal `cil` (a code of
  // either kind), queued at the start's station as the clicks queue it;
  // false when none can be set now.
  bool CestaPosunu(uint16_t z, uint16_t cil) {
    const uint8_t druh = DruhKodu(z) == 1 ? 2 : 3;
    const std::string cesta = HledejCestuKZarazeni(uint16_t(z + 1000), cil, druh);
    if (cesta.empty() || !JeCestaPostavitelna(cesta, druh, 0)) return false;
    ZaradNalezenouCestu(JmenoNavestidla(z)[0], cesta, druh);
    Zapis("posun " + JmenoNavestidla(z) + " -> " + JmenoNavestidla(cil));
    return true;
  }

  // The name of a main (1000 + n) or shunting signal (2000 + n).
  static std::string JmenoNavestidla(uint16_t kod) {
    if (DruhKodu(kod) == 1 && HlavniNavestidla.Platny(IndexKodu(kod)))
      return HlavniNavestidla[IndexKodu(kod)].Jmeno.str();
    if (DruhKodu(kod) == 2 && SeradovaciNavestidla.Platny(IndexKodu(kod)))
      return SeradovaciNavestidla[IndexKodu(kod)].Jmeno.str();
    return " ";
  }

  // A line of the day's log (the tasks done), with the time.
  void Zapis(const std::string& co) { log_.push_back(CasText + " " + co); }

  // --- What the day saw ---

  // The timed trains of the day's list that run today and the timed lines
  // that start inside the area (no entry letter) whose day code runs today
  // (read as the timetable reads it, without drawing from the run's random
  // numbers; a line on demand without an entry has no entry in the list to
  // say whether it runs, and counts as not running), with the minutes their
  // timetable has them come and leave.
  void NactiVlakyDne() {
    auto pridej = [&](const std::string& radek) {
      const int32_t vstup = MinutaDne(Kopiruj(radek, 7, 2) + ":" + Kopiruj(radek, 9, 2));
      TVlakDne& v = vlaky_[OrizniMezery(Kopiruj(radek, 1, 5))];
      v.cislo = OrizniMezery(Kopiruj(radek, 1, 5));
      v.vstup = vstup;
      v.odchod = v.odchodGVD = MinutaOdchodu(radek, vstup);
      v.casovany = true;
      v.zeSouseda = Znak(radek, 16) >= 'A' && Znak(radek, 16) <= 'Z';
      v.osobni = Znak(radek, 30) == 'T';
      v.radek = radek;
      int32_t t = vstup;
      // A train coming from a neighbour leaves it at its time.
      if (v.zeSouseda) v.zastavky.push_back({Znak(radek, 16), vstup, vstup});
      for (long z = 44; z + 4 <= long(radek.size()) && Znak(radek, z) >= 'A' && Znak(radek, z) <= 'Z'; z += 5) {
        t += int32_t(CtiCislo(Kopiruj(radek, z + 1, 2)));
        const int32_t prijezd = t;
        t += int32_t(CtiCislo(Kopiruj(radek, z + 3, 2)));
        if (v.zastavky.size() > (v.zeSouseda ? 1u : 0u) && v.zastavky.back().stanice == Znak(radek, z))
          v.zastavky.back().odjezd = t;
        else
          v.zastavky.push_back({Znak(radek, z), prijezd, t});
      }
    };
    for (long i = 0; i < PocetVlakuDne; ++i) {
      if (VlakyDne[i].JedeDnes != 1) continue;
      std::string radek;
      CtiRadekGVD(VlakyDne[i].Zaznam, radek);
      if (Kopiruj(radek, 7, 4) != "9999") pridej(radek);
    }
    std::string radek;
    for (long r = 0; CtiRadekGVD(r, radek); ++r) {
      if (Znak(radek, 5) < '0' || Znak(radek, 5) > '9' || Kopiruj(radek, 7, 4) == "9999" || Znak(radek, 16) != ' ' ||
          !JedeKodVDen(Nastaveni[NastDen], Znak(radek, 19), 0))
        continue;
      if (vlaky_.count(OrizniMezery(Kopiruj(radek, 1, 5))) == 0) pridej(radek);
    }
  }

  // The labels' vehicle groups: every seven-character group whose marker is
  // '*' (any state character), by its five characters.
  static void SkupinyPopisku(std::string_view popisek, const std::string& kde,
                             std::map<std::string, std::string>& kdeSkupiny, std::map<std::string, int>& pocty) {
    for (size_t i = 0; i < popisek.size();) {
      if (popisek[i] == '@') {
        ++i;
        continue;
      }
      if (i + 7 <= popisek.size() && (popisek[i + 1] == '=' || popisek[i + 1] == '<' || popisek[i + 1] == '>')) {
        if (popisek[i] == '*') {
          const std::string cislo(popisek.substr(i + 2, 5));
          ++pocty[cislo];
          kdeSkupiny.emplace(cislo, kde);
        }
        i += 7;
        continue;
      }
      ++i;
    }
  }

  static bool JeVystupniOkno(long o) {
    const uint16_t kod = OknaVlaku[o].Sousede[1];
    return DruhKodu(kod) == 4 && KolejoveDily.Platny(IndexKodu(kod)) && (KolejoveDily[IndexKodu(kod)].Priznaky & 0x80);
  }

  // The day's watch, once a real second: the runs (a train that appears,
  // leaves a station, leaves the area, ends or goes on under another
  // number) and the vehicle groups of the labels.
  void Pozoruj() {
    const int32_t ted = Minuta();
    const int32_t sekunda = ted * 60 + int32_t(CtiCislo(Kopiruj(CasText, 7, 2)));
    const long pocet = PocetZaznamuVlaku();
    if (long(sloty_.size()) <= pocet) sloty_.resize(size_t(pocet + 1));
    // The station of the track that holds each run.
    std::vector<char> naKoleji(sloty_.size());
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (const long v = PlatnyVlak(StanicniKoleje[k].Vlak)) naKoleji[size_t(v)] = StanicniKoleje[k].Jmeno.Znak(1);
    // The records whose train has gone from them first, those left empty
    // before those that took another number: a number that leaves one
    // record and comes in another within the second (an extra of the pool
    // drawn again as it leaves, into a record that held another extra)
    // comes after it left.
    std::vector<long> poradi;
    for (const int skupina : {0, 1, 2})
      for (long v = 1; v < long(sloty_.size()); ++v) {
        const std::string& bylo = sloty_[size_t(v)].cislo;
        const std::string cislo = v > pocet ? "" : CisloBehu(v);
        if ((bylo.empty() || cislo == bylo ? 2 : cislo.empty() ? 0 : 1) == skupina) poradi.push_back(v);
      }
    for (const long v : poradi) {
      TSlot& b = sloty_[size_t(v)];
      const std::string cislo = v <= pocet ? CisloBehu(v) : "";
      // A run counts once it stands or runs in the area (a neighbour's
      // offer has its record before that).
      const int32_t poloha = cislo.empty() ? 0 : Vlaky[v].Poloha;
      // A record whose train ran out onto the line to one neighbour and
      // that now runs on the line from another under the same number, or
      // on another line track under another number, was taken again within
      // the second (an extra of the pool drawn again as it leaves; no train
      // changes its number on its way out): its train left, and another
      // came. Before, on Thursday from 23:53 (seed 21) 45902 ran out to
      // Lesná on line track 2 as 81901 came in from Lesná on track 1 in
      // its record, and 81901 was taken for 45902 under a new number.
      if (b.vOblasti && Soused(b.poloha) != 0 && Soused(poloha) != 0 &&
          (cislo == b.cislo ? Soused(b.poloha) != Soused(poloha) : !cislo.empty() && b.poloha != poloha)) {
        TVlakDne& stary = vlaky_[b.cislo];
        stary.odesel = ted;
        stary.jak = "odjel";
        b.cislo.clear();
      }
      if (cislo != b.cislo) {
        const bool pokracuje = !b.cislo.empty() && b.vOblasti;
        // The train that the record held is gone from it; one that ended at
        // its destination keeps the minute and the place it ended.
        if (pokracuje && vlaky_[b.cislo].jak.rfind("končí", 0) != 0) {
          TVlakDne& stary = vlaky_[b.cislo];
          stary.odesel = ted;
          const int32_t p = cislo.empty() ? b.poloha : poloha;
          const std::string kolej =
              p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) ? StanicniKoleje[p - 5000].Jmeno.str() : "";
          if (!cislo.empty()) {
            stary.jak = "pokračuje jako " + cislo + (kolej.empty() ? "" : " na " + kolej);
            if (!kolej.empty()) Obrat(stary, vlaky_[cislo], kolej[0]);
          } else if (!kolej.empty()) {
            stary.jak = "zmizel na " + kolej;
          } else {
            // A line between two stations of the area has no way out of it.
            stary.jak = JeVnitrniTrat(p) ? "zmizel na trati " + TratoveKoleje[p - 6000].Stanice.str() : "odjel";
          }
        }
        b.cislo = cislo;
        b.vOblasti = pokracuje && !cislo.empty();
        b.stanice = 0;
        if (b.vOblasti) {
          TVlakDne& novy = vlaky_[cislo];
          const char obrat = novy.obrat;
          const int32_t konecObratu = novy.konecObratu;
          Prisel(novy, cislo, ted, v, false);
          novy.obrat = obrat;
          novy.konecObratu = konecObratu;
        }
      }
      if (cislo.empty()) continue;
      if (!b.vOblasti && (poloha > 5000 || naKoleji[size_t(v)])) {
        // Past midnight only a timed train of the day that has not come
        // yet is watched coming: the others are the next day's.
        const auto j = vlaky_.find(cislo);
        if (dnu_ > 0 && (j == vlaky_.end() || !PrijdeDnes(j->second))) continue;
        b.vOblasti = true;
        Prisel(vlaky_[cislo], cislo, ted, v, true);
      }
      TVlakDne& vlak = vlaky_[cislo];
      if (!b.vOblasti) continue;
      // A run that stood at a station and now runs on a line has left the
      // station (a track holds a run before the run is there, once its
      // route there is set: only a run without a position yet, a set of
      // the run schedule, is placed by the track it is first seen on, and
      // stays at that station while the route onto the line and into the
      // next station is set before it moves).
      const char stanice = poloha > 5000 && poloha < 6000 && StanicniKoleje.Platny(poloha - 5000)
                               ? StanicniKoleje[poloha - 5000].Jmeno.Znak(1)
                           : poloha <= 5000 && b.stanice == 0 ? naKoleji[size_t(v)]
                                                              : char(0);
      if (stanice != 0)
        b.stanice = stanice;
      else if (poloha > 6000) {
        if (b.stanice != 0) Odjel(vlak, b.stanice, ted, sekunda);
        b.stanice = 0;
      }
      b.poloha = poloha;
      Konci(v, vlak, ted);
    }

    std::map<std::string, std::string> kde;
    std::map<std::string, int> pocty;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      SkupinyPopisku(StanicniKoleje[k].Popisek.view(), StanicniKoleje[k].Jmeno.str(), kde, pocty);
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
      if (!JeVystupniOkno(o)) SkupinyPopisku(OknaVlaku[o].Popisek.view(), OknaVlaku[o].Jmeno.str(), kde, pocty);
    for (auto& [cislo, g] : skupiny_) g.pocet = 0;
    for (const auto& [cislo, n] : pocty) {
      TSkupina& g = skupiny_[cislo];
      if (g.od < 0) {
        g.cislo = cislo;
        g.kde = kde[cislo];
        g.od = ted;
      }
      g.pocet = n;
      g.naposledy = ted;
    }
  }

  // Whether position p is a line track between two stations of the area:
  // no train leaves the area from it.
  static bool JeVnitrniTrat(int32_t p) {
    if (p <= 6000 || !TratoveKoleje.Platny(p - 6000)) return false;
    const std::string_view s = TratoveKoleje[p - 6000].Stanice.view();
    return JeStaniceOblasti(Znak(s, 1)) && JeStaniceOblasti(Znak(s, 3));
  }

  // The neighbour (its station letter) at the far end of line track
  // position p that leads out of the area; 0 for another position.
  static char Soused(int32_t p) {
    if (p <= 6000 || !TratoveKoleje.Platny(p - 6000)) return 0;
    const std::string_view s = TratoveKoleje[p - 6000].Stanice.view();
    const char a = Znak(s, 1), c = Znak(s, 3);
    return JeStaniceOblasti(a) == JeStaniceOblasti(c) ? char(0) : JeStaniceOblasti(a) ? c : a;
  }

  // Train `cislo` comes into the area at minute `ted` (run `v`): as a new
  // run (`novy`) or by a run's change of number. A number that comes while
  // its train is in the area is a second train under one number; a timed
  // train comes once a day, but for yesterday's, which the start found in
  // the area, and today's.
  // An extra comes again after it left, with its own time to leave.
  void Prisel(TVlakDne& vlak, const std::string& cislo, int32_t ted, long v, bool novy) {
    vlak.cislo = cislo;
    vlak.obrat = 0;
    if (novy) ++vlak.prichodu;
    if (vlak.prisel >= 0 && vlak.odesel < 0) {
      vlak.chyby.push_back(cislo + " came into the area at " + TextMinuty(ted) + " while it was there from " +
                           TextMinuty(vlak.prisel));
      return;
    }
    if (vlak.prisel >= 0) {
      if (vlak.casovany && !vlak.vcerejsi)
        vlak.chyby.push_back(cislo + " came into the area again at " + TextMinuty(ted) + " after it " + vlak.jak +
                             " at " + TextMinuty(vlak.odesel));
      vlak.drivejsi.push_back({vlak.prisel, vlak.odesel, vlak.odchod, vlak.jak});
      if (!vlak.casovany) vlak.odchod = -1;
    }
    // The start builds the trains that entered up to 199 minutes before
    // it, the dispatcher lets a train in up to five minutes early: a train
    // the start has whose entry lies more than half a day ahead entered
    // yesterday.
    vlak.vcerejsi =
        vlak.casovany && vlak.zeSouseda && vlak.prisel < 0 && ted == zacatek_ && vlak.vstup > zacatek_ + 12 * 60;
    vlak.prisel = ted;
    vlak.odesel = -1;
    vlak.jak.clear();
    vlak.dalsiZastavka = 0;
    if (vlak.casovany) vlak.odchod = vlak.odchodGVD - (vlak.vcerejsi ? 24 * 60 : 0);
    // A train that no timetable line of the day times (an extra, a set of
    // the run schedule without a line): its own line from now; one that
    // came by another's change of number (5119 going on as 5120 at Vidly)
    // from its line's time, the day's nearest to now (before, it had no
    // time to leave: a 5120 that a late 5119 became just before midnight
    // failed the check at midnight, and none was held to a margin).
    if (vlak.odchod < 0 && !vlak.casovany) {
      const std::string_view radek = Vlaky[v].RadekVlaku.view();
      const std::string cas = Kopiruj(radek, 7, 4);
      if (novy) {
        vlak.odchod = MinutaOdchoduBehu(radek, ted);
      } else if (JeCasHHMM(cas) && cas <= "2359") {
        int32_t od = MinutaDne(Kopiruj(cas, 1, 2) + ":" + Kopiruj(cas, 3, 2));
        while (od < ted - 12 * 60) od += 24 * 60;
        vlak.odchod = MinutaOdchoduBehu(radek, od);
      }
    }
    // The start places a train at a station it left up to 20 minutes ago:
    // it is due out from the start.
    if (ted == zacatek_ && vlak.odchod >= 0 && vlak.odchod < zacatek_) vlak.odchod = zacatek_;
  }

  // Timed train `stary` goes on as `novy` at station x: the new number
  // stands there at least until the old one's timetable has it leave.
  static void Obrat(const TVlakDne& stary, TVlakDne& novy, char x) {
    if (!stary.casovany) return;
    for (size_t i = stary.dalsiZastavka; i < stary.zastavky.size(); ++i)
      if (stary.zastavky[i].stanice == x) {
        novy.obrat = x;
        novy.konecObratu = stary.zastavky[i].odjezd - (stary.vcerejsi ? 24 * 60 : 0);
        return;
      }
  }

  // Train `vlak` left station x at minute `ted` (`sekunda`: the second,
  // counted as Minuta counts minutes): a timed train leaves every station
  // of its timetable in the area no earlier than its timetable's departure
  // there. One that stops or starts there leaves in its minute or later (it
  // stands until then); one that runs through passes within the minute
  // before its minute or later: the program runs a train that is not early
  // a little ahead of its timetable's running minutes (to 97 %, in the
  // editions 94 %, of them, and at its own speed through the station), so
  // the sample areas' through trains pass up to 40 s before their minute.
  // One that passes more than a minute early is early.
  void Odjel(TVlakDne& vlak, char x, int32_t ted, int32_t sekunda) {
    vlak.odjezdy.push_back({x, ted});
    if (vlak.obrat == x && ted < vlak.konecObratu)
      vlak.predcasne.push_back(vlak.cislo + " left " + std::string(1, x) + " at " + TextMinuty(ted) +
                           ", before the turn of the train it went on from ends at " + TextMinuty(vlak.konecObratu));
    vlak.obrat = 0;
    for (size_t i = vlak.dalsiZastavka; i < vlak.zastavky.size(); ++i) {
      const TVlakDne::TZastavka& z = vlak.zastavky[i];
      if (z.stanice != x) continue;
      vlak.dalsiZastavka = i + 1;
      const int32_t odjezd = z.odjezd - (vlak.vcerejsi ? 24 * 60 : 0);
      const bool zastavuje = z.odjezd > z.prijezd || (i == 0 && !vlak.zeSouseda);
      if (!vlak.casovany) return;
      if (zastavuje && ted < odjezd)
        vlak.predcasne.push_back(vlak.cislo + " left " + std::string(1, x) + " at " + TextMinuty(ted) +
                                 ", before its departure at " + TextMinuty(odjezd));
      if (!zastavuje && sekunda < (odjezd - 1) * 60)
        vlak.predcasne.push_back(vlak.cislo + " ran through " + std::string(1, x) + " at " + TextMinuty(ted) +
                                 ", more than a minute before its time there, " + TextMinuty(odjezd));
      return;
    }
  }

  // A train standing on a track of its destination (column 18) in the
  // area has ended where its timetable ends it.
  static void Konci(long v, TVlakDne& vlak, int32_t ted) {
    if (vlak.odesel >= 0) return;
    const char cil = Vlaky[v].RadekVlaku.Znak(18);
    const int32_t p = Vlaky[v].Poloha;
    if (!JeStaniceOblasti(cil) || p <= 5000 || p >= 6000 || !StanicniKoleje.Platny(p - 5000)) return;
    const TStanicniKolej& k = StanicniKoleje[p - 5000];
    if (k.Jmeno.Znak(1) != cil || k.Vlak != v) return;
    vlak.odesel = ted;
    vlak.jak = "končí na " + k.Jmeno.str();
  }

  // --- The checks ---

  // Every train of the day's timetable that the part of the day played
  // runs: each timed train whose timetable brings it into the area from the
  // start on, or that stood or ran in the area at the start; and every
  // other train that came (the extras). Each left the area, or ended or
  // went on under another number, within `okraj` minutes of the time its
  // timetable has it do so, an extra within `okrajMimoradneho` of the time
  // its own line has it out from when it came (the signalman lets the
  // timed trains go first), each time it came; none vanished on a track or
  // a line of the area. A timed train came once (yesterday's train at the
  // start aside), and no number came while its train was in the area; with
  // `overOdjezdy`, a timed train left no station of the area before its
  // time there (see Odjel), nor a station where it went on from another
  // train before that train's time there. A train due in more than its
  // margin before the end came; one due out within its margin of the end
  // may still be in the area (a day played to midnight plays on past it
  // with DohrajPresPulnoc, until no train is within its margin).
  void OverVlaky(int32_t okraj = kOkraj, int32_t okrajMimoradneho = kOkrajMimoradneho) {
    for (const std::string& c : ChybyVlaku(okraj, okrajMimoradneho)) ADD_FAILURE() << c;
  }

  // What OverVlaky fails, one text for each fault.
  std::vector<std::string> ChybyVlaku(int32_t okraj = kOkraj, int32_t okrajMimoradneho = kOkrajMimoradneho) const {
    const int32_t konec = Minuta();
    std::vector<std::string> chyby;
    for (const auto& [cislo, v] : vlaky_) {
      chyby.insert(chyby.end(), v.chyby.begin(), v.chyby.end());
      if (overOdjezdy) chyby.insert(chyby.end(), v.predcasne.begin(), v.predcasne.end());
      const int32_t o = v.casovany ? okraj : okrajMimoradneho;
      for (const TVlakDne::TPrichod& p : v.drivejsi)
        OverPrichod(chyby, cislo, p.prisel, p.odesel, p.odchod, p.jak, o, konec);
      if (PrijdeDnes(v) && v.vstup + o < konec)
        chyby.push_back(cislo + " (due in at " + TextMinuty(v.vstup) + ") never came into the area");
      if (v.prisel >= 0) OverPrichod(chyby, cislo, v.prisel, v.odesel, v.odchod, v.jak, o, konec);
    }
    return chyby;
  }

  // One coming of train `cislo`, from minute `prisel` (left at `odesel`,
  // -1 not yet, as `jak` says), due out at `odchod` (-1 not known) within
  // `okraj`, at the play's end `konec`: its fault, if any, onto `chyby`.
  static void OverPrichod(std::vector<std::string>& chyby, const std::string& cislo, int32_t prisel,
                          int32_t odesel, int32_t odchod, const std::string& jak, int32_t okraj, int32_t konec) {
    if (jak.rfind("zmizel", 0) == 0) {
      chyby.push_back(cislo + " " + jak + " at " + TextMinuty(odesel) +
                      " without leaving the area or reaching its end");
      return;
    }
    if (odchod < 0) return;
    if (odesel < 0 && odchod + okraj < konec)
      chyby.push_back(cislo + " (in the area from " + TextMinuty(prisel) + ", due out at " + TextMinuty(odchod) +
                      ") is still in the area at " + TextMinuty(konec));
    else if (odesel > odchod + okraj)
      chyby.push_back(cislo + " " + jak + " at " + TextMinuty(odesel) + ", due out at " + TextMinuty(odchod) +
                      " (margin " + std::to_string(okraj) + " min)");
  }

  // Every engine and set that stood in a label for a train (a group "*="
  // of the start situation, of the run schedule or left by a train that
  // turned) was taken by midnight, but for those the area keeps by design
  // (`pevne`: the five characters of their groups).
  void OverSkupiny(const std::set<std::string>& pevne = {}) {
    for (const auto& [cislo, g] : skupiny_)
      if (g.pocet > 0 && !pevne.count(cislo))
        ADD_FAILURE() << "\"*=" << cislo << "\" (in " << g.kde << " from " << TextMinuty(g.od)
                      << ") is still in the area at midnight";
  }

  // At midnight no station track or window holds a train, an engine or a
  // set that is not the area's by design (`pevne`: element name and its
  // label as the area keeps it), but for a train still under way by its
  // timetable.
  void OverKoleje(const std::map<std::string, std::string>& pevne = {}) {
    const int32_t ted = Ted();
    // A train's '@' alone, of a train still due in the area, or the area's
    // own label.
    auto povolen = [&](const std::string& jmeno, const std::string& popisek, long vlak) {
      const auto p = pevne.find(jmeno);
      if (p != pevne.end() && p->second == popisek) return true;
      const auto v = vlaky_.find(CisloBehu(vlak));
      return popisek == "@" && v != vlaky_.end() &&
             v->second.odchod + (v->second.casovany ? kOkraj : kOkrajMimoradneho) > ted;
    };
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      const TStanicniKolej& k = StanicniKoleje[i];
      if (k.Vlak == 0 && k.Popisek.empty()) continue;
      if (!povolen(k.Jmeno.str(), k.Popisek.str(), PlatnyVlak(k.Vlak)))
        ADD_FAILURE() << k.Jmeno.str() << " holds \"" << k.Popisek.str() << "\" "
                      << (PlatnyVlak(k.Vlak) ? Kopiruj(Vlaky[k.Vlak].RadekVlaku.view(), 1, 43) : std::string())
                      << " at midnight";
    }
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o) {
      const TOknoVlaku& w = OknaVlaku[o];
      if (w.Popisek.empty() || JeVystupniOkno(o)) continue;
      if (!povolen(w.Jmeno.str(), w.Popisek.str(), 0))
        ADD_FAILURE() << w.Jmeno.str() << " holds \"" << w.Popisek.str() << "\" at midnight";
    }
  }

  // The diary's lines that took points ("(-n b.)").
  std::vector<std::string> Srazky() const {
    std::vector<std::string> srazky;
    std::string radek, slozka = AdresarDat;
    for (char& c : slozka)
      if (c == '\\') c = '/';
    const std::string denik = ObsahSouboru(adresar_.Cesta() / (slozka + "denik.txt"));
    for (size_t i = 0; i < denik.size();) {
      size_t konec = denik.find('\n', i);
      if (konec == std::string::npos) konec = denik.size();
      radek = denik.substr(i, konec - i);
      if (!radek.empty() && radek.back() == '\r') radek.pop_back();
      if (radek.find("(-") != std::string::npos && radek.find(" b.)") != std::string::npos) srazky.push_back(radek);
      i = konec + 1;
    }
    return srazky;
  }

  // No diary line took points: each that did fails, with the train it
  // names, the time and the line.
  void OverSrazky() const {
    for (const std::string& r : Srazky()) {
      const size_t vl = r.find("VL.");
      std::string cislo;
      for (size_t i = vl == std::string::npos ? r.size() : vl + 3; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i)
        cislo += r[i];
      ADD_FAILURE() << (cislo.empty() ? std::string("no train named") : cislo) << " lost points at "
                    << Kopiruj(r, 1, 8) << ": " << r;
    }
  }

  // What a failing test prints: the day's trains, the tasks done, the
  // routes set and the station tracks and windows now.
  std::string Prubeh() const {
    std::string s;
    s += "the trains (came, due out, left):\n";
    for (const auto& [cislo, v] : vlaky_)
      if (v.prisel >= 0 || v.vstup >= zacatek_)
        s += "  " + cislo + " " + (v.prisel >= 0 ? TextMinuty(v.prisel) : "-----") + " " +
             (v.odchod >= 0 ? TextMinuty(v.odchod) : "-----") + " " +
             (v.odesel >= 0 ? TextMinuty(v.odesel) + " " + v.jak : "") + "\n";
    if (!overOdjezdy)
      for (const auto& [cislo, v] : vlaky_)
        for (const std::string& c : v.predcasne) s += "  (not held) " + c + "\n";
    s += "the tasks done:\n";
    for (const std::string& r : log_) s += "  " + r + "\n";
    s += "the routes set:\n";
    for (const std::string& c : signalista.d.cesty) s += "  " + c + "\n";
    s += "the station tracks and windows now:\n";
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      const TStanicniKolej& k = StanicniKoleje[i];
      s += "  " + k.Jmeno.str() + " \"" + k.Popisek.str() + "\" " +
           (PlatnyVlak(k.Vlak) ? Kopiruj(Vlaky[k.Vlak].RadekVlaku.view(), 1, 43) : std::string()) + "\n";
    }
    for (long o = 1; o <= OknaVlaku.Pocet(); ++o)
      if (!OknaVlaku[o].Jmeno.empty())
        s += "  " + OknaVlaku[o].Jmeno.str() + " \"" + OknaVlaku[o].Popisek.str() + "\"\n";
    s += "the points lost:\n";
    for (const std::string& r : Srazky()) s += "  " + r + "\n";
    return s;
  }

  // The area's own tasks, each asked once a real second after the routes.
  std::vector<std::function<void()>> ulohy;
  // Whether OverVlaky holds the timed trains to their departures: an area
  // turns it on once its timetable and its runs agree on them (a train that
  // goes on under another number leaves by the time of the line it arrived
  // by, a station written twice in a row is one stop).
  bool overOdjezdy = false;
  Signalista signalista;

  std::map<std::string, TVlakDne> vlaky_;
  std::map<std::string, TSkupina> skupiny_;
  std::vector<std::string> log_;
  int32_t zacatek_ = 0;
  // Midnights passed since the start.
  int32_t dnu_ = 0;
  TPripadDne pripad_;
  DocasnyAdresar adresar_;

 private:
  struct TSlot {
    std::string cislo;
    int32_t poloha = 0;
    bool vOblasti = false;  // the run has stood or run in the area
    char stanice = 0;       // the station it stands at, 0 under way
  };
  std::vector<TSlot> sloty_;
};

}  // namespace celyden
