// Dorvik's sample area "00" played from every start hour that its settings
// panel offers to midnight, as a user plays it (tests/lifecycle/cely_den.h):
// the start's own placement (the trains of the timetable, the extras from
// the pool), the run schedule as the program carries it out, and a
// signalman who sets the routes where trains wait and does what the area's
// data asks of a user with the panel's commands (the end of the area's
// OBJEKTY.txt lists it):
//   - an extra placed at the start stands without a time: VLAK>PD, then
//     PD>VLAK on its track sets it going;
//   - the set of Pn 45120 that the run schedule makes on Modrava's track 1
//     stands as a shunting unit: PD>VLAK makes it the train;
//   - the engine that the run schedule places at the departure end of Os
//     5116 standing on Modrava's track 2 is coupled with PŘIVĚS; the
//     signalman lets 5116 into that track and keeps track 1 free for the
//     set of 45120.
// The signalman sets a train's way out of a station here himself (the
// harness's signalman holds those signals): onto a line the train can take,
// toward a station with room for it, an extra after the timetable's trains.
// The extras that the neighbours offer during the run are no part of it:
// the pool's few numbers come again once they have left, which the day's
// watch would take for one train coming twice, and den00's day plays them
// (the frequency is set to 0 on the panel once the start is placed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/koleje.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "interlocking/kontrola_gvd.h"
#include "movement/itinerar.h"
#include "movement/rozjezdy.h"
#include "tests/lifecycle/cely_den.h"
#include "timetable/cas.h"

namespace {

// Whether another drawn line track between the same two stations as line
// track t runs toward L (smerL) or S.
bool JinaTratSmerem(long t, bool smerL) {
  const TTratovaKolej& a = TratoveKoleje[t];
  for (long u = 1; u <= TratoveKoleje.Pocet(); ++u) {
    const TTratovaKolej& b = TratoveKoleje[u];
    if (u == t || DruhKodu(b.Sousede[0]) != 1 || DruhKodu(b.Sousede[3]) != 1) continue;
    if (b.Stanice.Znak(1) == a.Stanice.Znak(1) && b.Stanice.Znak(3) == a.Stanice.Znak(3) &&
        ((b.Stav & provoz00::kSmerL) != 0) == smerL)
      return true;
  }
  return false;
}

// The run standing on station track k, 0 when none.
long VlakKoleje(long k) { return PlatnyVlak(StanicniKoleje[k].Vlak); }

// An extra (an untimed line) that waits at main signal n gives line track t
// up to a timed train that is to leave n's station onto t within ten
// minutes and stands there or comes toward it: the extra would hold the
// line in front of the train the timetable runs (the signalman lets one
// train at a time onto a line track).
bool UstoupiCasovanemu(long n, long t) {
  const long v = VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n))));
  if (v == 0 || Vlaky[v].RadekVlaku.view().substr(6, 4) != "9999") return false;
  const char s = HlavniNavestidla[n].Jmeno.Znak(1);
  const TTratovaKolej& trat = TratoveKoleje[t];
  const char dal = trat.Stanice.Znak(1) == s ? trat.Stanice.Znak(3) : trat.Stanice.Znak(1);
  const std::string usek{s, dal};
  for (long w = 1; w <= PocetZaznamuVlaku(); ++w) {
    if (w == v || PlatnyVlak(w) == 0) continue;
    const std::string_view radek = Vlaky[w].RadekVlaku.view();
    if (radek.size() < 44 || radek.substr(6, 4) == "9999") continue;
    if (!JedeVlakPresStanice(Usek(radek, 44, 255), usek, 6)) continue;
    const int32_t p = Vlaky[w].Poloha;
    const bool zde =
        p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) && StanicniKoleje[p - 5000].Jmeno.Znak(1) == s;
    const bool jede = p > 6000 && p - 6000 != t && TratoveKoleje.Platny(p - 6000) &&
                      (TratoveKoleje[p - 6000].Stanice.Znak(1) == s || TratoveKoleje[p - 6000].Stanice.Znak(3) == s);
    if (!zde && !jede) continue;
    const std::string odjezd = UrciCasVeStanici(w, s, 2);
    if (JeCasHHMM(odjezd) && std::abs(RozdilMinut(CasHHMM, odjezd)) <= 10) return true;
  }
  return false;
}

