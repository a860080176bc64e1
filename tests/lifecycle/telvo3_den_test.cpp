// telvo3u's and telvo3n's sample area played to midnight (or for its first
// hours) as a user plays it who reads the README and OBJEKTY.txt: the start
// that the program builds from the timetable at the start time (its timed
// trains, the extras it places at the stations and the fixed set in the
// siding), the routes set where trains wait, and what OBJEKTY.txt
// ("Traffic") asks of the signalman done with the panel's commands. Each
// rule the signalman keeps beside the harness's is a sentence of that
// paragraph, named where it is kept.
//
// The two editions share the area's timetable, track plan, lists and run
// schedule, and their rules do not differ: they differ in their titles and
// the run schedule's file name. So each start is played once, in one
// edition or the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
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
#include "tests/obsah_souboru.h"

namespace {

// The area's rules of OBJEKTY.txt ("Traffic") on the area as loaded: the
// single line between Borová and Lesany, the tracks a train may take at a
// station, Lesany's platforms and 2440's track.
class Pravidla3 {
 public:
  Pravidla3() {
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const std::string_view s = TratoveKoleje[t].Stanice.view();
      if (celyden::JeStaniceOblasti(Znak(s, 1)) && celyden::JeStaniceOblasti(Znak(s, 3))) vnitrni_ = t;
      // The entry signal at each end of the line, by the direction of the
      // trains it takes in.
      vjezd_[{t, 'S'}] = IndexKodu(TratoveKoleje[t].Sousede[3]);
      vjezd_[{t, 'L'}] = IndexKodu(TratoveKoleje[t].Sousede[0]);
    }
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (StanicniKoleje[k].Jmeno.view() == "B2") b2_ = k;
  }

  static bool Mimoradny(long v) { return Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999"; }
  static bool Osobni(long v) { return PlatnyVlak(v) && Vlaky[v].RadekVlaku.Znak(30) == 'T'; }
  static char Opacny(char d) { return d == 'S' ? 'L' : 'S'; }

  // The line from station x in direction d (0 none).
  static long Trat(char x, char d) {
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t)
      if (Znak(TratoveKoleje[t].Stanice.view(), d == 'S' ? 1 : 3) == x) return t;
    return 0;
  }

  // "keeps Lesany's track 2 free from 14:05 for 2440's set" (the run
  // schedule brings it at 14:20).
  bool Rezervovana(long k) const {
    const int32_t ted = celyden::MinutaDne(CasText);
    return k == b2_ && ted >= 14 * 60 + 5 && ted < 14 * 60 + 20;
  }

  // "minds Lesany's platforms: the platform of track 1 lies beyond that of
  // track 2, so a train that comes into track 1 while a passenger train
  // stands at track 2 endangers its boarding". The station's platform
  // text: a letter 'A' to 'D' when boarding is checked, then the tracks in
  // platform order.
  static bool OhroziNastup(long k) {
    const char x = StanicniKoleje[k].Jmeno.Znak(1);
    const std::string_view s = Stanice[x - 'A' + 1].Spojeni.view();
    if (Znak(s, 1) < 'A' || Znak(s, 1) > 'D') return false;
    bool ohrozi = false;
    for (long p = 2; p + 1 <= long(s.size()); p += 2) {
      const long j = CtiCislo(Kopiruj(s, p, 2));
      if (j == k) return ohrozi;
      if (!StanicniKoleje.Platny(j)) continue;
      const long v = PlatnyVlak(StanicniKoleje[j].Vlak);
      ohrozi |= v && Vlaky[v].Poloha == 5000 + j && Osobni(v);
    }
    return false;
  }

  // Whether station track k is free or the train on it is leaving it (a
  // track closed or kept, with no train, is neither).
  static bool VolnaNeboOdjizdi(long k) {
    const TStanicniKolej& t = StanicniKoleje[k];
    return provoz00::JeKolejVolna(k) || ((t.Vlak != 0 || t.VlakCesty != 0) && provoz00::Odjizdi(k));
  }

  // Whether entry signal n reaches station track k: found by the route
  // search while the track is free, and kept; while its train is leaving
  // it, found anew each time.
  bool Dosah(long n, long k) const {
    const auto j = dosah_.find({n, k});
    if (j != dosah_.end()) return j->second;
    const TStanicniKolej& kolej = StanicniKoleje[k];
    if (!HlavniNavestidla.Platny(n) || kolej.Jmeno.Znak(1) != HlavniNavestidla[n].Jmeno.Znak(1)) return false;
    if (!VolnaNeboOdjizdi(k)) return false;
    const bool volna = provoz00::JeKolejVolna(k);
    const char d = UrciSmerNavestidla(uint16_t(1000 + n));
    const uint16_t cil = d == 'S' ? kolej.Sousede[3] : kolej.Sousede[0];
    const bool dosah = !HledejCestuKZarazeni(uint16_t(1000 + n), cil).empty();
    if (volna) dosah_[{n, k}] = dosah;
    return dosah;
  }

