// telvo3u's and telvo3n's sample area played from every whole start hour to
// midnight, as a user plays it: the start that the program builds from the
// timetable at the PC's hour (its timetable trains, the extras it places at
// the stations and the fixed set in the siding), the routes set where
// trains wait and what the data asks of the signalman done with the
// panel's commands.
//
// The two editions share the area's timetable, track plan, lists and run
// schedule; they differ in their titles and in how often the neighbours
// offer extras, so each edition plays the day from every start hour.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/souhlasy.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "tests/interlocking/zarad_cestu.h"
#include "tests/lifecycle/cely_den.h"

namespace {

// The area's single lines worked as a signalman works them: a train goes
// onto the line between Borová and Lesany only when the station at its
// other end has a track free for it, each station keeps a track free for
// the trains that come to it over that line, the neighbours' trains are
// taken in only when a track is free for them, trains that need no platform
// keep off the platform tracks, and an extra that would hold a timed train
// at the neighbour's consent box is refused.
class Trate3 {
 public:
  // The area as loaded now.
  Trate3() {
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const std::string_view s = TratoveKoleje[t].Stanice.view();
      const char a = Znak(s, 1), b = Znak(s, 3);
      if (celyden::JeStaniceOblasti(a) && celyden::JeStaniceOblasti(b)) vnitrni_ = t;
      // The entry signal at each end of the line, by the direction of the
      // trains it takes in.
      vjezd_[{t, 'S'}] = IndexKodu(TratoveKoleje[t].Sousede[3]);
      vjezd_[{t, 'L'}] = IndexKodu(TratoveKoleje[t].Sousede[0]);
    }
  }

  // Whether entry signal n reaches station track k: found by the route
  // search while the track is free, and kept.
  bool Dosah(long n, long k) const {
    const auto j = dosah_.find({n, k});
    if (j != dosah_.end()) return j->second;
    const TStanicniKolej& kolej = StanicniKoleje[k];
    if (!HlavniNavestidla.Platny(n) || kolej.Jmeno.Znak(1) != HlavniNavestidla[n].Jmeno.Znak(1)) return false;
    if (!provoz00::JeKolejVolna(k)) return false;
    const char d = UrciSmerNavestidla(uint16_t(1000 + n));
    const uint16_t cil = d == 'S' ? kolej.Sousede[3] : kolej.Sousede[0];
    return dosah_[{n, k}] = !HledejCestuKZarazeni(uint16_t(1000 + n), cil).empty();
  }
  // The station tracks of the station that entry signal n leads into.
  static std::vector<long> Koleje(long n) {
    std::vector<long> k;
    for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
      if (HlavniNavestidla.Platny(n) && StanicniKoleje[j].Jmeno.Znak(1) == HlavniNavestidla[n].Jmeno.Znak(1))
        k.push_back(j);
    return k;
  }

  static bool Mimoradny(long v) { return Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999"; }
  static bool NaKolejiStanice(int32_t p, char x) {
    return p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) && StanicniKoleje[p - 5000].Jmeno.Znak(1) == x;
  }