// Whether the run waiting at exit signal n, sent onto line track t, finds
// a track to come into at the station at the line's far end (`povolena`:
// the tracks the area's tasks let it into): a free one that a train route
// from the far entry signal reaches. A line that leaves the area has room.
bool MaKamVjet(long n, long t, const std::function<bool(long, long)>& povolena) {
  const char smer = UrciSmerNavestidla(uint16_t(1000 + n));
  const uint16_t vjezd = smer == 'S' ? TratoveKoleje[t].Sousede[3] : TratoveKoleje[t].Sousede[0];
  if (DruhKodu(vjezd) != 1) return true;
  const char stanice = HlavniNavestidla[IndexKodu(vjezd)].Jmeno.Znak(1);
  const long v = VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n))));
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    if (kolej.Jmeno.Znak(1) != stanice || !provoz00::JeKolejVolna(k) || (povolena && !povolena(k, v))) continue;
    if (!HledejCestuKZarazeni(vjezd, smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0]).empty()) return true;
  }
  return false;
}

// A train on the station track behind exit signal n that waits for its way
// on: under way (provoz00's rule, which on a single line waits for the
// arrival to be judged, and 1a judges none), or in the last minute of its
// countdown in the signal's direction: a route set a minute ahead keeps a
// train that runs through from standing at a signal at stop when its
// minute comes.
bool CekaNaOdjezd(long n) {
  if (!provoz00::BezCesty(n)) return false;
  if (provoz00::CekaVlak(n, true)) return true;
  const uint16_t k = NajdiSouseda1(uint16_t(1000 + n));
  const long v = DruhKodu(k) == 5 ? VlakKoleje(IndexKodu(k)) : 0;
  if (v == 0 || Vlaky[v].Poloha != int32_t(k)) return false;
  // A track without the track flag (1a) judges no arrival: a train that
  // came in under way waits there under way.
  if (!TestujPriznakKoleje(IndexKodu(k)) && JeSmerVlakuShodny(n, v)) return true;
  const std::string_view radek = Vlaky[v].RadekVlaku.view();
  return Znak(radek, 28) == 'F' && Znak(radek, 29) == '1' && Znak(radek, 23) == UrciSmerNavestidla(uint16_t(1000 + n)) &&
         Znak(radek, 18) != StanicniKoleje[IndexKodu(k)].Jmeno.Znak(1);
}

// The exit of the run waiting at main signal n on a station track: onto a
// free line track of the signal's station that runs the signal's way and
// that a route from n reaches, else onto one that may be turned for it when
// no other track of that line runs its way (a single line). A line that the
// search turns for the train is kept for it till the next second, as
// provoz00's signalman keeps it, and given up once the train no longer
// waits. Unlike provoz00's, this keeps no line that n cannot use: that
// signalman keeps the station's first line for the first train that asks,
// reachable or not (Modrava's track 2 then waits for the line from Lesná,
// which never turns, for good), and turns a track of a double line against
// the trains of its own way.
void Odjezd(provoz00::Dispecer& d, long n, const std::function<bool(long, long)>& povolena) {
  const uint16_t kod = uint16_t(1000 + n);
  const char smer = UrciSmerNavestidla(kod);
  const char stanice = HlavniNavestidla[n].Jmeno.Znak(1);
  for (const bool obratit : {false, true})
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const TTratovaKolej& trat = TratoveKoleje[t];
      const uint16_t cil = smer == 'S' ? trat.Sousede[0] : trat.Sousede[3];
      if (DruhKodu(cil) != 1 || HlavniNavestidla[IndexKodu(cil)].Jmeno.Znak(1) != stanice) continue;
      long& drzi = d.drzeniTrati[size_t(t)];
      const bool smerSedi = ((trat.Stav & provoz00::kSmerL) != 0) == (smer == 'L');
      const bool otocna = (trat.Stav & 0x80) && !TestujPriznakTrate(t) && !JinaTratSmerem(t, smer == 'L');
      if (drzi != 0 && drzi != n) continue;
      if (drzi != n && (obratit ? smerSedi || !otocna : !smerSedi)) continue;
      if (trat.PocetVlaku != 0 || trat.VlakCesty != 0 || (trat.Stav & provoz00::kSouhlasDan) ||
          !JeTratovaKolejVolna(t))
        continue;
      if (UstoupiCasovanemu(n, t) || !MaKamVjet(n, t, povolena)) continue;
      if (HledejCestuKZarazeni(kod, cil).empty()) {
        if (drzi == n) drzi = 0;
        continue;
      }
      drzi = n;
      if (provoz00::Pozaduj(d, n, cil)) drzi = 0;
      return;
    }
}

