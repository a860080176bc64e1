// The start that each program builds at every minute of the day its
// settings panel offers (telvo9: its even hours at minute 0), as a user
// gets it: the program started once with its seed, then for each minute the
// panel given the time and the day, Start, and "Nový start" for the next
// minute. Each start is looked at before its first tick:
// - every timed train that the timetable has in the area from the start
//   time on (a train coming from a neighbour from its entry until it leaves
//   the area, under the number it goes on with too; a train formed in the
//   area until it leaves) is placed on a station track or a line, offered or
//   queued at a consent box, or still to come: its entry of the day's list
//   not yet passed by the dispatch pointer (it enters then), or the
//   run-schedule record that forms it not yet passed;
// - every run that the start builds has its own line of the day (number,
//   time, end), and a placed train that turns takes the line of its new
//   number for the day of the turn, when it turns on time and when late;
// - no extra stands on a track that a run-schedule record fills within the
//   hour, nor on a track without which the free tracks of a station would
//   not give each timed train that comes there within 15 minutes (or is
//   placed on its way there) a track of its own;
// - every set or engine whose run-schedule record lies behind the start
//   stands, while its train has not yet left the record's station;
// - every timed train placed on a station track from which its line goes
//   on is ready to leave it, not left as a set for a later train or record
//   to take over.
// Nothing is played, so every minute costs only its start.
//
// Every minute is started with two seeds. The kinds of day that the area's
// data tells apart are taken in turn by the minute (the second seed a few
// kinds on from the first), so that each kind starts all over the day;
// telvo9, with its twelve start hours, starts every kind at every hour.
// telvo3n's data are telvo3u's but for the area's code: when a check of the
// files finds them so, a start of one is a start of the other, and telvo3n
// takes the second seed where telvo3u takes the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/hledani.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/stav.h"
#include "movement/prijezd.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/cely_den.h"
#include "tests/obsah_souboru.h"
#include "tests/rozlozeni_programu.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

using celyden::CisloBehu;
using celyden::JeStaniceOblasti;
using celyden::TextMinuty;

constexpr int32_t kDen = 24 * 60;
// How long before a run-schedule record the start keeps its track free of
// extras, and within how many minutes of the start a timed train due at a
// station keeps a track of its own there.
constexpr int32_t kPredZaznamem = 60, kPredVlakem = 15;
// The two seeds of every start minute.
constexpr const char* kSemena[] = {"7", "3"};

// A stretch of start minutes of one program with one seed: a ctest case of
// its own.
struct TUsekStartu {
  const ProfilSestaveni* program;
  int od, az;  // the first and the last start, minutes of the day
  int krok;    // minutes between starts
  int semeno;  // index into kSemena
  bool kazdyDen;  // every kind of day at every start, not one in turn
};

// Minutes from minute `od` to minute `m` of the day, folded into
// -719..720 as the timetable counts them.
int32_t Za(int32_t od, int32_t m) {
  const int32_t d = ((m - od) % kDen + kDen) % kDen;
  return d > 720 ? d - kDen : d;
}

// Weekday `den` (1 Monday .. 7 Sunday) moved by `o` days.
uint8_t PosunDen(int den, int32_t o) { return uint8_t(((den - 1 + o) % 7 + 7) % 7 + 1); }

// The minute of the day of a time HHMM.
int32_t MinutaHHMM(std::string_view cas) {
  return int32_t(CtiCislo(Kopiruj(cas, 1, 2)) * 60 + CtiCislo(Kopiruj(cas, 3, 2)));
}

// A stop of a train by its line: the station and the minutes of its arrival
// and departure, counted from the minute its line's time has.
struct TZastaveni {
  char stanice;
  int32_t prijezd, odjezd;
};

// The stops of a line (columns 1-143, stops in groups of five) or of a run's
// compact line (groups of three bytes), from minute `t`; a station written
// twice in a row is one long stop.
std::vector<TZastaveni> Zastaveni(std::string_view radek, bool kompaktni, int32_t t) {
  std::vector<TZastaveni> z;
  const long skupina = kompaktni ? 3 : 5;
  for (long p = 44; p + skupina - 1 <= long(radek.size()); p += skupina) {
    const char c = VelkePismeno(Znak(radek, p));
    if (c < 'A' || c > 'Z') break;
    const int32_t jizda = kompaktni ? uint8_t(Znak(radek, p + 1)) : int32_t(CtiCislo(Kopiruj(radek, p + 1, 2)));
    const int32_t pobyt = kompaktni ? uint8_t(Znak(radek, p + 2)) : int32_t(CtiCislo(Kopiruj(radek, p + 3, 2)));
    t += jizda;
    if (!z.empty() && z.back().stanice == c)
      z.back().odjezd = t + pobyt;
    else
      z.push_back({c, t, t + pobyt});
    t += pobyt;
  }
  return z;
}

// The minute of the day the timetable line (its columns 1-143) has its
// train leave the last station of the area it stops at or runs through,
// whatever number it then runs under; -1 when it has none.
int32_t MinutaOdchoduZOblasti(const std::string& radek, int32_t zacatek) {
  int32_t odchod = -1;
  for (const TZastaveni& z : Zastaveni(radek, false, zacatek))
    if (JeStaniceOblasti(z.stanice)) odchod = z.odjezd;
  return odchod;
}