  // The station tracks of station x that the trains of line t in
  // direction d reach.
  std::vector<long> Koleje(long t, char d) const {
    std::vector<long> koleje;
    const auto v = vjezd_.find({t, d});
    if (v == vjezd_.end()) return koleje;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (Dosah(v->second, k)) koleje.push_back(k);
    return koleje;
  }
  // The free ones among them, but for track `krome`.
  long Volnych(long t, char d, long krome = 0) const {
    long n = 0;
    for (long k : Koleje(t, d)) n += k != krome && provoz00::JeKolejVolna(k);
    return n;
  }

  // The run that comes to station x over line t (the line between the
  // stations when not given) and has no track there yet: it runs on that
  // line toward x or has its route onto it, or it is a timed train that
  // stands at the other station to go there; 0 none.
  long Prichozi(char x, long t = 0) const {
    if (t == 0) t = vnitrni_;
    const TTratovaKolej& trat = TratoveKoleje[t];
    const std::string_view s = trat.Stanice.view();
    const char k = Znak(s, 1) == x ? 'L' : 'S', y = Znak(s, 1) == x ? Znak(s, 3) : Znak(s, 1);
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v) || Vlaky[v].RadekVlaku.Znak(23) != k) continue;
      const int32_t p = Vlaky[v].Poloha;
      const bool naY = p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) && StanicniKoleje[p - 5000].Jmeno.Znak(1) == y;
      const bool naTrat = p == 6000 + t || (naY && trat.VlakCesty == v);
      if ((naTrat || (naY && !Mimoradny(v))) && !MaCestuDo(v, x)) return v;
    }
    return 0;
  }

  // "sends an extra onto it that goes on beyond the other station (y)
  // only while that station, with the extra on any track it may take
  // there, keeps one (with a platform for a passenger train) for a train
  // that comes to it over the line beyond (running there or offered at its
  // consent box): the two could neither pass nor leave".
  bool ZabereKolejPrichozimu(long vlak, char y, char d) const {
    const long dal = Trat(y, d);
    if (dal == 0 || dal == vnitrni_) return false;
    int osobni = -1;
    if (const long u = Prichozi(y, dal)) osobni = Osobni(u);
    for (long b = 1; osobni < 0 && b <= Souhlasy.Pocet(); ++b) {
      const std::string_view nabidka = Souhlasy[b].Nabidky[0].view();
      if (Souhlasy[b].Trat == dal && !OrizniMezery(Kopiruj(nabidka, 1, 5)).empty()) osobni = Znak(nabidka, 30) == 'T';
    }
    if (osobni < 0) return false;
    for (long k : Koleje(vnitrni_, d))
      if (ProVlak(k, vnitrni_, d, Osobni(vlak)))
        for (long j : Koleje(dal, Opacny(d)))
          if (j != k && ProVlak(j, dal, Opacny(d), osobni == 1)) return false;
    return true;
  }

  // Whether a train (a passenger train or not) coming over line t in
  // direction d may be taken onto station track k: "a track free for it"
  // is one the route reaches, "one with a platform for a passenger train",
  // that endangers no boarding and is not kept for 2440; "keeps a track of
  // each of the two stations free for a train that comes to it over that
  // line: a train that will go on over that line is let into a station
  // only while another track stays free for such a train"; "gives a train
  // without passengers (Pn, Mn, Lv) a track without a platform at Lesany
  // while one is free" or its train is leaving it.
  bool ProVlak(long k, long t, char d, bool osobni) const {
    const auto v = vjezd_.find({t, d});
    if (v == vjezd_.end() || !Dosah(v->second, k) || !provoz00::JeKolejVolna(k)) return false;
    if (osobni && !(StanicniKoleje[k].Priznaky & 0x01)) return false;
    if (OhroziNastup(k) || Rezervovana(k)) return false;
    const char x = StanicniKoleje[k].Jmeno.Znak(1);
    if (t != vnitrni_ && Trat(x, d) == vnitrni_ && Volnych(vnitrni_, Opacny(d), k) == 0 && Prichozi(x) != 0)
      return false;
    if (!osobni && (StanicniKoleje[k].Priznaky & 0x01))
      for (long j : Koleje(t, d))
        if (j != k && VolnaNeboOdjizdi(j) && !(StanicniKoleje[j].Priznaky & 0x01) && !Rezervovana(j)) return false;
    return true;
  }
  bool MaKolej(long t, char d, bool osobni) const {
    for (long k : Koleje(t, d))
      if (ProVlak(k, t, d, osobni)) return true;
    return vjezd_.find({t, d}) == vjezd_.end();
  }

  // Exit signal n holds the train on the track behind it:
  // "sends a train onto the line between Borová and Lesany only when the
  // station at its other end has a track free for it", "lets a train that
  // the station lists have wait at Borová for a train coming the other way
  // leave once that train has come in", and the late train below.
  bool Drzet(long n, const std::map<std::string, celyden::TVlakDne>& vlaky) const {
    const uint16_t kod = uint16_t(1000 + n);
    const uint16_t e1 = NajdiSouseda1(kod);
    if (DruhKodu(e1) != 5) return false;
    const char d = UrciSmerNavestidla(kod), x = HlavniNavestidla[n].Jmeno.Znak(1);
    const long t = Trat(x, d);
    const TStanicniKolej& k = StanicniKoleje[IndexKodu(e1)];
    const long vlak = PlatnyVlak(k.Vlak != 0 ? k.Vlak : k.VlakCesty);
    if (t == vnitrni_ && !MaKolej(vnitrni_, d, Osobni(vlak))) return true;
    if (t == vnitrni_ && vlak != 0 && Mimoradny(vlak) &&
        ZabereKolejPrichozimu(vlak, Znak(TratoveKoleje[t].Stanice.view(), d == 'S' ? 3 : 1), d))
      return true;
    if (t == vnitrni_ && PustiVcasny(vlak, x, vlaky)) return true;
    return t != 0 && CekaNaKrizeni(vlak, x, t, vlaky);
  }

  // Whether a timed train is in the area or due in it within 40 minutes.
  static bool CasovanyBlizko(const std::map<std::string, celyden::TVlakDne>& vlaky) {
    const int32_t ted = celyden::MinutaDne(CasText);
    for (const auto& [cislo, v] : vlaky)
      if (v.casovany && v.odesel < 0 && (v.prisel >= 0 || (v.vstup >= ted - 30 && v.vstup <= ted + 40))) return true;
    return false;
  }

  // "does not let a late train take the line between Borová and Lesany
  // from a train due to leave the other station over it before the late
  // one would get there, when that train has a track to come to: the late
  // one waits for it".
  bool PustiVcasny(long vlak, char x, const std::map<std::string, celyden::TVlakDne>& vlaky) const {
    const int32_t ted = celyden::MinutaDne(CasText);
    auto zastavka = [&vlaky](const std::string& cislo, char z) -> const celyden::TVlakDne::TZastavka* {
      const auto j = vlaky.find(cislo);
      if (j == vlaky.end() || !j->second.casovany) return nullptr;
      for (const auto& s : j->second.zastavky)
        if (s.stanice == z) return &s;
      return nullptr;
    };
    const std::string_view s = TratoveKoleje[vnitrni_].Stanice.view();
    const char y = Znak(s, 1) == x ? Znak(s, 3) : Znak(s, 1);
    if (vlak == 0 || Mimoradny(vlak)) return false;
    const auto* odtud = zastavka(celyden::CisloBehu(vlak), x);
    const auto* tam = zastavka(celyden::CisloBehu(vlak), y);
    if (odtud == nullptr || tam == nullptr) return false;
    // The run's delay (1000: none known yet), or how late it stands here.
    const int32_t hlaseno = Vlaky[vlak].Zpozdeni == 1000 ? 0 : Vlaky[vlak].Zpozdeni;
    const int32_t zpozdeni = std::max<int32_t>(hlaseno, ted - odtud->odjezd);
    if (zpozdeni < 2) return false;
    // A timed train that stands at y or runs toward it from its other side.
    for (long u = 1; u <= PocetZaznamuVlaku(); ++u) {
      if (u == vlak || !PlatnyVlak(u) || Mimoradny(u)) continue;
      const char smer = Vlaky[u].RadekVlaku.Znak(23);
      const int32_t p = Vlaky[u].Poloha;
      const bool naY = p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) && StanicniKoleje[p - 5000].Jmeno.Znak(1) == y;
      if (!naY && p != 6000 + Trat(y, Opacny(smer))) continue;
      const auto* jeho = zastavka(celyden::CisloBehu(u), y);
      if (jeho != nullptr && jeho->odjezd <= tam->prijezd + zpozdeni && Trat(y, smer) == vnitrni_ &&
          MaKolej(vnitrni_, smer, Osobni(u)))
        return true;
    }
    return false;
  }

  // Whether timed train `vlak` at station x waits by its timetable for a
  // timed train that comes to x over line t before its departure from x:
  // until its departure while that train has not come in yet, and after
  // it while that train runs on line t toward x.
  static bool CekaNaKrizeni(long vlak, char x, long t, const std::map<std::string, celyden::TVlakDne>& vlaky) {
    const auto j = vlaky.find(celyden::CisloBehu(vlak));
    if (vlak == 0 || Mimoradny(vlak) || j == vlaky.end()) return false;
    int32_t odjezd = -1;
    for (const auto& z : j->second.zastavky)
      if (z.stanice == x) odjezd = z.odjezd;
    const std::string_view konce = TratoveKoleje[t].Stanice.view();
    const char y = Znak(konce, 1) == x ? Znak(konce, 3) : Znak(konce, 1);
    const int32_t ted = celyden::MinutaDne(CasText);
    for (const auto& [cislo, u] : vlaky) {
      if (cislo == j->first || !u.casovany || u.odesel >= 0) continue;
      const auto& z = u.zastavky;
      for (size_t i = 1; i < z.size(); ++i) {
        if (z[i - 1].stanice != y || z[i].stanice != x || z[i].prijezd > odjezd || z[i].prijezd < odjezd - 30) continue;
        const long u1 = Beh(cislo);
        if (u1 != 0 && Vlaky[u1].Poloha == 6000 + t) return true;
        if (ted < odjezd && PredStanici(u1, u, i, ted)) return true;
      }
    }
    return false;
  }

  // The run of train `cislo` that stands or runs in the area (0 none).
  static long Beh(const std::string& cislo) {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v)
      if (celyden::CisloBehu(v) == cislo && Vlaky[v].Poloha > 5000) return v;
    return 0;
  }

  // Whether train u (its run `vlak`, 0 none) has not yet come to the i-th
  // station of its timetable: it is not in the area yet but due, or it
  // stands at or runs toward an earlier one.
  static bool PredStanici(long vlak, const celyden::TVlakDne& u, size_t i, int32_t ted) {
    if (vlak == 0) return u.prisel < 0 && u.zastavky[i].prijezd + celyden::kOkraj >= ted;
    auto poradi = [&u](char s) {
      for (size_t j = 0; j < u.zastavky.size(); ++j)
        if (u.zastavky[j].stanice == s) return j;
      return u.zastavky.size();
    };
    const int32_t p = Vlaky[vlak].Poloha;
    if (p < 6000) return StanicniKoleje.Platny(p - 5000) && poradi(StanicniKoleje[p - 5000].Jmeno.Znak(1)) < i;
    if (!TratoveKoleje.Platny(p - 6000)) return false;
    const std::string_view konce = TratoveKoleje[p - 6000].Stanice.view();
    const size_t a = poradi(Znak(konce, 1)), b = poradi(Znak(konce, 3));
    return std::max(a == u.zastavky.size() ? 0 : a, b == u.zastavky.size() ? 0 : b) <= i;
  }

  // Whether run v has its route set into a track of station x.
  static bool MaCestuDo(long v, char x) {
    for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
      if (StanicniKoleje[j].Jmeno.Znak(1) == x && StanicniKoleje[j].VlakCesty == v) return true;
    return false;
  }

  // Whether a track of the station that the trains of line t in direction
  // d reach (with a platform for a passenger train) is being left by its
  // train: it is not held, it frees by itself.
  bool Uvolnuje(long t, char d, bool osobni) const {
    for (long k : Koleje(t, d))
      if (!provoz00::JeKolejVolna(k) && VolnaNeboOdjizdi(k) && !Rezervovana(k) &&
          (!osobni || (StanicniKoleje[k].Priznaky & 0x01)))
        return true;
    return false;
  }

  // A timed train waits for a track of station x: it runs toward x, or
  // stands at the other end of the line between the stations to go there,
  // and x has no track free for it, nor one that its train is leaving.
  bool CasovanyCekaNaKolej(char x) const {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      if (!PlatnyVlak(v) || Mimoradny(v) || MaCestuDo(v, x)) continue;
      const char d = Vlaky[v].RadekVlaku.Znak(23);
      const long t = Trat(x, Opacny(d));
      if (t == 0) continue;
      const char y = Znak(TratoveKoleje[t].Stanice.view(), d == 'S' ? 1 : 3);
      const int32_t p = Vlaky[v].Poloha;
      const bool naY = t == vnitrni_ && p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) &&
                       StanicniKoleje[p - 5000].Jmeno.Znak(1) == y;
      if ((p == 6000 + t || naY) && !MaKolej(t, d, Osobni(v)) && !Uvolnuje(t, d, Osobni(v))) return true;
    }
    // Or one offered at the consent box of a line into x.
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
      const long t = Souhlasy[b].Trat;
      const std::string_view s = TratoveKoleje[t].Stanice.view();
      const std::string_view nabidka = Souhlasy[b].Nabidky[0].view();
      const char d = Znak(s, 3) == x ? 'S' : 'L';
      if ((Znak(s, 1) == x || Znak(s, 3) == x) && !OrizniMezery(Kopiruj(nabidka, 1, 5)).empty() &&
          Kopiruj(nabidka, 7, 4) != "9999" && !MaKolej(t, d, Znak(nabidka, 30) == 'T') &&
          !Uvolnuje(t, d, Znak(nabidka, 30) == 'T'))
        return true;
    }
    return false;
  }

  // "grants a neighbour's train (A at the consent box) only when the
  // station it comes to has a track free for it".
  bool PrijmeSouseda(long b) const {
    const long t = Souhlasy[b].Trat;
    if (t == vnitrni_) return true;
    const std::string_view s = TratoveKoleje[t].Stanice.view();
    const char d = celyden::JeStaniceOblasti(Znak(s, 3)) ? 'S' : 'L';
    return MaKolej(t, d, Znak(Souhlasy[b].Nabidky[0].view(), 30) == 'T');
  }

  long vnitrni_ = 0, b2_ = 0;
  std::map<std::pair<long, char>, long> vjezd_;
  mutable std::map<std::pair<long, long>, bool> dosah_;
};

