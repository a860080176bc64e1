// The start that each program builds at every minute of the day its
// settings panel offers (telvo9: its even hours at minute 0), as a user
// gets it: the program started once, then for each minute the panel given
// the time and the day, Start, and "Nový start" for the next minute. Each
// start is looked at before its first tick: every timed train that the
// timetable has in the area from the start time on (a train coming from a
// neighbour from its entry until it leaves the area, under the number it
// goes on with too; a train formed in the area until it leaves) is placed on
// a station track or a line, offered or queued at a consent box, or still
// to come: its entry of the day's list not yet passed by the dispatch
// pointer (it enters then), or the run-schedule record that forms it not yet
// passed. Nothing is played, so every minute costs only its start.
//
// The kinds of day the area's data tells apart are taken in turn by the
// hour, so that each kind starts at every minute of some hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/lifecycle/cely_den.h"
#include "tests/rozlozeni_programu.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

using celyden::CisloBehu;
using celyden::JeStaniceOblasti;
using celyden::MinutaDne;
using celyden::TextMinuty;

// A stretch of start minutes of one program: a ctest case of its own.
struct TUsekStartu {
  const ProfilSestaveni* program;
  int od, az;  // the first and the last start, minutes of the day
  int krok;    // minutes between starts
};

// The minute of the day the timetable line (its columns 1-143) has its
// train leave the last station of the area it stops at or runs through,
// whatever number it then runs under; -1 when it has none.
int32_t MinutaOdchoduZOblasti(const std::string& radek, int32_t zacatek) {
  int32_t t = zacatek, odchod = -1;
  for (long z = 44; z + 4 <= long(radek.size()) && Znak(radek, z) >= 'A' && Znak(radek, z) <= 'Z'; z += 5) {
    t += int32_t(CtiCislo(Kopiruj(radek, z + 1, 2))) + int32_t(CtiCislo(Kopiruj(radek, z + 3, 2)));
    if (JeStaniceOblasti(Znak(radek, z))) odchod = t;
  }
  return odchod;
}

// A train the start is to account for.
struct TOcekavany {
  std::string cislo, navazne;  // its number and the number it goes on with ("" none)
  int32_t vstup = 0, odchod = -1;
  long zDne = -1;    // its entry of the day's list, -1 for a train formed in the area
  bool zeSouseda = false;
};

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
      v.vstup = MinutaDne(Kopiruj(VlakyDne[i].Cas.view(), 1, 2) + ":" + Kopiruj(VlakyDne[i].Cas.view(), 3, 2));
      v.odchod = MinutaOdchoduZOblasti(radek, v.vstup);
      if (JeStaniceOblasti(Znak(radek, 17)) && Znak(radek, 43) != ' ') {
        v.navazne = OrizniMezery(Kopiruj(radek, 39, 5));
        const auto n = vlastni.find(v.navazne);
        if (n != vlastni.end()) {
          const int32_t vstup = MinutaDne(Kopiruj(n->second, 7, 2) + ":" + Kopiruj(n->second, 9, 2));
          v.odchod = std::max(v.odchod, MinutaOdchoduZOblasti(n->second, vstup) + (vstup < v.vstup ? 24 * 60 : 0));
        }
      }
      vlaky.push_back(v);
    }
    for (const auto& [cislo, r] : vlastni) {
      if (navazne.count(cislo)) continue;
      TOcekavany v;
      v.cislo = cislo;
      v.vstup = MinutaDne(Kopiruj(r, 7, 2) + ":" + Kopiruj(r, 9, 2));
      v.odchod = MinutaOdchoduZOblasti(r, v.vstup);
      vlaky.push_back(v);
    }
    return vlaky;
  }

  // Whether a run of number `cislo` stands on a station track (as a train,
  // or as a shunting unit "#=" and its run, as the run schedule makes a
  // set) or runs on a line, or the train is offered or queued at a consent
  // box.
  static bool JeVOblasti(const std::string& cislo) {
    if (cislo.empty()) return false;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      if (CisloBehu(StanicniKoleje[k].Vlak) == cislo) return true;
      const std::string popisek = StanicniKoleje[k].Popisek.str();
      for (size_t i = popisek.find("#="); i != std::string::npos; i = popisek.find("#=", i + 2))
        if (CisloBehu(CtiCislo(Kopiruj(popisek, long(i) + 3, 5))) == cislo) return true;
    }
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
      const std::string cas = z.Cas.str();
      if (z.Kolej != 0 && OrizniMezery(z.Vlak.str()) == v.cislo && JedeKodVDen(Nastaveni[NastDen], z.Den, 0) &&
          MinutaDne(Kopiruj(cas, 1, 2) + ":" + Kopiruj(cas, 3, 2)) >= start)
        return true;
    }
    return false;
  }

  // The start now, at minute `start`: every train due in the area from
  // then on is accounted for.
  void OverStart(int32_t start) {
    const std::string program = GetParam().program->program;
    for (const TOcekavany& v : Ocekavane()) {
      // A train due out at the start minute itself may have just gone.
      const bool dnes = v.odchod > start, vcera = v.zeSouseda && v.odchod - 24 * 60 > start;
      if (!dnes && !vcera) continue;
      if (JeVOblasti(v.cislo) || JeVOblasti(v.navazne) || (dnes && Prijde(v, start))) continue;
      ADD_FAILURE() << program << " started at " << TextMinuty(start) << " on day " << int(Nastaveni[NastDen])
                    << ": " << v.cislo << (v.navazne.empty() ? "" : " (going on as " + v.navazne + ")")
                    << ", due in at " << TextMinuty(v.vstup) << " and out at " << TextMinuty(v.odchod)
                    << ", is neither placed, offered nor still to come";
    }
  }

  DocasnyAdresar adresar_;
};