  // The line from station x in direction d (0 none).
  static long Trat(char x, char d) {
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const std::string_view s = TratoveKoleje[t].Stanice.view();
      if (Znak(s, d == 'S' ? 1 : 3) == x) return t;
    }
    return 0;
  }
  static char Opacny(char d) { return d == 'S' ? 'L' : 'S'; }

  // The free station tracks that the trains of line t in direction d reach.
  long Volnych(long t, char d, long krome = 0) const {
    long n = 0;
    const auto v = vjezd_.find({t, d});
    if (v == vjezd_.end()) return 0;
    for (long k : Koleje(v->second)) n += k != krome && provoz00::JeKolejVolna(k) && Dosah(v->second, k);
    return n;
  }

  // Exit signal n is held: its train would go onto the line between the
  // stations while the station at the other end has no track free.
  bool Drzet(long n) const {
    const uint16_t kod = uint16_t(1000 + n);
    if (DruhKodu(NajdiSouseda1(kod)) != 5) return false;
    const char d = UrciSmerNavestidla(kod);
    const long t = Trat(HlavniNavestidla[n].Jmeno.Znak(1), d);
    return (t != 0 && t == vnitrni_ && Volnych(t, d) == 0) || PustiCasovany(n);
  }

  // Whether a train of direction d (passenger or not) coming over line t
  // may be taken onto station track k.
  bool Povolena(long k, long t, char d, bool osobni) const {
    const auto v = vjezd_.find({t, d});
    if (v == vjezd_.end() || !Dosah(v->second, k)) return false;
    // A passenger train stops at a platform; it waits before the station
    // while none is free.
    if (osobni && !(StanicniKoleje[k].Priznaky & 0x01)) return false;
    const char x = StanicniKoleje[k].Jmeno.Znak(1);
    if (OhroziNastup(x, k)) return false;
    // A train that goes on over the line between the stations leaves a
    // track free for a train that comes over it toward this station.
    const long dal = Trat(x, d);
    if (vnitrni_ != 0 && dal == vnitrni_ && Volnych(vnitrni_, Opacny(d), k) == 0 && Prijede(x)) return false;
    // A train without passengers keeps off the platform tracks, and off
    // the tracks that the other line's trains reach, while another track
    // is free for it.
    if (!osobni) {
      auto hodnost = [&](long j) {
        const bool nastupiste = StanicniKoleje[j].Priznaky & 0x01;
        const auto w = vjezd_.find({vnitrni_, Znak(TratoveKoleje[vnitrni_].Stanice.view(), 1) == x ? 'L' : 'S'});
        const bool zLinky = w != vjezd_.end() && Dosah(w->second, j);
        return (nastupiste ? 2 : 0) + (zLinky && t != vnitrni_ ? 1 : 0);
      };
      for (long j : Koleje(v->second))
        if (j != k && provoz00::JeKolejVolna(j) && Dosah(v->second, j) && hodnost(j) < hodnost(k)) return false;
    }
    return true;
  }

  // A run comes to station x over the line between the stations and has
  // no track there yet: it runs on that line toward x, or stands at the
  // other station to go there.
  bool Prijede(char x) const {
    const std::string_view s = TratoveKoleje[vnitrni_].Stanice.view();
    const char k = Znak(s, 1) == x ? 'L' : 'S', y = Znak(s, 1) == x ? Znak(s, 3) : Znak(s, 1);
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v) || Vlaky[v].RadekVlaku.Znak(23) != k) continue;
      const int32_t p = Vlaky[v].Poloha;
      if (p != 6000 + vnitrni_ && !NaKolejiStanice(p, y)) continue;
      bool maKolej = false;
      for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
        maKolej |= StanicniKoleje[j].Jmeno.Znak(1) == x && StanicniKoleje[j].VlakCesty == v;
      if (!maKolej) return true;
    }
    return false;
  }

  // An extra waiting behind exit signal n lets a timed train go first: one
  // that stands at its station or comes to it going the same way, one that
  // waits to come over the line the extra would take (offered at the
  // neighbour's box or queued there, or standing at the station at the
  // line's other end).
  bool PustiCasovany(long n) const {
    const uint16_t kod = uint16_t(1000 + n);
    const uint16_t e1 = NajdiSouseda1(kod);
    if (DruhKodu(e1) != 5) return false;
    // The extra stands on the track, or comes to it to run through.
    const TStanicniKolej& kolej = StanicniKoleje[IndexKodu(e1)];
    const long vlak = PlatnyVlak(kolej.Vlak != 0 ? kolej.Vlak : kolej.VlakCesty);
    if (vlak == 0 || !Mimoradny(vlak)) return false;
    const char x = HlavniNavestidla[n].Jmeno.Znak(1), d = UrciSmerNavestidla(kod);
    const long pred = Trat(x, Opacny(d)), za = Trat(x, d);
    const std::string_view s = TratoveKoleje[za].Stanice.view();
    const char y = Znak(s, d == 'S' ? 3 : 1);
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (v == vlak || !PlatnyVlak(v) || Mimoradny(v)) continue;
      const int32_t p = Vlaky[v].Poloha;
      const char smer = Vlaky[v].RadekVlaku.Znak(23);
      // Only for a timed train that has a track to come to: the extra's
      // own track is not to be waited for.
      if (smer == d && (NaKolejiStanice(p, x) || (p == 6000 + pred && Volnych(pred, d) > 0))) return true;
      if (smer != d && za == vnitrni_ && NaKolejiStanice(p, y) && Volnych(za, smer) > 0) return true;
    }
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
      if (Souhlasy[b].Trat != za) continue;
      for (const auto& nabidka : Souhlasy[b].Nabidky)
        if (!OrizniMezery(Kopiruj(nabidka.view(), 1, 5)).empty() && Kopiruj(nabidka.view(), 7, 4) != "9999" &&
            PrijmeSouseda(za, Znak(nabidka.view(), 30) == 'T'))
          return true;
      // Its queue: a timed train by its place in the day's list, an extra
      // by its timetable record, which lies past the timed lines.
      for (int32_t f : Souhlasy[b].Fronta) {
        if (f < 0 || f >= PocetVlakuDne) continue;
        std::string radek;
        CtiRadekGVD(VlakyDne[f].Zaznam, radek);
        if (PrijmeSouseda(za, Znak(radek, 30) == 'T')) return true;
      }
    }
    return false;
  }

  // A timed train waits for a track of station x: it runs toward x, or
  // stands at the other end of the line between the stations to go there,
  // and x has no track free for it.
  bool CasovanyCekaNaKolej(char x) const {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v) || Mimoradny(v)) continue;
      const char d = Vlaky[v].RadekVlaku.Znak(23);
      const long t = Trat(x, Opacny(d));
      if (t == 0) continue;
      const std::string_view s = TratoveKoleje[t].Stanice.view();
      const char y = Znak(s, d == 'S' ? 1 : 3);
      const int32_t p = Vlaky[v].Poloha;
      if ((p == 6000 + t || (t == vnitrni_ && NaKolejiStanice(p, y))) && Volnych(t, d) == 0) return true;
    }
    return false;
  }

  // A train coming onto track k of station x would endanger the boarding
  // of a passenger train standing on an earlier track of the station's
  // platform group (its text: a letter 'A' to 'D' when boarding is
  // checked, then the tracks' numbers in two digits each).
  static bool OhroziNastup(char x, long k) {
    const std::string_view s = Stanice[x - 'A' + 1].Spojeni.view();
    if (Znak(s, 1) < 'A' || Znak(s, 1) > 'D') return false;
    for (long p = 2; p + 1 <= long(s.size()); p += 2) {
      const long j = CtiCislo(Kopiruj(s, p, 2));
      if (j == k) return false;
      if (!StanicniKoleje.Platny(j)) continue;
      const long v = PlatnyVlak(StanicniKoleje[j].Vlak);
      if (v && Vlaky[v].Poloha == 5000 + j && Vlaky[v].RadekVlaku.Znak(30) == 'T') return true;
    }
    return false;
  }

  // Whether a neighbour's train (a passenger train or not) coming over
  // line t finds a track it may take: the signalman takes the neighbour's
  // offer only then.
  bool PrijmeSouseda(long t, bool osobni) const {
    if (t == vnitrni_) return true;
    const std::string_view s = TratoveKoleje[t].Stanice.view();
    const char d = celyden::JeStaniceOblasti(Znak(s, 3)) ? 'S' : 'L';
    const auto v = vjezd_.find({t, d});
    if (v == vjezd_.end()) return true;
    for (long k : Koleje(v->second))
      if (provoz00::JeKolejVolna(k) && Povolena(k, t, d, osobni)) return true;
    return false;
  }

  // A train of the area is about to go onto the neighbour's line t: it
  // stands at the line's station due out within ten minutes. The
  // neighbour's offer waits for it.
  bool Odjizdi(long t) const {
    const std::string_view s = TratoveKoleje[t].Stanice.view();
    const bool naKonci = celyden::JeStaniceOblasti(Znak(s, 3));
    const char x = naKonci ? Znak(s, 3) : Znak(s, 1), ven = naKonci ? 'L' : 'S';
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v) || Vlaky[v].RadekVlaku.Znak(23) != ven || Mimoradny(v)) continue;
      const int32_t p = Vlaky[v].Poloha;
      if (p <= 5000 || p >= 6000 || !StanicniKoleje.Platny(p - 5000)) continue;
      const TStanicniKolej& k = StanicniKoleje[p - 5000];
      if (k.Jmeno.Znak(1) == x && (!JeCasHHMM(k.TextOdjezdu.view()) || RozdilMinut(k.TextOdjezdu.view(), CasHHMM) >= -10))
        return true;
    }
    return false;
  }

  long vnitrni_ = 0;
  std::map<std::pair<long, char>, long> vjezd_;
  mutable std::map<std::pair<long, long>, bool> dosah_;
};