// A play of the area by the signalman of OBJEKTY.txt ("Traffic"): the
// harness's routes and consents with the rules of Pravidla3 and the tasks
// that paragraph gives him.
class Telvo3Hra : protected celyden::CelyDen {
 protected:
  // After Spust: the extras of the start set going, the rules and the
  // tasks in place.
  void PodleObjektu() {
    // "An extra placed by the start has no departure time and stands until
    // the signalman sets it going: VLAK>PD and then PD>VLAK."
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
      if (v && Pravidla3::Mimoradny(v)) {
        PovelKoleje(k, 6);
        PovelKoleje(k, 7);
      }
    }
    pravidla_.emplace();
    const Pravidla3& pravidla = *pravidla_;
    signalista.krizeniVeStanici = true;
    signalista.drzeno = [this, &pravidla](long n) { return pravidla.Drzet(n, vlaky_); };
    signalista.kolejPovolena = [&pravidla](long k, long vlak) {
      if (!PlatnyVlak(vlak)) return !pravidla.Rezervovana(k);
      const char d = Vlaky[vlak].RadekVlaku.Znak(23);
      const long t = Pravidla3::Trat(StanicniKoleje[k].Jmeno.Znak(1), Pravidla3::Opacny(d));
      return t == 0 || pravidla.ProVlak(k, t, d, Pravidla3::Osobni(vlak));
    };
    // "refuses (N) a neighbour's extra while a timed train is in the area,
    // late to come (up to half an hour) or due in it within 40 minutes".
    signalista.souhlasDrzen = [this, &pravidla](long b) {
      if (!pravidla.PrijmeSouseda(b)) return true;
      return Kopiruj(Souhlasy[b].Nabidky[0].view(), 7, 4) == "9999" && Pravidla3::CasovanyBlizko(vlaky_);
    };
    // "an extra standing in a station lets the timed trains go first, but
    // when a timed train cannot come into a station because extras hold its
    // tracks, he sends an extra on first (a track whose train is already
    // leaving it is not held: he waits for it)".
    ulohy.push_back([this, &pravidla] {
      for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
        const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
        if (DruhKodu(e1) != 5) continue;
        const long vlak = PlatnyVlak(StanicniKoleje[IndexKodu(e1)].Vlak);
        if (vlak == 0 || !Pravidla3::Mimoradny(vlak) || !provoz00::BezCesty(n) || !provoz00::CekaVlak(n, true))
          continue;
        if (!pravidla.Drzet(n, vlaky_) && pravidla.CasovanyCekaNaKolej(HlavniNavestidla[n].Jmeno.Znak(1)))
          provoz00::NastavCestu(signalista.d, n);
      }
    });
    // 2440's set: he "makes it the train with PD>VLAK once no train is on
    // its way into track 1".
    const long b1 = Kolej("B1"), b2 = pravidla.b2_;
    ulohy.push_back([this, b1, b2] {
      const std::string p = StanicniKoleje[b2].Popisek.str();
      if (StanicniKoleje[b2].Vlak == 0 && p.size() == 7 && p.substr(0, 2) == "#=" &&
          celyden::CisloBehu(CtiCislo(p.substr(2))) == "2440" && StanicniKoleje[b1].VlakCesty == 0)
        PovelKoleje(b2, 7);
    });
  }

  std::optional<Pravidla3> pravidla_;
};