// A train the start is to account for.
struct TOcekavany {
  std::string cislo, navazne;  // its number and the number it goes on with ("" none)
  int32_t vstup = 0, odchod = -1;
  long zDne = -1;    // its entry of the day's list, -1 for a train formed in the area
  bool zeSouseda = false;
};

// Whether the program folders of telvo3n and telvo3u hold the same data but
// for the area's code and the program's name: every file that a program
// reads (all but OBJEKTY.txt, the user's text) in both, equal once "3N" and
// "telvo3n" read "3U" and "telvo3u". The two builds differ then only in
// their texts, the option "jen2tu" and the interval of the neighbours'
// extras, none of which a start reads.
bool StejnaDataTelvo3() {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(SIM_SOURCE_DIR) / "data";
  const auto nahrad = [](std::string t, const std::string& co, const std::string& cim) {
    for (size_t i = t.find(co); i != std::string::npos; i = t.find(co, i + cim.size())) t.replace(i, co.size(), cim);
    return t;
  };
  size_t souboru = 0;
  for (const auto& e : fs::directory_iterator(data / "telvo3n")) {
    const std::string jmeno = e.path().filename().string();
    if (jmeno == "OBJEKTY.txt") continue;
    ++souboru;
    const fs::path druhy = data / "telvo3u" / nahrad(jmeno, "3N", "3U");
    if (!fs::exists(druhy) ||
        nahrad(nahrad(ObsahSouboru(e.path()), "3N", "3U"), "telvo3n", "telvo3u") != ObsahSouboru(druhy))
      return false;
  }
  size_t druhych = 0;
  for (const auto& e : fs::directory_iterator(data / "telvo3u")) druhych += e.path().filename() != "OBJEKTY.txt";
  return souboru == druhych && souboru > 0;
}

class StartKazdouMinutu : public ::testing::TestWithParam<TUsekStartu>, protected behedice::BehEdice {
 protected:
  void TearDown() override { Ukonci(); }

  // The timed trains of the day that the start is to account for: the
  // day's list (entries that run today) and the lines formed in the area
  // whose day code runs today, but for those that go on from a train of
  // the list.
  static std::vector<TOcekavany> Ocekavane() {
    std::vector<TOcekavany> vlaky;
    std::map<std::string, std::string> vlastni;  // the lines formed in the area, by number
    std::set<std::string> navazne;
    std::string radek;
    for (long r = 0; CtiRadekGVD(r, radek); ++r) {
      if (Znak(radek, 5) < '0' || Znak(radek, 5) > '9' || Kopiruj(radek, 7, 4) == "9999") continue;
      const bool zeSouseda = Znak(radek, 16) >= 'A' && Znak(radek, 16) <= 'Z';
      if (zeSouseda && JeStaniceOblasti(Znak(radek, 17)) && Znak(radek, 43) != ' ')
        navazne.insert(OrizniMezery(Kopiruj(radek, 39, 5)));
      if (!zeSouseda && JedeKodVDen(Nastaveni[NastDen], Znak(radek, 19), 0))
        vlastni[OrizniMezery(Kopiruj(radek, 1, 5))] = radek;
    }
    for (long i = 0; i < PocetVlakuDne; ++i) {
      if (VlakyDne[i].JedeDnes != 1) continue;
      CtiRadekGVD(VlakyDne[i].Zaznam, radek);
      if (Kopiruj(radek, 7, 4) == "9999") continue;
      TOcekavany v;
      v.cislo = OrizniMezery(Kopiruj(radek, 1, 5));
      v.zDne = i;
      v.zeSouseda = true;
      v.vstup = MinutaHHMM(VlakyDne[i].Cas.view());
      v.odchod = MinutaOdchoduZOblasti(radek, v.vstup);
      if (JeStaniceOblasti(Znak(radek, 17)) && Znak(radek, 43) != ' ') {
        v.navazne = OrizniMezery(Kopiruj(radek, 39, 5));
        const auto n = vlastni.find(v.navazne);
        if (n != vlastni.end()) {
          const int32_t vstup = MinutaHHMM(Kopiruj(n->second, 7, 4));
          v.odchod = std::max(v.odchod, MinutaOdchoduZOblasti(n->second, vstup) + (vstup < v.vstup ? kDen : 0));
        }
      }
      vlaky.push_back(v);
    }
    for (const auto& [cislo, r] : vlastni) {
      if (navazne.count(cislo)) continue;
      TOcekavany v;
      v.cislo = cislo;
      v.vstup = MinutaHHMM(Kopiruj(r, 7, 4));
      v.odchod = MinutaOdchoduZOblasti(r, v.vstup);
      vlaky.push_back(v);
    }
    return vlaky;
  }