// Each edition from each start hour: the two areas share their timetable,
// and each edition runs it with its own program.
class Telvo3Den : public ::testing::TestWithParam<std::tuple<bool, int>>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
  const ProfilSestaveni& P() const { return std::get<0>(GetParam()) ? kProfilTelvo3N : kProfilTelvo3U; }
};

TEST_P(Telvo3Den, KazdyVlakDneProjedeAOdjede) {
  Spust(P(), std::get<1>(GetParam()));
  if (HasFatalFailure()) return;
  // An extra placed at a station by the start has no departure time and
  // stands until the signalman sets it going: VLAK>PD, then PD>VLAK on its
  // track gives it one.
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
    if (v && Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999") {
      PovelKoleje(k, 6);
      PovelKoleje(k, 7);
    }
  }
  const long b1 = Kolej("B2");
  // The set of 2440 comes onto Lesany's track 1 at 14:20 as a shunting
  // unit; the signalman keeps the track free for it from 14:05 and makes it
  // the train with PD>VLAK.
  ulohy.push_back([this, b1] {
    const TStanicniKolej& t = StanicniKoleje[b1];
    if (t.Vlak == 0 && t.Popisek.size() == 7 && t.Popisek.view().substr(0, 2) == "#=") PovelKoleje(b1, 7);
  });
  const Trate3 trate;
  signalista.drzeno = [&trate](long n) { return trate.Drzet(n); };
  signalista.kolejPovolena = [&trate, b1](long k, long vlak) {
    if (k == b1 && Ted() >= 14 * 60 + 5 && Ted() <= 14 * 60 + 20) return false;
    if (!PlatnyVlak(vlak)) return true;
    const std::string_view r = Vlaky[vlak].RadekVlaku.view();
    const char d = Znak(r, 23);
    const long t = Trate3::Trat(StanicniKoleje[k].Jmeno.Znak(1), Trate3::Opacny(d));
    return t == 0 || trate.Povolena(k, t, d, Znak(r, 30) == 'T');
  };
  // A neighbour's offer waits while the station behind the line has no
  // track for its train, or a train of the area is about to go onto that
  // line; an extra is taken only while no timed train is in the area or
  // due in it within 40 minutes (the neighbour withdraws an offer that
  // waits too long).
  signalista.souhlasDrzen = [this, &trate](long b) {
    const long t = Souhlasy[b].Trat;
    if (!trate.PrijmeSouseda(t, Znak(Souhlasy[b].Nabidky[0].view(), 30) == 'T') || trate.Odjizdi(t)) return true;
    if (Kopiruj(Souhlasy[b].Nabidky[0].view(), 7, 4) != "9999") return false;
    const int32_t ted = Ted();
    for (const auto& [cislo, v] : vlaky_)
      if (v.casovany && v.odesel < 0 && (v.prisel >= 0 ? true : v.vstup >= ted - 30 && v.vstup <= ted + 40))
        return true;
    return false;
  };
  // An extra that waits on its track for a timed train due after it goes
  // first when that timed train cannot come into the station for want of
  // the very tracks the extras hold.
  ulohy.push_back([this, &trate] {
    provoz00::Dispecer& d = signalista.d;
    for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
      const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
      if (DruhKodu(e1) != 5) continue;
      const long vlak = PlatnyVlak(StanicniKoleje[IndexKodu(e1)].Vlak);
      if (vlak == 0 || !Trate3::Mimoradny(vlak) || !provoz00::BezCesty(n) || !provoz00::CekaVlak(n, true)) continue;
      if (PredjedeCasovany(n, vlak) && !trate.Drzet(n) && trate.CasovanyCekaNaKolej(HlavniNavestidla[n].Jmeno.Znak(1)))
        provoz00::NastavCestu(d, n);
    }
  });
  // An extra comes as often as the neighbours offer it, the day counts a
  // number once: each visit of an extra is watched here, the day's own
  // checks see its last.
  struct Navsteva {
    std::string cislo;
    int32_t prisel = 0, odchod = -1;
  };
  std::map<long, Navsteva> navstevy;
  std::vector<std::string> pozde;
  ulohy.push_back([this, &navstevy, &pozde] {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      const std::string cislo = celyden::CisloBehu(v);
      Navsteva& n = navstevy[v];
      if (cislo == n.cislo) continue;
      if (!n.cislo.empty() && n.odchod >= 0 && Ted() > n.odchod + celyden::kOkrajMimoradneho)
        pozde.push_back(n.cislo + " (came at " + celyden::TextMinuty(n.prisel) + ", due out at " +
                        celyden::TextMinuty(n.odchod) + ") left at " + CasText);
      n = Navsteva{cislo, Ted(), -1};
      if (cislo.empty() || Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) != "9999") continue;
      n.odchod = celyden::MinutaOdchoduBehu(Vlaky[v].RadekVlaku.view(), Ted());
      celyden::TVlakDne& den = vlaky_[cislo];
      den.odchod = -1;
      den.prichodu = 0;
    }
  });
  Dohraj();
  for (const std::string& p : pozde) ADD_FAILURE() << p;
  // The start puts a train at the station it left up to 20 minutes ago:
  // such a train is due out from the start.
  for (auto& [cislo, v] : vlaky_)
    if (v.casovany && v.prisel == zacatek_ && v.odchod >= 0 && v.odchod < zacatek_) v.odchod = zacatek_;
  OverVlaky();
  OverSkupiny({"?????"});
  OverKoleje({{"Bvlečka", "*=?????"}});
  for (const std::string& s : Srazky()) ADD_FAILURE() << s;
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

INSTANTIATE_TEST_SUITE_P(Hodiny, Telvo3Den, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 24)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& i) {
                           return std::string(std::get<0>(i.param) ? "Telvo3N" : "Telvo3U") + "Start" +
                                  std::to_string(std::get<1>(i.param));
                         });

}  // namespace