// Whether the station's route check (its setting of the route-setting
// mode, on in the sample area) refuses a train route for run `vlak` into
// station track k for the platforms: the station's list ("*0709@0805":
// tracks 7 and 9 along one platform, 8 and 5 along the other) puts k
// behind a track where a passenger train that stops here stands or is let
// in (the way to its platform crosses k), or `vlak` is such a train and a
// track behind k is taken (its passengers would cross it). A route into the
// twin A4a is the route into A4.
bool PresNastupiste(long k, long vlak) {
  if (!(Nastaveni[NastRezimStaveni] & 2)) return false;
  // A twin track (A4a) is its partner's (A4) in the list.
  for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
    if (StanicniKoleje[j].KolejDp == k) k = j;
  const char c = StanicniKoleje[k].Jmeno.Znak(1);
  const auto zastavujiciOsobni = [c](long v) {
    return PlatnyVlak(v) != 0 && Vlaky[v].RadekVlaku.Znak(30) == 'T' && CtiKodZastavky(v, c) > 0;
  };
  const std::string s = Stanice[c - 'A' + 1].Spojeni.str();
  if (s.empty() || s[0] != '*') return false;
  size_t od = 1;
  while (od <= s.size()) {
    size_t konec = s.find('@', od);
    if (konec == std::string::npos) konec = s.size();
    std::vector<long> skupina;
    for (size_t i = od; i + 2 <= konec; i += 2) skupina.push_back(CtiCislo(s.substr(i, 2)));
    od = konec + 1;
    const auto p = std::find(skupina.begin(), skupina.end(), k);
    if (p == skupina.end()) continue;
    for (auto i = skupina.begin(); i != p; ++i) {
      const TStanicniKolej& t = StanicniKoleje[*i];
      if (zastavujiciOsobni(t.Vlak != 0 ? t.Vlak : t.VlakCesty)) return true;
    }
    if (!zastavujiciOsobni(vlak)) return false;
    for (auto i = p + 1; i != skupina.end(); ++i) {
      const uint16_t dil = DejPrvekKoleje(*i);
      if (dil == 0) continue;
      const TKolejovyDil& d = KolejoveDily[dil];
      if (d.Barva == 10 || d.Barva == 15) return true;
      if (d.Barva == 12 &&
          (int32_t(d.Delka) - StanicniKoleje[*i].ObsazenaDelka < (d.Delka < 15 ? d.Delka / 2 : 10) ||
           (d.Priznaky & 0x6000)))
        return true;
    }
  }
  return false;
}