class Telvo3Den : public ::testing::TestWithParam<celyden::TPripadDne>, protected Telvo3Hra {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(Telvo3Den, KazdyVlakProjedeAOdjede) {
  Spust(GetParam());
  if (HasFatalFailure()) return;
  overOdjezdy = true;
  PodleObjektu();
  Dohraj();
  if (DoPulnoci()) {
    OverSkupiny({"?????"});
    OverKoleje({{"Bvlečka", "*=?????"}});
  }
  DohrajPresPulnoc();
  OverVlaky();
  OverSrazky();
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

// The two editions share their data: each start plays once, in one of
// them by turns. A start every hour at a minute that moves through the
// hour (hh:(13 h mod 60)), and the minutes around 2435's and 2440's
// entries; each kind of day the timetable tells apart, seeds 7 and 3 in
// turn; a few whole days, the first three hours from the others.
std::vector<celyden::TPripadDne> Pripady() {
  celyden::TPlanDnu plan;
  plan.dny = celyden::DruhyDnu(kProfilTelvo3U);
  plan.semena = {"7", "3"};
  for (int h = 0; h < 24; ++h) {
    // 23:59 would play one minute.
    plan.starty.push_back({h, h == 23 ? 20 : h * 13 % 60});
    if (h == 14) plan.starty.push_back({14, 24});
  }
  plan.celych = 3;
  plan.hodin = 3;
  std::vector<celyden::TPripadDne> pripady = celyden::PripadyDne(kProfilTelvo3U, plan);
  for (size_t i = 0; i < pripady.size(); ++i)
    if (i / 2 % 2 == 1) pripady[i].program = &kProfilTelvo3N;
  return pripady;
}

INSTANTIATE_TEST_SUITE_P(Starty, Telvo3Den, ::testing::ValuesIn(Pripady()), celyden::JmenoTestu);

// The first 90 minutes from starts that no one picks by hand, on every
// kind of day, with two seeds of the generator, in each edition (the
// seeds of telvo3n's draws follow telvo3u's).
std::vector<celyden::TPripadDne> NahodnePripady() {
  std::vector<celyden::TPripadDne> pripady = celyden::NahodneStarty(kProfilTelvo3U, {});
  for (const celyden::TPripadDne& c : celyden::NahodneStarty(kProfilTelvo3N, {.semena = {3, 4}})) pripady.push_back(c);
  return pripady;
}

INSTANTIATE_TEST_SUITE_P(NahodneStarty, Telvo3Den, ::testing::ValuesIn(NahodnePripady()), celyden::JmenoTestu);

// Starts that lost a train before, played until what they lost is over.
// Monday 13:06 (seed 44): 81901, placed at Borová, stood on Lesany's
// track 3 from 13:14 to 14:34, held for the timed trains due on the line
// to Hrabová by their minutes, 2432 among them after it had come in early.
// Monday 14:03 (seed 12) and 14:04 (seed 65, telvo3n): 2432, placed at
// Borová as it is up to 20 minutes after its departure, held the line from
// Dolany until 14:06, and 2437, then due in at 14:06 with two minutes to
// Borová, ran the line in nearly five and lost 3 points ("ZVYSILO ZPOZDENI
// O 3 MIN"); it now enters at 14:03 with its line's five minutes.
// Monday 18:59 (seed 77): the start counted Lesany's track 3, which has no
// platform, as room for 703 (due there at 19:07) and put extras on both
// platform tracks; 703 found its exit from Borová at stop (-3).
// Monday 05:03 (seed 93): 81901 was taken into Lesany's track 1 while
// 81902 was leaving track 3; 2421 then had no platform there, 71902 was
// sent first over the single line, and 2421 came 5 minutes late.
// Monday 07:38 (seed 94): 81902 was sent from Borová into Lesany's last
// platform track, bound for Hrabová, as 2424 was let in from there; 2424
// found no track at Lesany, and the extras there, bound for Hrabová too,
// waited for it for good.
// Monday 09:56 (seed 15): 702 stood at Lesany to go to Borová, whose
// tracks held 71901 and 71902, the latter already leaving for Dolany;
// 71901 was sent on toward Lesany to free a track and held the single
// line, and 702 left Lesany 4 minutes late (-6).
// Monday 14:20 (seed 2, telvo3n; every seed): the start placed 2440 at
// Lesany in the minute of its set's record and judged it a set left for
// that record; it never left, and 2434 waited at Hrabová's box for it.
std::vector<celyden::TPripadDne> Nalezene() {
  // Program, day, seed, start hour and minute, end.
  return {{&kProfilTelvo3U, 9, "44", 13, 6, "14:36:00"},
          {&kProfilTelvo3U, 9, "12", 14, 3, "15:33:00"},
          {&kProfilTelvo3N, 9, "65", 14, 4, "15:34:00"},
          {&kProfilTelvo3U, 9, "77", 18, 59, "19:20:00"},
          {&kProfilTelvo3U, 9, "93", 5, 3, "05:35:00"},
          {&kProfilTelvo3U, 9, "94", 7, 38, "08:20:00"},
          {&kProfilTelvo3U, 9, "15", 9, 56, "10:20:00"},
          {&kProfilTelvo3N, 9, "2", 14, 20, "14:55:00"}};
}

INSTANTIATE_TEST_SUITE_P(Nalezene, Telvo3Den, ::testing::ValuesIn(Nalezene()), celyden::JmenoTestu);

// 2435 comes from Nivy over the line from Dolany to Borová, where the
// station list has it from 13.46 to 13.47 ("Os  2435 z Niv 13.46 13.47 1
// do Hrabové"), waited for there by 2432. A user who keeps OBJEKTY.txt's
// rules and sets its entry route into Borová from the minute before the
// list's arrival (13:45) loses no point: 2435 comes to the entry signal
// after that and stands at Borová at 13:45 or 13:46. Before, its line
// entered at 13:41 with five minutes to Borová, and it ran them in about
// one: the running of a line section is held to its timetable's minutes
// only for a train that entered at the line's station, Dolany, and a
// train from Nivy runs under the entry 'A'. It came to the entry signal at
// stop from 13:42 to 13:44 and lost 2 points ("NAV.S NA STUJ PRO
// VL.2435").
class Telvo3Prijezd2435 : public ::testing::TestWithParam<celyden::TPripadDne>, protected Telvo3Hra {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(Telvo3Prijezd2435, PrijedeKdyzSeznamRika) {
  Spust(GetParam());
  if (HasFatalFailure()) return;
  overOdjezdy = true;
  PodleObjektu();
  const auto podleObjektu = signalista.drzeno;
  signalista.drzeno = [podleObjektu](long n) {
    return podleObjektu(n) || (HlavniNavestidla[n].Jmeno.Znak(1) == 'A' &&
                               celyden::CisloBehu(VlakPredNavestidlem(n)) == "2435" && Ted() < 13 * 60 + 45);
  };
  int32_t prijezd = -1;
  ulohy.push_back([&prijezd] {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
      if (prijezd < 0 && StanicniKoleje[k].Jmeno.Znak(1) == 'A' &&
          celyden::CisloBehu(StanicniKoleje[k].Vlak) == "2435" &&
          Vlaky[StanicniKoleje[k].Vlak].Poloha == int32_t(5000 + k))
        prijezd = Ted();
  });
  Dohraj();
  EXPECT_GE(prijezd, 13 * 60 + 45);
  EXPECT_LE(prijezd, 13 * 60 + 46);
  OverVlaky();
  OverSrazky();
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

std::vector<celyden::TPripadDne> Prijezdy2435() {
  std::vector<celyden::TPripadDne> pripady;
  for (const auto& [program, minuta, semeno] :
       {std::tuple{&kProfilTelvo3U, 5, "7"}, std::tuple{&kProfilTelvo3N, 35, "3"}}) {
    celyden::TPripadDne c;
    c.program = program;
    c.hodina = 10;
    c.minuta = minuta;
    c.semeno = semeno;
    c.konec = "13:50:00";
    pripady.push_back(c);
  }
  return pripady;
}

INSTANTIATE_TEST_SUITE_P(Starty, Telvo3Prijezd2435, ::testing::ValuesIn(Prijezdy2435()), celyden::JmenoTestu);

// 702 runs through Borová at 10:10 without a stop. A start from 10:10 to
// 10:30 places it on Borová's track 2, its departure five minutes after
// the start; the start at 10:15 with seed 3 also places the extra 71902,
// bound for Dolany over Borová too, on a track of Lesany. A user sets 702's
// exit route before its minute and lets the extra wait behind it (the
// harness's signalman, who refuses the neighbours' extras here): 702
// leaves Borová at 10:20, the extra after it, and no points are lost. A
// signalman who set 702's exit at its minute lost 3 points for the signal
// at stop; one who let the extra go first held 702 until the extra had
// left the line to Dolany, and lost them too.
class Telvo3Umisteny702 : public ::testing::TestWithParam<const ProfilSestaveni*>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(Telvo3Umisteny702, OdjedeVeSvujCasPredMimoradnym) {
  celyden::TPripadDne c;
  c.program = GetParam();
  c.den = 9;
  c.semeno = "3";
  c.hodina = 10;
  c.minuta = 15;
  c.konec = "10:35:00";
  Spust(c);
  if (HasFatalFailure()) return;
  const long a2 = Kolej("A2");
  ASSERT_EQ(celyden::CisloBehu(StanicniKoleje[a2].Vlak), "702") << Prubeh();
  ASSERT_EQ(StanicniKoleje[a2].TextOdjezdu.str(), "1020");
  long mimoradny = 0;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    if (StanicniKoleje[k].Jmeno.Znak(1) == 'B' && celyden::CisloBehu(StanicniKoleje[k].Vlak) == "71902") mimoradny = k;
  ASSERT_NE(mimoradny, 0) << Prubeh();
  PovelKoleje(mimoradny, 6);
  PovelKoleje(mimoradny, 7);
  // "refuses (N) a neighbour's extra while a timed train is in the area":
  // no timed train is offered before 10:35.
  signalista.souhlasDrzen = [](long) { return true; };
  Dohraj();
  const auto odjezd = [this](const char* cislo) {
    for (const auto& [x, kdy] : vlaky_[cislo].odjezdy)
      if (x == 'A') return kdy;
    return -1;
  };
  EXPECT_EQ(odjezd("702"), 10 * 60 + 20) << Prubeh();
  EXPECT_GE(odjezd("71902"), 10 * 60 + 20) << Prubeh();
  EXPECT_EQ(Srazky(), std::vector<std::string>{}) << Prubeh();
}

INSTANTIATE_TEST_SUITE_P(Edice, Telvo3Umisteny702, ::testing::Values(&kProfilTelvo3U, &kProfilTelvo3N),
                         [](const ::testing::TestParamInfo<const ProfilSestaveni*>& i) { return i.param->program; });


// 2440's set comes onto Lesany's track 2 at 14:20 by the run schedule.
// From a start at 14:00, the routes set where trains wait, the trains
// before it run as the cases below say.
class Telvo3Souprava2440 : public ::testing::Test, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }

  void Spust1400(const char* konec) {
    celyden::TPripadDne c;
    c.program = &kProfilTelvo3U;
    c.hodina = 14;
    c.konec = konec;
    Spust(c);
  }

  // Whether main signal n is the exit of the station track of station x
  // that holds train `cislo`.
  static bool Odjezd(long n, char x, const char* cislo) {
    const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + n));
    if (DruhKodu(e1) != 5) return false;
    const TStanicniKolej& k = StanicniKoleje[IndexKodu(e1)];
    return k.Jmeno.Znak(1) == x && celyden::CisloBehu(k.Vlak) == cislo;
  }

  std::string Denik() const {
    std::string slozka = AdresarDat;
    for (char& c : slozka)
      if (c == '\\') c = '/';
    return ObsahSouboru(adresar_.Cesta() / (slozka + "denik.txt"));
  }
};

// A train standing on track 2 from before 14:20 to past 14:50 (45302,
// which runs through Lesany at 14:05, taken onto track 2 and held there)
// keeps the set from coming: after its half hour the diary names the train
// and the track, and 2440 does not come.
TEST_F(Telvo3Souprava2440, VlakNaKoleji2VeZnameniDeniku) {
  Spust1400("14:52:00");
  if (HasFatalFailure()) return;
  const long b2 = Kolej("B2");
  signalista.kolejPovolena = [b2](long k, long vlak) { return (k == b2) == (celyden::CisloBehu(vlak) == "45302"); };
  signalista.drzeno = [](long n) { return Odjezd(n, 'B', "45302"); };
  Dohraj();
  ASSERT_EQ(celyden::CisloBehu(StanicniKoleje[b2].Vlak), "45302") << Prubeh();
  EXPECT_NE(Denik().find("14:51:00>VE ST.Les NA KOL.2 NEPRISTAVENA SV PRO VL.2440, KOLEJ OBSAZENA VL.45302\r\n"),
            std::string::npos)
      << Denik();
  EXPECT_LT(vlaky_["2440"].prisel, 0);
}