  // Whether a run of number `cislo` stands on a station track (as a train,
  // or as a shunting unit "#=" and its run, as the run schedule makes a
  // set); with `jenKoleje` false also whether it runs on a line, or the
  // train is offered or queued at a consent box.
  static bool JeVOblasti(const std::string& cislo, bool jenKoleje = false) {
    if (cislo.empty()) return false;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      if (CisloBehu(StanicniKoleje[k].Vlak) == cislo) return true;
      const std::string popisek = StanicniKoleje[k].Popisek.str();
      for (size_t i = popisek.find("#="); i != std::string::npos; i = popisek.find("#=", i + 2))
        if (CisloBehu(CtiCislo(Kopiruj(popisek, long(i) + 3, 5))) == cislo) return true;
    }
    if (jenKoleje) return false;
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t)
      for (int i = 0; i < std::min<int>(TratoveKoleje[t].PocetVlaku, 10); ++i)
        if (CisloBehu(TratoveKoleje[t].SlotyVlaku[i]) == cislo) return true;
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
      for (const auto& nabidka : Souhlasy[b].Nabidky)
        if (OrizniMezery(Kopiruj(nabidka.view(), 1, 5)) == cislo) return true;
      for (int32_t f : Souhlasy[b].Fronta)
        if (f >= 0 && f < PocetVlakuDne && std::to_string(VlakyDne[f].Cislo) == cislo) return true;
    }
    return false;
  }

  // Whether the train is still to come today after a start at minute
  // `start`: its entry of the day's list lies at or after the dispatch
  // pointer and is due from a minute before the start on, or a run-schedule
  // record that forms it (one with a station track) lies at or after the
  // schedule's pointer, runs today and has its minute from the start on
  // (each record is carried out in its minute).
  static bool Prijde(const TOcekavany& v, int32_t start) {
    if (v.zDne >= 0) return v.zDne >= UkazatelVypousteni && v.vstup >= start - 1;
    for (long j = UkazatelHDKV; j >= 1 && j <= PocetZaznamuHDKV; ++j) {
      const TZaznamHDKV& z = ZaznamyHDKV[j];
      if (z.Kolej != 0 && OrizniMezery(z.Vlak.str()) == v.cislo && JedeKodVDen(Nastaveni[NastDen], z.Den, 0) &&
          MinutaHHMM(z.Cas.view()) >= start)
        return true;
    }
    return false;
  }

  // Where the failures of a start say what it was.
  std::string Popis(int32_t start) const {
    return std::string(GetParam().program->program) + " (seed " + kSemena[GetParam().semeno] + ") started at " +
           TextMinuty(start) + " on day " + std::to_string(int(Nastaveni[NastDen]));
  }

  // The start now, at minute `start`: every train due in the area from
  // then on is accounted for.
  void OverPritomnost(int32_t start) {
    for (const TOcekavany& v : Ocekavane()) {
      // A train due out at the start minute itself may have just gone.
      const bool dnes = v.odchod > start, vcera = v.zeSouseda && v.odchod - kDen > start;
      if (!dnes && !vcera) continue;
      if (JeVOblasti(v.cislo) || JeVOblasti(v.navazne) || (dnes && Prijde(v, start))) continue;
      ADD_FAILURE() << Popis(start) << ": " << v.cislo
                    << (v.navazne.empty() ? "" : " (going on as " + v.navazne + ")") << ", due in at "
                    << TextMinuty(v.vstup) << " and out at " << TextMinuty(v.odchod)
                    << ", is neither placed, offered nor still to come";
    }
  }

  // The lines of number `cislo` that run on the day of a start at minute
  // `start` (day `den`), as time and end (columns 7-10 and 18): its entries
  // of the day's list that run today; its lines that start in the area and
  // run on the day on which their time lies nearest `start` (at most twelve
  // hours away); and, when there is neither, the lines of the day's list
  // that go on under that number, whose run keeps their time and end.
  static std::set<std::string> VlastniRadky(const std::string& cislo, int32_t start, int den) {
    std::set<std::string> radky;
    std::string radek;
    for (long i = 0; i < PocetVlakuDne; ++i)
      if (VlakyDne[i].JedeDnes == 1 && std::to_string(VlakyDne[i].Cislo) == cislo &&
          CtiRadekGVD(VlakyDne[i].Zaznam, radek))
        radky.insert(Kopiruj(radek, 7, 4) + Znak(radek, 18));
    for (long r = PrvniNecasovanyRadek; CtiRadekGVD(r, radek); ++r) {
      if (OrizniMezery(Kopiruj(radek, 1, 5)) != cislo || Znak(radek, 16) != ' ' || Kopiruj(radek, 7, 4) == "9999")
        continue;
      const int32_t t = MinutaHHMM(Kopiruj(radek, 7, 4)), za = Za(start, t);
      const int32_t posun = (start + za < 0) ? -1 : (start + za >= kDen ? 1 : 0);
      if (JedeKodVDen(PosunDen(den, posun), Znak(radek, 19), 0)) radky.insert(Kopiruj(radek, 7, 4) + Znak(radek, 18));
    }
    if (!radky.empty()) return radky;
    for (long i = 0; i < PocetVlakuDne; ++i)
      if (VlakyDne[i].JedeDnes == 1 && CtiRadekGVD(VlakyDne[i].Zaznam, radek) &&
          OrizniMezery(Kopiruj(radek, 39, 5)) == cislo)
        radky.insert(Kopiruj(radek, 7, 4) + Znak(radek, 18));
    return radky;
  }

  // The line that the program gives train `cislo` (five characters) when a
  // train turns into it at minute `kdy` (counted from the start day's
  // midnight): asked as the turn asks, with the clock and the day of that
  // minute, and everything the question moves put back.
  static std::string RadekPriObratu(const std::string& cislo, int32_t kdy, int den) {
    const std::string hhmm = CasHHMM, text = CasText, poznamka = PoznamkaRadku;
    const uint8_t dnes = Nastaveni[NastDen];
    const uint32_t seed = RandSeed;
    const int32_t posun = kdy < 0 ? -1 : kdy / kDen;
    Nastaveni[NastDen] = PosunDen(den, posun);
    CasHHMM = Kopiruj(TextMinuty(kdy), 1, 2) + Kopiruj(TextMinuty(kdy), 4, 2);
    CasText = TextMinuty(kdy) + ":00";
    const std::string radek = NajdiRadekVlakuBezVstupu(cislo);
    CasHHMM = hhmm;
    CasText = text;
    PoznamkaRadku = poznamka;
    Nastaveni[NastDen] = dnes;
    RandSeed = seed;
    return radek;
  }

  // Every run that the start built with a timed line has its own line of
  // the day; a placed train that turns in the area into another number
  // takes that number's own line for the day of the turn, on time or half
  // an hour late.
  void OverRadky(int32_t start) {
    const int den = Nastaveni[NastDen];
    for (long q = 1; q <= PocetZaznamuVlaku(); ++q) {
      const std::string cislo = CisloBehu(q);
      const std::string radek = PlatnyVlak(q) ? Vlaky[q].RadekVlaku.str() : "";
      if (cislo.empty() || !JeCasHHMM(Kopiruj(radek, 7, 4)) || Kopiruj(radek, 7, 4) == "9999") continue;
      const std::set<std::string> vlastni = VlastniRadky(cislo, start, den);
      if (!vlastni.count(Kopiruj(radek, 7, 4) + Znak(radek, 18)))
        ADD_FAILURE() << Popis(start) << ": the run of " << cislo << " has the line \"" << Kopiruj(radek, 1, 43)
                      << "\" (time " << Kopiruj(radek, 7, 4) << ", end " << Znak(radek, 18)
                      << "), not its own line of the day";
      const std::string navazne = OrizniMezery(Kopiruj(radek, 39, 5));
      const char obrat = Znak(radek, 17);
      if (navazne.empty() || !JeStaniceOblasti(obrat)) continue;
      // The turn at the station of column 17, by the run's line from its
      // time nearest the start.
      const int32_t t = start + Za(start, MinutaHHMM(Kopiruj(radek, 7, 4)));
      int32_t prijezd = -kDen;
      for (const TZastaveni& z : Zastaveni(radek, true, t))
        if (z.stanice == obrat) prijezd = z.prijezd;
      if (prijezd < start - 60) continue;
      for (int32_t pozde : {0, 30}) {
        const int32_t kdy = std::max(prijezd, start) + pozde;
        const std::string novy = RadekPriObratu(DoplnZleva(navazne, ' ', 5), kdy, den);
        std::set<std::string> ocekavane;
        std::string r;
        for (long z = PrvniNecasovanyRadek; CtiRadekGVD(z, r); ++z) {
          if (OrizniMezery(Kopiruj(r, 1, 5)) != navazne || Znak(r, 16) != ' ') continue;
          // The line of the day on which its time lies nearest the turn's.
          const int32_t m = MinutaHHMM(Kopiruj(r, 7, 4));
          const int32_t blizko = kdy + Za(((kdy % kDen) + kDen) % kDen, m);
          const int32_t posun = blizko < 0 ? -1 : blizko / kDen;
          if (JedeKodVDen(PosunDen(den, posun), Znak(r, 19), 0)) ocekavane.insert(Kopiruj(r, 7, 4) + Znak(r, 18));
        }
        const bool dobre = ocekavane.empty() ? novy.empty() : ocekavane.count(Kopiruj(novy, 7, 4) + Znak(novy, 18)) > 0;
        if (!dobre)
          ADD_FAILURE() << Popis(start) << ": " << cislo << " turning into " << navazne << " at "
                        << TextMinuty(kdy) << (kdy >= kDen ? " (the next day)" : "") << " gets the line \""
                        << Kopiruj(novy, 1, 43) << "\", not " << navazne << "'s own line of that day";
      }
    }
  }

  // The station track that run-schedule record z fills: its own for a set,
  // the one beside its signal for an engine; 0 when none.
  static long KolejZaznamu(const TZaznamHDKV& z) {
    if (z.Kolej != 0) return z.Kolej;
    uint16_t druh = 0, index = 0;
    RozlozKod(NajdiSouseda1(z.Prvek), druh, index);
    return druh == 5 ? long(index) : 0;
  }

  // Whether record z runs on day `den`: by its day code, or for a train on
  // demand that the day's list has drawn to run.
  static bool JedeZaznam(const TZaznamHDKV& z, int den) {
    std::string radek;
    for (long i = 0; i < PocetVlakuDne; ++i)
      if (std::to_string(VlakyDne[i].Cislo) == OrizniMezery(z.Vlak.str()) && VlakyDne[i].JedeDnes == 1 &&
          CtiRadekGVD(VlakyDne[i].Zaznam, radek) && Znak(radek, 19) == 'P')
        return true;
    return JedeKodVDen(uint8_t(den), z.Den, 0);
  }

  static bool JeKolejVolna(long k) {
    const uint16_t u = DejPrvekKoleje(k);
    return StanicniKoleje[k].Vlak == 0 && StanicniKoleje[k].Popisek.empty() && u != 0 && KolejoveDily.Platny(u) &&
           KolejoveDily[u].Barva == 8 && !(KolejoveDily[u].Priznaky & 0x0800);
  }

  // A timed train coming to a station soon: its line, the minute it is due
  // and whether it stops there.
  struct TPrichozi {
    std::string cislo, radek;
    char odkud;  // the station it comes from (its entry neighbour before its first stop)
    bool zastavi;
    // The station's tracks whose timed trains are due out before it is due
    // in (none while it is on its way): they close no platform to it.
    std::vector<long> odjely = {};
  };

  // The tracks of station s whose timed trains are due out of s before
  // minute `prijezd` by their lines.
  static std::vector<long> Odjely(char s, int32_t prijezd, int32_t start) {
    std::vector<long> odjely;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long q = PlatnyVlak(StanicniKoleje[k].Vlak);
      if (StanicniKoleje[k].Jmeno.Znak(1) != s || q == 0) continue;
      const std::string radek = Vlaky[q].RadekVlaku.str();
      if (!JeCasHHMM(Kopiruj(radek, 7, 4)) || Kopiruj(radek, 7, 4) == "9999") continue;
      for (const TZastaveni& z : Zastaveni(radek, true, start + Za(start, MinutaHHMM(Kopiruj(radek, 7, 4)))))
        if (z.stanice == s) {
          if (z.odjezd < prijezd) odjely.push_back(k);
          break;
        }
    }
    return odjely;
  }

  // The timed trains that come to station s soon after the start: a train
  // that the start placed on a line toward s or at another station that it
  // leaves toward s within kPredVlakem minutes, and a train of the day's
  // list not placed that is due at s within kPredVlakem minutes.
  std::vector<TPrichozi> Prichozi(char s, int32_t start) const {
    std::vector<TPrichozi> prichozi;
    std::set<std::string> umistene;
    for (long q = 1; q <= PocetZaznamuVlaku(); ++q) {
      const std::string cislo = CisloBehu(q);
      if (cislo.empty()) continue;
      umistene.insert(cislo);
      // The number it goes on with, when it has one (a blank one matched
      // every train of the list without one, and no train still to come
      // was counted).
      const std::string dale = OrizniMezery(Kopiruj(Vlaky[q].RadekVlaku.view(), 39, 5));
      if (!dale.empty()) umistene.insert(dale);
      const std::string radek = Vlaky[q].RadekVlaku.str();
      if (!JeCasHHMM(Kopiruj(radek, 7, 4)) || Kopiruj(radek, 7, 4) == "9999") continue;
      const int32_t poloha = Vlaky[q].Poloha;
      char kde = 0;
      if (poloha > 5000 && poloha < 6000 && StanicniKoleje.Platny(poloha - 5000))
        kde = StanicniKoleje[poloha - 5000].Jmeno.Znak(1);
      else if (poloha > 6000 && TratoveKoleje.Platny(poloha - 6000))
        kde = Znak(TratoveKoleje[poloha - 6000].Stanice.view(), Znak(radek, 23) == 'L' ? 3 : 1);
      if (kde == 0 || kde == s) continue;
      const std::vector<TZastaveni> z = Zastaveni(radek, true, start + Za(start, MinutaHHMM(Kopiruj(radek, 7, 4))));
      for (size_t i = 0; i + 1 < z.size(); ++i) {
        if (z[i].stanice != kde || z[i + 1].stanice != s) continue;
        if (poloha < 6000 && z[i].odjezd - start > kPredVlakem) break;
        prichozi.push_back({cislo, radek, kde,
                            z[i + 1].odjezd > z[i + 1].prijezd || Znak(radek, 17) == s || Znak(radek, 18) == s,
                            poloha < 6000 ? Odjely(s, z[i + 1].prijezd, start) : std::vector<long>{}});
        break;
      }
    }
    std::string radek;
    for (long i = 0; i < PocetVlakuDne; ++i) {
      if (VlakyDne[i].JedeDnes != 1 || !CtiRadekGVD(VlakyDne[i].Zaznam, radek)) continue;
      const std::string cislo = std::to_string(VlakyDne[i].Cislo);
      if (umistene.count(cislo) || umistene.count(OrizniMezery(Kopiruj(radek, 39, 5))) ||
          Kopiruj(radek, 7, 4) == "9999")
        continue;
      const int32_t vstup = start + Za(start, MinutaHHMM(VlakyDne[i].Cas.view()));
      char odkud = Znak(radek, 16);
      for (const TZastaveni& z : Zastaveni(radek, false, vstup)) {
        if (z.stanice == s && z.prijezd >= start && z.prijezd - start <= kPredVlakem)
          prichozi.push_back({cislo, radek, odkud,
                              z.odjezd > z.prijezd || Znak(radek, 17) == s || Znak(radek, 18) == s,
                              Odjely(s, z.prijezd, start)});
        odkud = z.stanice;
      }
    }
    return prichozi;
  }

  // Whether station track k may take the coming train: a track for trains
  // of its station that serves the train's end, that it fits when it stops,
  // with a platform when it is a passenger train that stops (on one
  // without, it loses points), and that a train route reaches from the
  // entry signal at the end of a line on which it may come (from the
  // station it comes from, or from any station when none of the area's
  // lines runs from there).
  static bool MuzeVjet(const TPrichozi& p, long k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const uint16_t u = DejPrvekKoleje(k);
    if (!TestujPriznakKoleje(k) || u == 0 || !KolejoveDily.Platny(u) || (KolejoveDily[u].PriznakyDilu & 0x02))
      return false;
    const char cil = Znak(p.radek, 17) != ' ' ? Znak(p.radek, 17) : Znak(p.radek, 18);
    if (kolej.Text1.view().find(cil) == std::string_view::npos ||
        (p.zastavi && CtiCislo(Kopiruj(p.radek, 25, 2)) > KolejoveDily[u].Delka))
      return false;
    if (p.zastavi && Znak(p.radek, 30) == 'T' && KolejBezNastupiste(k)) return false;
    const char s = kolej.Jmeno.Znak(1), smer = Znak(p.radek, 23);
    const size_t z = smer == 'S' ? 1 : 3, k2 = smer == 'S' ? 3 : 1;
    bool odkudMaTrat = false;
    for (const TTratovaKolej& t : TratoveKoleje)
      odkudMaTrat = odkudMaTrat || Znak(t.Stanice.view(), 1) == p.odkud || Znak(t.Stanice.view(), 3) == p.odkud;
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const std::string_view konce = TratoveKoleje[t].Stanice.view();
      if ((odkudMaTrat && Znak(konce, long(z)) != p.odkud) || Znak(konce, long(k2)) != s || !PovolujeTratSmer(t, smer))
        continue;
      const TTratovaKolej& trat = TratoveKoleje[NajdiTratovouKolej(t)];
      const uint16_t vjezd = smer == 'S' ? trat.Sousede[3] : trat.Sousede[0];
      const uint16_t konec = smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0];
      if (DruhKodu(vjezd) != 1 || konec == 0) continue;
      if (NajdeCestu(vjezd, NajdiSouseda2(konec))) return true;
    }
    return false;
  }

  // How many of the coming trains the tracks give a track each, where
  // boarding lets them in past the trains that stand now but for those due
  // out before they come (the platform check of the routes), and none takes a track that the run schedule
  // fills soon for another train (`plni`: the train by track), which the
  // area's texts tell a user to keep free.
  static size_t SKolejemi(const std::vector<TPrichozi>& prichozi, const std::vector<long>& koleje,
                          const std::map<long, std::string>& plni) {
    std::vector<long> obsazena(koleje.size(), -1);
    std::vector<char> videno;
    const std::function<bool(size_t)> umisti = [&](size_t v) {
      for (size_t j = 0; j < koleje.size(); ++j) {
        if (videno[j] || !MuzeVjet(prichozi[v], koleje[j])) continue;
        const TPrichozi& p = prichozi[v];
        if (const auto f = plni.find(koleje[j]); f != plni.end() && f->second != p.cislo) continue;
        if (KontrolujeNastupiste() && !NastupistePusti(koleje[j], Znak(p.radek, 30) == 'T' && p.zastavi, {}, p.odjely))
          continue;
        videno[j] = 1;
        if (obsazena[j] < 0 || umisti(size_t(obsazena[j]))) {
          obsazena[j] = long(v);
          return true;
        }
      }
      return false;
    };
    size_t n = 0;
    for (size_t v = 0; v < prichozi.size(); ++v) {
      videno.assign(koleje.size(), 0);
      n += umisti(v);
    }
    return n;
  }

  // SKolejemi as it would be with the extras not there: their tracks are
  // cleared for the count and given back.
  static size_t BezMimoradnych(const std::map<long, std::string>& mimoradne, const std::vector<TPrichozi>& prichozi,
                               const std::vector<long>& koleje, const std::map<long, std::string>& plni) {
    struct TPuvodni {
      long kolej;
      uint16_t vlak;
      uint8_t barva;
    };
    std::vector<TPuvodni> puvodni;
    for (const auto& [k, cislo] : mimoradne) {
      TKolejovyDil& dil = KolejoveDily[DejPrvekKoleje(k)];
      puvodni.push_back({k, StanicniKoleje[k].Vlak, uint8_t(dil.Barva)});
      StanicniKoleje[k].Vlak = 0;
      dil.Barva = 8;
    }
    const size_t n = SKolejemi(prichozi, koleje, plni);
    for (const TPuvodni& p : puvodni) {
      StanicniKoleje[p.kolej].Vlak = p.vlak;
      KolejoveDily[DejPrvekKoleje(p.kolej)].Barva = p.barva;
    }
    return n;
  }

  // No extra that the start placed stands on a track that a run-schedule
  // record fills within kPredZaznamem minutes, nor takes a track from a
  // timed train that comes to its station soon.
  void OverMimoradne(int32_t start) {
    std::map<long, std::string> mimoradne;  // the start's extras by station track
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long q = PlatnyVlak(StanicniKoleje[k].Vlak);
      if (q != 0 && Kopiruj(Vlaky[q].RadekVlaku.view(), 7, 4) == "9999")
        mimoradne[k] = OrizniMezery(Kopiruj(Vlaky[q].RadekVlaku.view(), 1, 5));
    }
    if (mimoradne.empty()) return;
    std::map<long, std::string> plni;  // the tracks the run schedule fills soon, and for which train
    for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
      const TZaznamHDKV& z = ZaznamyHDKV[i];
      const int32_t za = Za(start, MinutaHHMM(z.Cas.view()));
      const int32_t posun = start + za >= kDen ? 1 : 0;
      if (za < 0 || za > kPredZaznamem || !JedeZaznam(z, PosunDen(Nastaveni[NastDen], posun))) continue;
      plni[KolejZaznamu(z)] = OrizniMezery(z.Vlak.str());
      const auto m = mimoradne.find(KolejZaznamu(z));
      if (m == mimoradne.end()) continue;
      ADD_FAILURE() << Popis(start) << ": the extra " << m->second << " stands on track "
                    << StanicniKoleje[m->first].Jmeno.str() << ", which the run schedule fills for "
                    << OrizniMezery(z.Vlak.str()) << " at " << z.Cas.str();
    }
    for (char s = 'A'; s <= PosledniPismenoStanice; ++s) {
      std::vector<long> volne, bezMimoradnych;
      std::string jejich;
      for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
        if (StanicniKoleje[k].Jmeno.Znak(1) != s) continue;
        if (JeKolejVolna(k)) volne.push_back(k);
        const auto m = mimoradne.find(k);
        if (JeKolejVolna(k) || m != mimoradne.end()) bezMimoradnych.push_back(k);
        if (m != mimoradne.end()) jejich += " " + m->second + " on " + StanicniKoleje[k].Jmeno.str();
      }
      if (jejich.empty()) continue;
      const std::vector<TPrichozi> prichozi = Prichozi(s, start);
      if (SKolejemi(prichozi, volne, plni) == BezMimoradnych(mimoradne, prichozi, bezMimoradnych, plni)) continue;
      std::string ktere;
      for (const TPrichozi& p : prichozi) ktere += " " + p.cislo;
      ADD_FAILURE() << Popis(start) << ": the extras" << jejich << " leave too few tracks at station " << s
                    << " for the timed trains that come there soon:" << ktere;
    }
  }

  // Every set and engine whose run-schedule record lies behind the start
  // (this day, the start minute included) stands while its train has not
  // yet left the record's station by its timetable: a set as a shunting
  // unit or a train on a station track, an engine ("*=" and the train's
  // number) on a station track or in a window.
  void OverZaznamyPredStartem(int32_t start) {
    for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
      const TZaznamHDKV& z = ZaznamyHDKV[i];
      const int32_t minuta = MinutaHHMM(z.Cas.view());
      if (minuta > start || !JedeZaznam(z, Nastaveni[NastDen])) continue;
      const std::string cislo = OrizniMezery(z.Vlak.str());
      // The station of the record: that of its track, or of the window beside its signal.
      uint16_t druh = 0, index = 0;
      RozlozKod(NajdiSouseda1(z.Prvek), druh, index);
      char stanice = 0;
      if (z.Kolej != 0 && StanicniKoleje.Platny(z.Kolej)) stanice = StanicniKoleje[z.Kolej].Jmeno.Znak(1);
      else if (druh == 5 && StanicniKoleje.Platny(index)) stanice = StanicniKoleje[index].Jmeno.Znak(1);
      else if (druh == 7 && OknaVlaku.Platny(index)) stanice = OknaVlaku[index].Jmeno.Znak(1);
      if (stanice == 0) continue;
      // The train's departure from that station by its line of the day.
      int32_t odjezd = -1;
      std::string radek;
      for (long r = 0; CtiRadekGVD(r, radek); ++r) {
        if (OrizniMezery(Kopiruj(radek, 1, 5)) != cislo || Kopiruj(radek, 7, 4) == "9999") continue;
        int32_t t = MinutaHHMM(Kopiruj(radek, 7, 4));
        if (Znak(radek, 16) != ' ') {
          bool jede = false;
          for (long d = 0; d < PocetVlakuDne; ++d)
            if (VlakyDne[d].Zaznam == r && VlakyDne[d].JedeDnes == 1) {
              jede = true;
              t = MinutaHHMM(VlakyDne[d].Cas.view());
            }
          if (!jede) continue;
        } else if (!JedeKodVDen(Nastaveni[NastDen], Znak(radek, 19), 0)) {
          continue;
        }
        for (const TZastaveni& zs : Zastaveni(radek, false, t))
          if (zs.stanice == stanice) odjezd = zs.odjezd;
      }
      if (odjezd <= start) continue;
      bool stoji = false;
      if (z.Kolej != 0) {
        stoji = JeVOblasti(cislo, true);
      } else {
        const std::string lokomotiva = "*=" + DoplnZleva(cislo, ' ', 5);
        for (long k = 1; k <= StanicniKoleje.Pocet() && !stoji; ++k)
          stoji = StanicniKoleje[k].Popisek.view().find(lokomotiva) != std::string_view::npos;
        for (long w = 1; w <= OknaVlaku.Pocet() && !stoji; ++w)
          stoji = OknaVlaku[w].Popisek.view().find(lokomotiva) != std::string_view::npos;
      }
      if (!stoji)
        ADD_FAILURE() << Popis(start) << ": the " << (z.Kolej != 0 ? "set" : "engine") << " of " << cislo
                      << " that the run schedule brings at " << z.Cas.str() << " does not stand, though "
                      << cislo << " leaves station " << stanice << " only at " << TextMinuty(odjezd);
    }
  }

  // Every timed train that the start places on a station track from which
  // its line goes on is ready to leave it: none stands there marked as a
  // set left for a later train or record to take over (column 29 'O'),
  // which would never leave.
  void OverOdjezdUmistenych(int32_t start) {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long q = PlatnyVlak(StanicniKoleje[k].Vlak);
      if (q == 0 || Vlaky[q].Poloha != int32_t(5000 + k)) continue;
      const std::string_view radek = Vlaky[q].RadekVlaku.view();
      const char s = StanicniKoleje[k].Jmeno.Znak(1);
      if (Kopiruj(radek, 7, 4) == "9999" || Znak(radek, 17) == s || Znak(radek, 18) == s) continue;
      if (Znak(radek, 29) == 'O')
        ADD_FAILURE() << Popis(start) << ": " << CisloBehu(q) << ", placed on track "
                      << StanicniKoleje[k].Jmeno.str() << " to leave it, stands as a set waiting to be taken over (\""
                      << Kopiruj(radek, 1, 43) << "\")";
    }
  }

  DocasnyAdresar adresar_;
};