// What a failing test prints beside the day's account: each line track's
// direction, runs and keeper, and the commands that wait in the
// stations' queues.
std::string Trate(const provoz00::Dispecer& d) {
  std::string s = "the line tracks now:\n";
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& trat = TratoveKoleje[t];
    s += "  " + std::to_string(t) + ((trat.Stav & provoz00::kSmerL) ? " L" : " S") +
         ((trat.Stav & provoz00::kSouhlasDan) ? " souhlas" : "") + " drzi " +
         std::to_string(d.drzeniTrati[size_t(t)]) + ":";
    for (int i = 0; i < std::min<int>(trat.PocetVlaku, 10); ++i)
      s += " " + celyden::CisloBehu(trat.SlotyVlaku[i]);
    s += "\n";
  }
  s += "the runs on station tracks now (position, flags, columns 28-29, departure):\n";
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
    if (v == 0) continue;
    char text[120];
    std::snprintf(text, sizeof text, "  %s %s %d %x %c%c \"%s\"\n", StanicniKoleje[k].Jmeno.str().c_str(),
                  celyden::CisloBehu(v).c_str(), Vlaky[v].Poloha, unsigned(Vlaky[v].Priznaky),
                  Vlaky[v].RadekVlaku.Znak(28), Vlaky[v].RadekVlaku.Znak(29),
                  StanicniKoleje[k].TextOdjezdu.str().c_str());
    s += text;
  }
  s += "the queues now:\n";
  for (long st = 1; st <= Stanice.Pocet(); ++st)
    for (int i = 0; i < Stanice[st].PocetPrikazu; ++i)
      s += "  " + Stanice[st].Nazev.str() + " " + Stanice[st].CestyPrikazu[i].Cesty[0].str() + "\n";
  return s;
}

class DorvikDen : public ::testing::TestWithParam<int>, protected celyden::CelyDen {
 protected:
  std::map<long, std::string> cisla_;  // each run's number a second ago

  void TearDown() override { Ukonci(); }