TEST_P(StartKazdouMinutu, KazdyCasovanyVlakJeUmistenNabidnutNeboPrijde) {
  const TUsekStartu& u = GetParam();
  const std::vector<int> dny = celyden::DruhyDnu(*u.program);
  ::setenv("SIM_SEED", "7", 1);
  ::setenv("SIM_START", ("2026-03-10 " + TextMinuty(u.od) + ":00").c_str(), 1);
  std::string slozka = u.program->program;
  for (char& c : slozka) c = char(std::tolower(static_cast<unsigned char>(c)));
  rozlozeni::Rozloz(slozka, adresar_.Cesta());
  Priprav(*u.program);
  behedice::BehEdice::Spust();
  if (HasFatalFailure()) return;
  for (int32_t start = u.od; start <= u.az; start += u.krok) {
    // "Nový start" after the start before: the run thrown away unsaved.
    if (start != u.od) {
      Telvo->CheckBox8.SetChecked(false);
      Nastaveni[NastUlozitPriKonci] = 0;
      Telvo->Button5.Click();
      ASSERT_EQ(CekaNaStart, 1) << "the new start at " << TextMinuty(start);
    }
    const int den = dny[size_t(start / 60) % dny.size()];
    Telvo->SpinEdit1.SetValue((den - 9) % 7 + 1);
    Telvo->SpinEdit4.SetValue(start / 60);
    if (Telvo->SpinEdit5.Enabled()) Telvo->SpinEdit5.SetValue(start % 60);
    Telvo->CheckBox8.SetChecked(false);
    Start();
    if (HasFatalFailure()) return;
    ASSERT_EQ(CasText, TextMinuty(start) + ":00");
    OverStart(start);
  }
}

// Each program's day in two halves, telvo9's start hours in one.
std::vector<TUsekStartu> Useky() {
  std::vector<TUsekStartu> u;
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo3U, &kProfilTelvo3N})
    for (int h = 0; h < 24; h += 12) u.push_back({p, h * 60, h * 60 + 719, 1});
  u.push_back({&kProfilTelvo9, 0, 22 * 60, 120});
  return u;
}

void PrintTo(const TUsekStartu& u, std::ostream* os) {
  *os << u.program->program << " " << TextMinuty(u.od) << "-" << TextMinuty(u.az);
}

INSTANTIATE_TEST_SUITE_P(Programy, StartKazdouMinutu, ::testing::ValuesIn(Useky()),
                         [](const ::testing::TestParamInfo<TUsekStartu>& i) {
                           char t[48];
                           std::snprintf(t, sizeof t, "%s_%02d_%02d", i.param.program->program, i.param.od / 60,
                                         i.param.az / 60);
                           return std::string(t);
                         });

}  // namespace