TEST_P(StartKazdouMinutu, KazdyVlakASouprava) {
  const TUsekStartu& u = GetParam();
  const std::vector<int> dny = celyden::DruhyDnu(*u.program);
  ::setenv("SIM_SEED", kSemena[u.semeno], 1);
  ::setenv("SIM_START", ("2026-03-10 " + TextMinuty(u.od) + ":00").c_str(), 1);
  std::string slozka = u.program->program;
  for (char& c : slozka) c = char(std::tolower(static_cast<unsigned char>(c)));
  rozlozeni::Rozloz(slozka, adresar_.Cesta());
  Priprav(*u.program);
  behedice::BehEdice::Spust();
  if (HasFatalFailure()) return;
  bool prvni = true;
  for (int32_t start = u.od; start <= u.az; start += u.krok) {
    std::vector<int> dnyStartu = dny;
    if (!u.kazdyDen) dnyStartu = {dny[size_t(start / u.krok + 3 * u.semeno) % dny.size()]};
    for (const int den : dnyStartu) {
      // "Nový start" after the start before: the run thrown away unsaved.
      if (!prvni) {
        Telvo->CheckBox8.SetChecked(false);
        Nastaveni[NastUlozitPriKonci] = 0;
        Telvo->Button5.Click();
        ASSERT_EQ(CekaNaStart, 1) << "the new start at " << TextMinuty(start);
      }
      prvni = false;
      Telvo->SpinEdit1.SetValue((den - 9) % 7 + 1);
      Telvo->SpinEdit4.SetValue(start / 60);
      if (Telvo->SpinEdit5.Enabled()) Telvo->SpinEdit5.SetValue(start % 60);
      Telvo->CheckBox8.SetChecked(false);
      behedice::BehEdice::Start();
      if (HasFatalFailure()) return;
      ASSERT_EQ(CasText, TextMinuty(start) + ":00");
      OverPritomnost(start);
      OverRadky(start);
      OverMimoradne(start);
      OverZaznamyPredStartem(start);
      OverOdjezdUmistenych(start);
    }
  }
}