  // The tasks of the area's data, asked once a real second.
  void PridejUlohy() {
    const long a1 = Kolej("A1"), a2 = Kolej("A2");
    ulohy.push_back([this] { ZnovuPodCislem(); });
    ulohy.push_back([this] { PostavExtra(); });
    ulohy.push_back([this] { Soupravy(); });
    ulohy.push_back([this] { Privesy(); });
    // Os 5116 takes its engine on Modrava's track 2, kept for it from
    // 20:00; the set of 45120 is made on track 1 at 21:10. No train is let
    // into a track it does not fit (it would stand out onto the line), nor
    // across the platform of a passenger train that stands at it (the
    // station's check of a route against the timetable refuses it, and the
    // refused command would hold the station's queue).
    signalista.kolejPovolena = [a1, a2](long kolej, long vlak) {
      if (StanicniKoleje[kolej].Jmeno.Znak(1) == 'A' && celyden::CisloBehu(vlak) == "5116") return kolej == a2;
      if (kolej == a2 && Ted() >= 20 * 60 && Ted() < 20 * 60 + 25) return false;
      if (kolej == a1 && Ted() >= 21 * 60 && Ted() < 21 * 60 + 35) return false;
      return provoz00::Vejde(kolej, vlak) && !PresNastupiste(kolej, vlak);
    };
    // The exits: onto a line that the train can take (see Odjezd).
    const auto vychod = [](long n) { return DruhKodu(NajdiSouseda1(uint16_t(1000 + n))) == 5; };
    signalista.drzeno = vychod;
    ulohy.push_back([this, vychod] {
      for (long& drzi : signalista.d.drzeniTrati)
        if (drzi != 0 && !CekaNaOdjezd(drzi)) drzi = 0;
      for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n)
        if (vychod(n) && CekaNaOdjezd(n)) Odjezd(signalista.d, n, signalista.kolejPovolena);
    });
  }

  // A timed train that the start places at a station after its time (up
  // to 20 minutes after its departure) is due five minutes after the start,
  // when the signalman has set it going: it is held to its margin from
  // then.
  void Lhuty() {
    for (auto& [cislo, v] : vlaky_)
      if (v.casovany && v.prisel == zacatek_ && v.odchod >= 0 && v.odchod < zacatek_ + 5) v.odchod = zacatek_ + 5;
  }

  // A number that comes again after its train has left (5119 goes on as
  // 5120 at Vidly past midnight: a start at 00:00 has the last night's
  // 5120, and the day ends with its own): its train is watched anew from
  // now, with its own time to leave. Asked before the day's watch sees it.
  void ZnovuPodCislem() {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      const std::string cislo = celyden::CisloBehu(v);
      std::string& bylo = cisla_[v];
      if (!cislo.empty() && cislo != bylo) {
        const auto it = vlaky_.find(cislo);
        if (it != vlaky_.end() && it->second.odesel >= 0) {
          it->second.prisel = -1;
          it->second.prichodu = 0;
          if (!it->second.casovany) it->second.odchod = -1;
        }
      }
      bylo = cislo;
    }
  }

  // A train standing on its track with no time and not under way, away
  // from its destination (an extra of the start): VLAK>PD; the next second
  // Soupravy turns the unit back into the train, which is then due to go.
  void PostavExtra() {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const TStanicniKolej& t = StanicniKoleje[k];
      const long v = PlatnyVlak(t.Vlak);
      if (v == 0 || t.Popisek.view() != "@" || Vlaky[v].Poloha != 5000 + k) continue;
      const std::string_view radek = Vlaky[v].RadekVlaku.view();
      if (Znak(radek, 28) != ' ' || Znak(radek, 18) == t.Jmeno.Znak(1)) continue;
      PovelKoleje(k, 6);
    }
  }

  // A track that holds nothing but a shunting unit of a run (an extra made
  // a unit, the set of a train formed there): PD>VLAK.
  void Soupravy() {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const std::string p = StanicniKoleje[k].Popisek.str();
      if (p.size() == 7 && p.substr(0, 2) == "#=" && !celyden::CisloBehu(CtiCislo(p.substr(2))).empty())
        PovelKoleje(k, 7);
    }
  }

  // A train with an engine of its number at its head (before its '@' for
  // a train running L, after it for S): PŘIVĚS.
  void Privesy() {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const std::string p = StanicniKoleje[k].Popisek.str();
      const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
      const size_t z = p.find('@');
      if (v == 0 || z == std::string::npos) continue;
      const std::string cislo = Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5);
      const bool l = Vlaky[v].RadekVlaku.Znak(23) == 'L';
      const std::string lok = "*=" + cislo;
      if ((l && z >= 7 && p.substr(z - 7, 7) == lok) || (!l && p.substr(z + 1, 7) == lok)) PovelKoleje(k, 10);
    }
  }
};

TEST_P(DorvikDen, KazdyVlakDneProjedeAOdjede) {
  Spust(kProfilDorvik, GetParam());
  if (HasFatalFailure()) return;
  Telvo->SpinEdit3.SetValue(0);
  PridejUlohy();
  Dohraj();
  Lhuty();
  OverVlaky();
  OverSkupiny();
  OverKoleje();
  EXPECT_TRUE(Srazky().empty());
  if (HasFailure()) ADD_FAILURE() << Prubeh() << Trate(signalista.d);
}