// 2437 held at Borová until 14:15, five minutes late, stands at Lesany
// over 14:20, when the set comes: 2440 is made the train with PD>VLAK and
// leaves.
TEST_F(Telvo3Souprava2440, ZpozdenyVlakSoupravuNevytlaci) {
  Spust1400("14:50:00");
  if (HasFatalFailure()) return;
  signalista.drzeno = [](long n) { return Ted() < 14 * 60 + 15 && Odjezd(n, 'A', "2437"); };
  const long b2 = Kolej("B2");
  ulohy.push_back([this, b2] {
    const std::string p = StanicniKoleje[b2].Popisek.str();
    if (StanicniKoleje[b2].Vlak == 0 && p.size() == 7 && p.substr(0, 2) == "#=" &&
        celyden::CisloBehu(CtiCislo(p.substr(2))) == "2440")
      PovelKoleje(b2, 7);
  });
  Dohraj();
  const celyden::TVlakDne& v2437 = vlaky_["2437"];
  ASSERT_EQ(v2437.odjezdy.size(), 2u) << Prubeh();
  EXPECT_EQ(v2437.odjezdy[1].first, 'B');
  EXPECT_GE(v2437.odjezdy[1].second, 14 * 60 + 20);
  const celyden::TVlakDne& v = vlaky_["2440"];
  EXPECT_EQ(v.prisel, 14 * 60 + 20) << Prubeh();
  EXPECT_EQ(v.jak, "odjel") << Prubeh();
  EXPECT_EQ(Denik().find("NEPRISTAVENA"), std::string::npos) << Denik();
}

}  // namespace