// Each program's day in two halves with each seed (telvo3u with the first
// and telvo3n with the second alone when their data are the same); telvo9's
// start hours in one with each seed.
std::vector<TUsekStartu> Useky() {
  std::vector<TUsekStartu> u;
  const bool stejna = StejnaDataTelvo3();
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo3U, &kProfilTelvo3N})
    for (int semeno = 0; semeno < 2; ++semeno) {
      if (stejna && semeno != (p == &kProfilTelvo3N ? 1 : 0) && p != &kProfilDorvik) continue;
      for (int h = 0; h < 24; h += 12) u.push_back({p, h * 60, h * 60 + 719, 1, semeno, false});
    }
  for (int semeno = 0; semeno < 2; ++semeno) u.push_back({&kProfilTelvo9, 0, 22 * 60, 120, semeno, true});
  return u;
}

void PrintTo(const TUsekStartu& u, std::ostream* os) {
  *os << u.program->program << " " << TextMinuty(u.od) << "-" << TextMinuty(u.az) << " seed " << kSemena[u.semeno];
}

INSTANTIATE_TEST_SUITE_P(Programy, StartKazdouMinutu, ::testing::ValuesIn(Useky()),
                         [](const ::testing::TestParamInfo<TUsekStartu>& i) {
                           char t[64];
                           std::snprintf(t, sizeof t, "%s_%02d_%02d_seed%s", i.param.program->program,
                                         i.param.od / 60, i.param.az / 60, kSemena[i.param.semeno]);
                           return std::string(t);
                         });

}  // namespace