// A timed train that the start places on a station track leaves by its
// timetable once its exit route is set, and nothing else is done for it:
// no VLAK>PD and PD>VLAK, which the README asks for an extra only. The
// signalman sets nothing but the exit routes of the trains placed at the
// start, from the signals at their tracks that face their way: a train
// that runs through Vidly without a stop (1203 at 21:00, 45119 and 71121
// at 00:00, 1201 at 08:00, 39112 at 13:00, 45118 at 22:00) stood under a
// green exit for good before. Each leaves its track onto its line not
// before its planned departure there, and no later than the margin of a
// day's train after it (after the start's first five minutes, when that
// time had passed at the start).
class UmisteneVlaky : public ::testing::TestWithParam<int>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(UmisteneVlaky, CasovanyOdjedePoPostaveniOdjezdu) {
  Spust(kProfilDorvik, GetParam());
  if (HasFatalFailure()) return;
  struct Umisteny {
    long kolej, vlak;
    std::string cislo;
    int32_t plan;          // the planned departure, in minutes from the start
    int32_t odjel = -1;    // minutes from the start it ran onto its line
  };
  std::vector<Umisteny> umistene;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
    if (v == 0 || Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999") continue;
    const std::string plan = UrciCasVeStanici(v, StanicniKoleje[k].Jmeno.Znak(1), 2);
    ASSERT_TRUE(JeCasHHMM(plan)) << celyden::CisloBehu(v);
    umistene.push_back({k, v, celyden::CisloBehu(v), RozdilMinut(CasHHMM, plan)});
  }
  ASSERT_FALSE(umistene.empty());
  provoz00::Dispecer& d = signalista.d;
  // Forty minutes at speed 3: a real second is three simulated ones.
  for (int sekunda = 0; sekunda < 40 * 20; ++sekunda) {
    plat::drive::Wait(1000);
    const int32_t ted = (Ted() - zacatek_ + 24 * 60) % (24 * 60);
    bool vsechny = true;
    for (Umisteny& u : umistene) {
      if (u.odjel >= 0) continue;
      // On a line track, or out of the area already.
      if (celyden::CisloBehu(u.vlak) != u.cislo || Vlaky[u.vlak].Poloha > 6000) {
        u.odjel = ted;
        continue;
      }
      for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n)
        if (NajdiSouseda1(uint16_t(1000 + n)) == 5000 + u.kolej &&
            UrciSmerNavestidla(uint16_t(1000 + n)) == Vlaky[u.vlak].RadekVlaku.Znak(23) && provoz00::BezCesty(n))
          Odjezd(d, n, {});
      vsechny = false;
    }
    if (vsechny) break;
  }
  for (const Umisteny& u : umistene) {
    SCOPED_TRACE(u.cislo + " on " + StanicniKoleje[u.kolej].Jmeno.str());
    if (u.odjel < 0) {
      ADD_FAILURE() << "never left, due at " << u.plan << " min from the start";
      continue;
    }
    EXPECT_GE(u.odjel, u.plan);
    EXPECT_LE(u.odjel, std::max(u.plan, 5) + celyden::kOkraj);
  }
  if (HasFailure()) ADD_FAILURE() << Prubeh() << Trate(signalista.d);
}

// An extra that the start places is set going as the README tells: VLAK>PD
// and then PD>VLAK in its track's menu, here five minutes after the start.
// Each becomes the train on its track again, due out a few minutes later
// (from 12:01 to 12:20 PD>VLAK refused every extra but the Mn one, and the
// unit stayed on its track all day).
class UmisteneMimoradne : public UmisteneVlaky {};

TEST_P(UmisteneMimoradne, PoVlakPdAPdVlakJeVlakem) {
  Spust(kProfilDorvik, GetParam());
  if (HasFatalFailure()) return;
  std::vector<std::pair<long, long>> mimoradne;  // track, run
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
    if (v != 0 && Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999") mimoradne.emplace_back(k, v);
  }
  ASSERT_FALSE(mimoradne.empty());
  Dohraj(celyden::TextMinuty(zacatek_ + 5) + ":00");
  for (const auto& [k, v] : mimoradne) {
    SCOPED_TRACE(StanicniKoleje[k].Jmeno.str() + " " + celyden::CisloBehu(v));
    PovelKoleje(k, 6);
    PovelKoleje(k, 7);
    EXPECT_EQ(StanicniKoleje[k].Popisek.view(), "@");
    EXPECT_EQ(StanicniKoleje[k].Vlak, v);
    EXPECT_TRUE(JeCasHHMM(StanicniKoleje[k].TextOdjezdu.view()));
  }
}

INSTANTIATE_TEST_SUITE_P(Starty, UmisteneVlaky, ::testing::Values(0, 8, 13, 21, 22),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Starty, UmisteneMimoradne, ::testing::Values(0, 12),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

INSTANTIATE_TEST_SUITE_P(Hodiny, DorvikDen, ::testing::Range(0, 24),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

}  // namespace
