// Dorvik's sample area "00" played from start times spread over the day (at
// whole hours and at other minutes, a few whole days and the first three
// hours of the others) and from starts drawn at random (their first 90
// minutes), on every day of the week, as a user plays it
// (tests/lifecycle/cely_den.h):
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
// The extras that the neighbours offer during the run come as the area's
// settings have them (nothing here turns them off): the signalman answers
// their offers as OBJEKTY.txt says, and the day's watch takes a number of
// the pool that comes again after it left for another extra, held to its
// own margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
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
#include "movement/vlaky.h"
#include "tests/lifecycle/cely_den.h"
#include "timetable/cas.h"

namespace {

// Whether another drawn line track between the same two stations as line
// track t runs toward L (smerL) or S: one with a main signal at both ends
// (the partner of a line drawn off the panel has none), with `kSousedovi`
// also one to a neighbour, which has one at the area's end alone.
bool JinaTratSmerem(long t, bool smerL, bool kSousedovi = false) {
  const TTratovaKolej& a = TratoveKoleje[t];
  for (long u = 1; u <= TratoveKoleje.Pocet(); ++u) {
    const TTratovaKolej& b = TratoveKoleje[u];
    const int konce = (DruhKodu(b.Sousede[0]) == 1) + (DruhKodu(b.Sousede[3]) == 1);
    if (u == t || konce < (kSousedovi ? 1 : 2)) continue;
    if (b.Stanice.Znak(1) == a.Stanice.Znak(1) && b.Stanice.Znak(3) == a.Stanice.Znak(3) &&
        ((b.Stav & provoz00::kSmerL) != 0) == smerL)
      return true;
  }
  return false;
}

// The entry signals of station x at the ends of the line tracks from
// station p that a train from p would run on: a track that runs the other
// way is turned only when no other track of the line runs the train's way
// (with `kSousedovi` counting a line to a neighbour: JinaTratSmerem).
std::vector<uint16_t> VjezdyZ(char p, char x, bool kSousedovi = false) {
  std::vector<uint16_t> vjezdy;
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& trat = TratoveKoleje[t];
    const bool smerS = trat.Stanice.Znak(1) == p && trat.Stanice.Znak(3) == x;
    if (!smerS && !(trat.Stanice.Znak(1) == x && trat.Stanice.Znak(3) == p)) continue;
    const uint16_t vjezd = smerS ? trat.Sousede[3] : trat.Sousede[0];
    if (DruhKodu(vjezd) != 1 || HlavniNavestidla[IndexKodu(vjezd)].Jmeno.Znak(1) != x) continue;
    if (((trat.Stav & provoz00::kSmerL) != 0) == smerS && JinaTratSmerem(t, !smerS, kSousedovi)) continue;
    vjezdy.push_back(vjezd);
  }
  return vjezdy;
}

// The line tracks between stations p and q (a double line has two).
long PocetKolejiMezi(char p, char q) {
  long n = 0;
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& trat = TratoveKoleje[t];
    if ((trat.Stanice.Znak(1) == p && trat.Stanice.Znak(3) == q) ||
        (trat.Stanice.Znak(1) == q && trat.Stanice.Znak(3) == p))
      ++n;
  }
  return n;
}

// The run standing on station track k, 0 when none.
long VlakKoleje(long k) { return PlatnyVlak(StanicniKoleje[k].Vlak); }

// The extra (an untimed run) standing on the station track behind exit
// signal n, and where its line passes n's station x: at column z, the next
// station y three columns on (its running minutes to y at z + 4, its dwell
// there at z + 5). `vlak` is 0 when no extra stands there or its line does
// not pass x.
struct TMimoradnyZa {
  long kolej = 0, vlak = 0, z = 0;
  char x = 0, y = 0;
  std::string_view radek;
};
TMimoradnyZa MimoradnyZa(long n) {
  TMimoradnyZa m;
  m.kolej = IndexKodu(NajdiSouseda1(uint16_t(1000 + n)));
  const long vlak = VlakKoleje(m.kolej);
  if (vlak == 0 || Kopiruj(Vlaky[vlak].RadekVlaku.view(), 7, 4) != "9999") return m;
  m.radek = Vlaky[vlak].RadekVlaku.view();
  m.x = HlavniNavestidla[n].Jmeno.Znak(1);
  for (long z = 44; z + 5 <= long(m.radek.size()); z += 3)
    if (char(std::toupper(static_cast<unsigned char>(Znak(m.radek, z)))) == m.x) {
      m.vlak = vlak;
      m.z = z;
      m.y = char(std::toupper(static_cast<unsigned char>(Znak(m.radek, z + 3))));
      break;
    }
  return m;
}

// Whether station tracks a and b follow one another, a route signal
// between them (Vidly's 1 and 1a): a train on the one leaves past the
// other.
bool ZaSebou(long a, long b) {
  for (long m = 1; m <= HlavniNavestidla.Pocet(); ++m) {
    const auto& s = HlavniNavestidla[m].Sousede;
    if (std::find(std::begin(s), std::end(s), 5000 + a) != std::end(s) &&
        std::find(std::begin(s), std::end(s), 5000 + b) != std::end(s))
      return true;
  }
  return false;
}

// Whether the run's delay costs points: a passenger train's (its class's
// delay penalty); a freight train's, an engine's or an extra's costs none.
bool ZpozdeniStojiBody(long vlak) {
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  return radek.substr(6, 4) != "9999" && TrestZpozdeni[UrciTriduVlaku(radek)] > 0;
}

// The column of the group of the station that run `vlak` goes on to from
// station x by its line, 0 when its line has no such station.
long DalsiSkupina(long vlak, char x) {
  const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
  for (long z = 44; z + 5 <= long(radek.size()); z += 3) {
    if (char(std::toupper(static_cast<unsigned char>(Znak(radek, z)))) != x) continue;
    const char dalsi = char(std::toupper(static_cast<unsigned char>(Znak(radek, z + 3))));
    if (dalsi == x) continue;  // the second group of a long stop
    return z + 3;
  }
  return 0;
}

// The station that run `vlak` goes on to from station x, 0 when none.
char DalsiStanice(long vlak, char x) {
  const long z = DalsiSkupina(vlak, x);
  return z == 0 ? 0 : char(std::toupper(static_cast<unsigned char>(Vlaky[vlak].RadekVlaku.Znak(z))));
}

// The minutes that run `vlak` runs from station x to station y by its
// line, -1 when its line does not run from x straight on to y.
int32_t JizdaMezi(long vlak, char x, char y) {
  const long z = DalsiSkupina(vlak, x);
  return z != 0 && DalsiStanice(vlak, x) == y ? int32_t(uint8_t(Vlaky[vlak].RadekVlaku.Znak(z + 1))) : -1;
}

bool MaKamVjet(uint16_t vjezd, long vlak, const std::function<bool(long, long)>& povolena, bool ted = false,
               bool odjizdi = false, const std::function<bool(long)>& uvolni = {});
bool CekaNaOdjezd(long n, bool fronta = true);

// The signalman's own plan, which the platform check (PresNastupisteDle)
// reads beside the panel's state, each set for one judgement (TNaChvili).
// `ustupujici`: the run whose platform closes no other track while it is
// counted as moving out of the way (UstoupiCasovanemu).
// `odjizdejiciVolne`: a train that leaves its track by its set route
// closes no platform while a train is judged that has yet to run the line
// to the station (the exit's MaKamVjet): it has cleared the track by the
// time that one comes in. Before, on Saturday from 11:57 (seed 37) and
// Wednesday from 12:01 (seed 43), 903's exit from Modrava waited until
// 81901, leaving Vidly's track 1 at 12:16, had cleared it (a stopping
// passenger train may not cross it to track 3), and 903 came to AS1 at
// stop at its 12:18.
long ustupujici = 0;
bool odjizdejiciVolne = false;
template <class T>
struct TNaChvili {
  T& x;
  T predtim;
  TNaChvili(T& c, T v) : x(c), predtim(c) { x = v; }
  ~TNaChvili() { x = predtim; }
  TNaChvili(const TNaChvili&) = delete;
  TNaChvili& operator=(const TNaChvili&) = delete;
};

// The minutes a train takes to clear a station track once it leaves.
constexpr int32_t kMinutUvolneni = 2;

// Whether run v on station track j holds the way of a route into track k
// that runs over j (Vidly's 1a, reached over track 1) for a train that
// comes in `za` minutes: one that waits to go on that way (dal: j's exit
// signal that way) and fits k moves on to it; one that leaves (its exit
// route set, or on the line already) frees the way; one that stands frees
// it only when it is due to leave early enough to clear j before the
// train comes. Before, a train was sent toward Vidly counting on 1a behind
// one that stood on track 1 due out minutes later, and stopped at Vidly's
// entry signal (Thursday 23:52 seed 68, 5119 behind 45119; Sunday 00:34
// seed 58 and Monday 00:35 seed 13, 81901 behind 81101).
bool ZdrziCestu(long j, long v, long k, uint16_t dal, int32_t za) {
  const TStanicniKolej& kolej = StanicniKoleje[j];
  const uint16_t ven = Vlaky[v].RadekVlaku.Znak(23) == 'S' ? kolej.Sousede[3] : kolej.Sousede[0];
  if (Vlaky[v].Poloha > 6000 || (DruhKodu(ven) == 1 && HlavniNavestidla[IndexKodu(ven)].OdkazCesty != 0)) return false;
  if (DruhKodu(dal) == 1 && CekaNaOdjezd(IndexKodu(dal), false)) return provoz00::Vejde(k, v);
  const std::string_view odjezd = kolej.TextOdjezdu.view();
  return !JeCasHHMM(odjezd) || RozdilMinut(CasHHMM, odjezd) + kMinutUvolneni > za;
}

// A train that waits at main signal n gives line track t up to a timed
// train that is to leave n's station onto t and stands there or comes
// toward it: an extra (an untimed line) to one due within ten minutes (the
// extra would hold the line in front of the train the timetable runs; the
// signalman lets one train at a time onto a line track), and a timed train
// whose delay costs no points (Pn, Mn, Lv) to a passenger train due before
// the first would get to the line's far station and that has a track to
// come into there (every minute the passenger train waits costs its class's
// delay penalty: 45119, placed late at Vidly at 23:53, took the single line
// a minute before 5120 was due onto it, and 5120 lost 4 points). The
// passenger train may still stand at the station before (5101 at Modrava,
// due out of Vidly onto the single line at 04:29, while 62105 waited on
// Vidly's track 1 for it at 04:26, Wednesday from 04:24, seed 17). A
// train that gives way on a track with another behind it on its way out
// (Vidly's 1, 1a behind) moves on there when that track is free and long
// enough, and from there (as from 1a) it closes no platform to the
// passenger train: 5101 comes into track 3. One whose route in is set
// has its track (62105 on 1a would leave it for the line once 5101's
// route into track 3 was set).
// A timed train still on its way in that finds no track at the station
// (`povolena`: one the area's tasks let it into) gets none by an extra's
// waiting: the extra goes and may free one. Before, Thursday from 05:46
// (seed 8) held 41905 on Vidly's 1a for 902, which came from Zálesí and
// could take only 1a (track 2 was closed to it by an extra on track 4,
// across its platform), and 902 stood at the entry signal for 15 minutes.
bool UstoupiCasovanemu(long n, long t, const std::function<bool(long, long)>& povolena) {
  const long kolej = IndexKodu(NajdiSouseda1(uint16_t(1000 + n)));
  const long v = VlakKoleje(kolej);
  if (v == 0 || ZpozdeniStojiBody(v)) return false;
  const long vpredu = [&] {
    for (const uint16_t x : HlavniNavestidla[n].Sousede)
      if (DruhKodu(x) == 5 && IndexKodu(x) != kolej) return long(IndexKodu(x));
    return 0L;
  }();
  const bool ustoupi = !TestujPriznakKoleje(kolej) || (vpredu != 0 && provoz00::JeKolejVolna(vpredu) && provoz00::Vejde(vpredu, v));
  const TNaChvili<long> ustup(ustupujici, ustoupi ? v : 0);
  const bool mimoradny = Vlaky[v].RadekVlaku.view().substr(6, 4) == "9999";
  const char s = HlavniNavestidla[n].Jmeno.Znak(1);
  const TTratovaKolej& trat = TratoveKoleje[t];
  const char dal = trat.Stanice.Znak(1) == s ? trat.Stanice.Znak(3) : trat.Stanice.Znak(1);
  const int32_t jizda = mimoradny ? 0 : JizdaMezi(v, s, dal);
  if (!mimoradny && jizda < 0) return false;
  const std::string usek{s, dal};
  for (long w = 1; w <= PocetZaznamuVlaku(); ++w) {
    if (w == v || PlatnyVlak(w) == 0) continue;
    const std::string_view radek = Vlaky[w].RadekVlaku.view();
    if (radek.size() < 44 || radek.substr(6, 4) == "9999" || (!mimoradny && !ZpozdeniStojiBody(w))) continue;
    if (!JedeVlakPresStanice(Usek(radek, 44, 255), usek, 6)) continue;
    const int32_t p = Vlaky[w].Poloha;
    const bool zde =
        p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) && StanicniKoleje[p - 5000].Jmeno.Znak(1) == s;
    const bool jede = p > 6000 && p - 6000 != t && TratoveKoleje.Platny(p - 6000) &&
                      (TratoveKoleje[p - 6000].Stanice.Znak(1) == s || TratoveKoleje[p - 6000].Stanice.Znak(3) == s);
    // One that stands at the station before, to come to s next.
    const char x = p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000) ? StanicniKoleje[p - 5000].Jmeno.Znak(1) : 0;
    const bool pred = !mimoradny && x != 0 && x != s && DalsiStanice(w, x) == s;
    if (pred) {
      const std::vector<uint16_t> vjezdy = VjezdyZ(x, s);
      if (std::none_of(vjezdy.begin(), vjezdy.end(),
                       [&](uint16_t vjezd) { return MaKamVjet(vjezd, w, povolena, true); }))
        continue;
    }
    // One that stands behind the extra (on Vidly's track 1, the extra on
    // 1a) leaves after it: the extra goes first.
    if ((!zde && !jede && !pred) || (zde && ZaSebou(p - 5000, kolej))) continue;
    // One whose route into a track at s is set has its track (behind
    // this one's, it leaves after it, as one that stands there).
    long cesta = 0;
    for (long k = 1; k <= StanicniKoleje.Pocet() && cesta == 0; ++k)
      if (StanicniKoleje[k].Jmeno.Znak(1) == s && PlatnyVlak(StanicniKoleje[k].VlakCesty) == w) cesta = k;
    if (cesta != 0 && ZaSebou(cesta, kolej)) continue;
    const bool maCestu = cesta != 0;
    if (jede && !maCestu) {
      const TTratovaKolej& prijezd = TratoveKoleje[p - 6000];
      const uint16_t vjezd = Znak(radek, 23) == 'S' ? prijezd.Sousede[3] : prijezd.Sousede[0];
      if (DruhKodu(vjezd) == 1 && HlavniNavestidla[IndexKodu(vjezd)].Jmeno.Znak(1) == s &&
          !MaKamVjet(vjezd, w, povolena, true))
        continue;
    }
    const std::string odjezd = UrciCasVeStanici(w, s, 2);
    if (!JeCasHHMM(odjezd)) continue;
    const int32_t za = RozdilMinut(CasHHMM, odjezd);
    if (mimoradny ? std::abs(za) > 10 : za < -10 || za > jizda) continue;
    if (zde || pred || maCestu || mimoradny) return true;
    // One on its way gets it only when it has a track to come into at s.
    const TTratovaKolej& k = TratoveKoleje[p - 6000];
    if (MaKamVjet(k.Stanice.Znak(3) == s ? k.Sousede[3] : k.Sousede[0], w, povolena)) return true;
  }
  return false;
}

// Whether a route into station track k waits in its station's queue (set
// a few seconds after it is asked for), but for one from signal `krome`
// (the entry that the train asked about comes in by): the track is taken.
// Before, on Thursday from 19:56 (seed 36) 81901 was sent from Modrava at
// 20:00:04 counting on Vidly's track 3, while 5116's route from Zálesí
// into it waited in Vidly's queue, and stopped at Vidly's entry signal.
bool CestaVeFronte(long k, uint16_t krome) {
  const auto& stanice = Stanice[StanicniKoleje[k].Jmeno.Znak(1) - 'A' + 1];
  const std::string kolej = std::to_string(5000 + k), od = std::to_string(krome);
  for (int i = 0; i < stanice.PocetPrikazu; ++i) {
    const std::string cesta = stanice.CestyPrikazu[i].Cesty[0].str();
    for (size_t j = 4; j + 4 <= cesta.size() && cesta.compare(0, 4, od) != 0; j += 4)
      if (cesta.compare(j, 4, kolej) == 0) return true;
  }
  return false;
}

// Whether a route from main signal n waits in its station's queue.
bool PrikazZ(long n) {
  const auto& stanice = Stanice[HlavniNavestidla[n].Jmeno.Znak(1) - 'A' + 1];
  const std::string od = std::to_string(1000 + n);
  for (int i = 0; i < stanice.PocetPrikazu; ++i)
    if (stanice.CestyPrikazu[i].Cesty[0].view().substr(0, 4) == od) return true;
  return false;
}

// Whether run `vlak` coming toward entry signal `vjezd` finds a track to
// come into at the signal's station (`povolena`: the tracks the area's
// tasks let it into): a free one that a train route from the signal
// reaches, not one whose route from another signal waits in the station's
// queue (CestaVeFronte) (with `odjizdi`, also one whose train is leaving
// it, or that `uvolni` says its train clears before this one comes: a
// train that comes later finds it free; with `ted`, one whose route runs
// over no other station track that is taken: Vidly's 1 is reached from
// Zálesí's entry only over 1a).
// A line that leaves the area (no entry signal at its end) has room. A
// track that the route reaches over another track (Vidly's 1a, behind
// track 1) does not count while a train there waits to go on that way and
// fits it: it moves on to 1a to wait for the single line (81901,
// sent from Modrava at 06:05 toward 1a behind 60903 on track 1, found 1a
// taken by 60903 and track 1 behind a passenger train's platform, and
// stopped at Vidly's entry signal); any other train there frees the way
// as it leaves, in time only when it leaves soon enough (ZdrziCestu).
// With no train there, a route into that track that waits in the queue or
// is set for another train still coming holds the way too: that train
// comes to stand on it first (on Tuesday from 19:51, seed 73, 81901 was
// sent from Modrava at 20:00:04 counting on 1a while 5116's route into
// track 1 waited in Vidly's queue, and stopped at Vidly's entry signal).
bool MaKamVjet(uint16_t vjezd, long vlak, const std::function<bool(long, long)>& povolena, bool ted, bool odjizdi,
               const std::function<bool(long)>& uvolni) {
  if (DruhKodu(vjezd) != 1) return true;
  const char smer = UrciSmerNavestidla(vjezd);
  const char stanice = HlavniNavestidla[IndexKodu(vjezd)].Jmeno.Znak(1);
  // The minutes the train has to come, by its line from the station where
  // it stands; none when it is on its way.
  const int32_t p = PlatnyVlak(vlak) != 0 ? Vlaky[vlak].Poloha : 0;
  const int32_t za = p > 5000 && p < 6000 && StanicniKoleje.Platny(p - 5000)
                         ? std::max(0, JizdaMezi(vlak, StanicniKoleje[p - 5000].Jmeno.Znak(1), stanice))
                         : 0;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const bool uvolnena = odjizdi && (provoz00::Odjizdi(k) || (uvolni && uvolni(k)));
    if (kolej.Jmeno.Znak(1) != stanice || !(provoz00::JeKolejVolna(k) || uvolnena) || CestaVeFronte(k, vjezd) ||
        (povolena && !povolena(k, vlak)))
      continue;
    const std::string cesta = HledejCestuKZarazeni(vjezd, smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0]);
    if (cesta.empty()) continue;
    bool volna = true;
    for (size_t i = 0; ted && volna && i + 4 <= cesta.size(); i += 4) {
      const uint16_t kod = uint16_t(CtiCislo(cesta.substr(i, 4)));
      for (long j = 1; volna && DruhKodu(kod) == 4 && j <= StanicniKoleje.Pocet(); ++j)
        volna = j == k || DejPrvekKoleje(j) != IndexKodu(kod) || provoz00::JeKolejVolna(j);
    }
    if (!volna) continue;
    bool zabrana = false;
    for (long j = 1; j <= StanicniKoleje.Pocet() && !zabrana; ++j) {
      const uint16_t dil = DejPrvekKoleje(j);
      if (dil == 0 || dil == DejPrvekKoleje(k)) continue;
      const long jiny = VlakKoleje(j);
      const long prichozi = PlatnyVlak(StanicniKoleje[j].VlakCesty);
      const uint16_t dal = smer == 'S' ? StanicniKoleje[j].Sousede[3] : StanicniKoleje[j].Sousede[0];
      if (jiny != 0 ? !ZdrziCestu(j, jiny, k, dal, za)
                    : !CestaVeFronte(j, vjezd) && (prichozi == 0 || prichozi == vlak || provoz00::Odjizdi(j)))
        continue;
      const std::string kod = std::to_string(4000 + dil);
      for (size_t i = 0; i + 4 <= cesta.size() && !zabrana; i += 4) zabrana = cesta.compare(i, 4, kod) == 0;
    }
    if (!zabrana) return true;
  }
  return false;
}

// The same for the run waiting at exit signal n, sent onto line track t:
// the entry signal at the line's far end, where a train leaving its track
// closes no platform (odjizdejiciVolne).
bool MaKamVjet(long n, long t, const std::function<bool(long, long)>& povolena) {
  const char smer = UrciSmerNavestidla(uint16_t(1000 + n));
  const uint16_t vjezd = smer == 'S' ? TratoveKoleje[t].Sousede[3] : TratoveKoleje[t].Sousede[0];
  const TNaChvili<bool> odjizdejici(odjizdejiciVolne, true);
  return MaKamVjet(vjezd, VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n)))), povolena);
}

// A train that runs through station track k in direction `smer` and comes
// in on its route, within a minute of its minute or late: its exit is
// asked before it is on the track, since an exit signal shows proceed only
// once the level crossings on the way out have closed (Modrava's AS1 and
// AS2, crossing B, 30 s). Before, on Thursday from 13:44 (seed 86)
// 10501's exit was asked when it reached Modrava's track 1, 36 s before
// its 14:23, and it stood at AS1 at stop when its minute came.
bool ProjizdiDoKoleje(long k, char smer) {
  const long v = PlatnyVlak(StanicniKoleje[k].VlakCesty);
  if (v == 0 || Vlaky[v].Poloha == int32_t(5000 + k)) return false;
  const std::string_view radek = Vlaky[v].RadekVlaku.view();
  const char stanice = StanicniKoleje[k].Jmeno.Znak(1);
  if (Znak(radek, 23) != smer || Znak(radek, 18) == stanice || CtiKodZastavky(v, stanice) != 0) return false;
  const std::string odjezd = UrciCasVeStanici(v, stanice, 2);
  return JeCasHHMM(odjezd) && RozdilMinut(CasHHMM, odjezd) <= 1;
}

// A train on the station track behind exit signal n that waits for its way
// on: under way (provoz00's rule, which on a single line waits for the
// arrival to be judged, and 1a judges none), or in the last minute of its
// countdown in the signal's direction: a route set a minute ahead keeps a
// train that runs through from standing at a signal at stop when its
// minute comes. Without `fronta`, whether or not another route waits in
// the station's queue (which keeps the signalman from asking for this
// one yet): Thursday from 19:56 (seed 36), with 5116's route from Zálesí
// in Vidly's queue, 60903 on track 1, waiting for the single line, looked
// to leave by its 20:00, and 81901 was sent from Modrava counting on 1a
// behind it.
bool CekaNaOdjezd(long n, bool fronta) {
  if (fronta ? !provoz00::BezCesty(n) : HlavniNavestidla[n].OdkazCesty != 0 || PrikazZ(n)) return false;
  if (provoz00::CekaVlak(n, true)) return true;
  const uint16_t k = NajdiSouseda1(uint16_t(1000 + n));
  if (DruhKodu(k) == 5 && ProjizdiDoKoleje(IndexKodu(k), UrciSmerNavestidla(uint16_t(1000 + n)))) return true;
  const long v = DruhKodu(k) == 5 ? VlakKoleje(IndexKodu(k)) : 0;
  if (v == 0) return false;
  // A track without the track flag (1a) judges no arrival: a train that
  // came in under way waits there under way (and keeps the position of the
  // station's track it came from: a move within a station gives none).
  if (!TestujPriznakKoleje(IndexKodu(k))) return JeSmerVlakuShodny(n, v);
  if (Vlaky[v].Poloha != int32_t(k)) return false;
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
      if (UstoupiCasovanemu(n, t, povolena) || !MaKamVjet(n, t, povolena) || HledejCestuKZarazeni(kod, cil).empty()) {
        if (drzi == n) drzi = 0;
        continue;
      }
      // Kept only while the search turns the line: a route that cannot be
      // set for another reason (a track on the way taken) keeps nothing.
      drzi = provoz00::Pozaduj(d, n, cil) || smerSedi ? 0 : n;
      return;
    }
}

// The tracks along station track k's platform, in the order of the
// station's list ("*0709@0805": tracks 7 and 9 along one platform, 8 and 5
// along the other); empty when the list has none. A twin track (A4a) is
// its partner (A4) in the list: k becomes the partner.
std::vector<long> SkupinaNastupiste(long& k) {
  for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
    if (StanicniKoleje[j].KolejDp == k) k = j;
  const char c = StanicniKoleje[k].Jmeno.Znak(1);
  const std::string s = Stanice[c - 'A' + 1].Spojeni.str();
  if (s.empty() || s[0] != '*') return {};
  size_t od = 1;
  while (od <= s.size()) {
    size_t konec = s.find('@', od);
    if (konec == std::string::npos) konec = s.size();
    std::vector<long> skupina;
    for (size_t i = od; i + 2 <= konec; i += 2) skupina.push_back(CtiCislo(s.substr(i, 2)));
    od = konec + 1;
    if (std::find(skupina.begin(), skupina.end(), k) != skupina.end()) return skupina;
  }
  return {};
}

// A passenger train (class T) that stops at station c.
bool ZastavujiciOsobni(long v, char c) {
  return PlatnyVlak(v) != 0 && Vlaky[v].RadekVlaku.Znak(30) == 'T' && CtiKodZastavky(v, c) > 0;
}

// Whether the station's route check (its setting of the route-setting
// mode, on in the sample area) refuses a train route for run `vlak` into
// station track k for the platforms: the station's list puts k behind a
// track where a passenger train that stops here stands or is let in (the
// way to its platform crosses k), or `vlak` is such a train and a track
// behind k is taken (its passengers would cross it). A route into the twin
// A4a is the route into A4. The same for a train that has no run yet: one
// that boards here (`nastupuje`) or not.
bool PresNastupisteDle(long k, bool nastupuje) {
  if (!(Nastaveni[NastRezimStaveni] & 2)) return false;
  const std::vector<long> skupina = SkupinaNastupiste(k);
  const char c = StanicniKoleje[k].Jmeno.Znak(1);
  const auto p = std::find(skupina.begin(), skupina.end(), k);
  if (p == skupina.end()) return false;
  const auto ustupuje = [](long j) {
    const TStanicniKolej& t = StanicniKoleje[j];
    return (ustupujici != 0 && (PlatnyVlak(t.Vlak) == ustupujici || PlatnyVlak(t.VlakCesty) == ustupujici)) ||
           (odjizdejiciVolne && t.Vlak != 0 && provoz00::Odjizdi(j));
  };
  for (auto i = skupina.begin(); i != p; ++i) {
    const TStanicniKolej& t = StanicniKoleje[*i];
    if (!ustupuje(*i) && ZastavujiciOsobni(t.Vlak != 0 ? t.Vlak : t.VlakCesty, c)) return true;
  }
  if (!nastupuje) return false;
  for (auto i = p + 1; i != skupina.end(); ++i) {
    const uint16_t dil = DejPrvekKoleje(*i);
    if (dil == 0 || ustupuje(*i)) continue;
    const TKolejovyDil& d = KolejoveDily[dil];
    if (d.Barva == 10 || d.Barva == 15) return true;
    if (d.Barva == 12 &&
        (int32_t(d.Delka) - StanicniKoleje[*i].ObsazenaDelka < (d.Delka < 15 ? d.Delka / 2 : 10) ||
         (d.Priznaky & 0x6000)))
      return true;
  }
  return false;
}

bool PresNastupiste(long k, long vlak) {
  return PresNastupisteDle(k, ZastavujiciOsobni(vlak, StanicniKoleje[k].Jmeno.Znak(1)));
}

// What a failing test prints beside the day's account: each line track's
// direction, runs and keeper, and the commands that wait in the
// stations' queues.
std::string Trate(const provoz00::Dispecer& d) {
  std::string s = "the line tracks now:\n";
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& trat = TratoveKoleje[t];
    s += "  " + std::to_string(t) + ((trat.Stav & provoz00::kSmerL) ? " L" : " S") + " cesta " +
         std::to_string(trat.VlakCesty) + (JeTratovaKolejVolna(t) ? " volna" : " obsazena") +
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

// Whether a train of the area (an extra too) stands at a station at line
// track t's end past the departure its track shows, to go onto that line:
// an extra offered onto the line waits for it. Before, on Friday from
// 11:20 (seed 30) extras from Zálesí were let onto the single line while
// 71904, placed on Vidly's track 3 and due out at 11:27, waited for it,
// and 71904 left an hour late.
bool StojiPozde(const TTratovaKolej& t) {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const TStanicniKolej& kolej = StanicniKoleje[k];
    const long v = VlakKoleje(k);
    const char x = kolej.Jmeno.Znak(1);
    if (v == 0 || Vlaky[v].Poloha != int32_t(5000 + k) || !JeCasHHMM(kolej.TextOdjezdu.view()) ||
        RozdilMinut(CasHHMM, kolej.TextOdjezdu.view()) > 0 || (x != t.Stanice.Znak(1) && x != t.Stanice.Znak(3)))
      continue;
    if (JizdaMezi(v, x, x == t.Stanice.Znak(1) ? t.Stanice.Znak(3) : t.Stanice.Znak(1)) >= 0) return true;
  }
  return false;
}

// A play of the area by the signalman of OBJEKTY.txt (its last section).
class DorvikHra : protected celyden::CelyDen {
 protected:
  // The most engines each train had while in the area, and the runs seen on
  // Vidly's track 1a.
  std::map<std::string, int> lokomotiv_;
  std::set<std::string> pres1a_;
  // A train whose exit the signalman never sets: a fault that a test puts
  // in, to see the day's checks fail.
  std::string bezOdjezdu_;
  // The pass of the tasks (krok_, one a real second) from which each run on
  // a station track has waited for its way on (PoradiOdjezdu).
  std::map<long, long> cekaOd_;
  long krok_ = 0;
  // The tracks a train without a run may come into, by its line (set with
  // the tasks).
  std::function<bool(long, const std::string&)> kolejRadku_;

  // The tasks of the area's data, asked once a real second.
  void PridejUlohy() {
    const long a1 = Kolej("A1"), a2 = Kolej("A2"), b1 = Kolej("B1"), b1a = Kolej("B1a");
    const bool nedele = pripad_.den == 15;
    ulohy.push_back([this] { PostavExtra(); });
    ulohy.push_back([this] { Soupravy(); });
    ulohy.push_back([this] { Privesy(); });
    ulohy.push_back([this, b1a] { Sleduj(b1a); });
    // Os 5116 takes its engine on Modrava's track 2, kept for it from
    // 19:45; on Sundays Mn 81117 takes its engine on track 1, kept for it
    // from 18:45; the set of 45120 is made on track 1 at 21:10, kept free
    // from 20:45 (a train let in a little earlier may still stand there at
    // the set's time). No train
    // stops on a track it does not fit (it would stand out over the points
    // behind it; one that runs through may take a shorter track), nor is
    // let across the platform of a passenger train that stands at it (the
    // station's check of a route against the timetable refuses it, and the
    // refused command would hold the station's queue).
    // The tracks kept for the run schedule's engines and set, by train
    // number (an offered train has no run yet).
    const auto vyhrazena = [a1, a2, nedele](long kolej, const std::string& cislo) {
      if (StanicniKoleje[kolej].Jmeno.Znak(1) == 'A') {
        if (cislo == "5116") return kolej == a2;
        if (nedele && cislo == "81117") return kolej == a1;
      }
      if (kolej == a2 && Ted() >= 19 * 60 + 45 && Ted() < 20 * 60 + 25) return false;
      if (kolej == a1 && nedele && Ted() >= 18 * 60 + 45 && Ted() < 19 * 60 + 30) return false;
      if (kolej == a1 && Ted() >= 20 * 60 + 45 && Ted() < 21 * 60 + 35) return false;
      return true;
    };
    // Vidly's 1a has no way toward Modrava but over track 1, and a train
    // for Zálesí leaves track 1 only over 1a: no train is let into one of
    // them while the other holds a train (or its route in) that is to
    // leave over it the other way. Before, Wednesday from 07:02 (seed 81)
    // let 121 into 1a behind 60903, which waited on 1 for the line to
    // Zálesí, and Saturday from 05:51 (seed 43) 902 behind 81901: neither
    // could leave.
    // A train offered at a consent box (no run yet, its line `radek`) is
    // judged by the same rule: 45902 let in from Zálesí into 1a behind 1203
    // on track 1 (Saturday from 21:12, seed 90) held 1203 and itself.
    const auto protismerneRadku = [b1, b1a](long kolej, long vlak, std::string_view radek) {
      if (kolej != b1 && kolej != b1a) return false;
      const TStanicniKolej& jina = StanicniKoleje[kolej == b1 ? b1a : b1];
      const long w = PlatnyVlak(jina.Vlak != 0 ? jina.Vlak : jina.VlakCesty);
      if (w == 0 || w == vlak) return false;
      // Closed when the train on (or for) track 1 runs toward Zálesí and
      // does not end at Vidly, and the one on (or for) 1a toward Modrava.
      const std::string_view r1 = kolej == b1 ? radek : Vlaky[w].RadekVlaku.view(),
                             r1a = kolej == b1 ? Vlaky[w].RadekVlaku.view() : radek;
      return Znak(r1, 23) == 'S' && Znak(r1, 18) != 'B' && Znak(r1a, 23) == 'L';
    };
    const auto protismerne = [protismerneRadku](long kolej, long vlak) {
      return PlatnyVlak(vlak) != 0 && protismerneRadku(kolej, vlak, Vlaky[vlak].RadekVlaku.view());
    };
    const auto smi = [vyhrazena, protismerne](long kolej, long vlak) {
      return vyhrazena(kolej, celyden::CisloBehu(vlak)) && (provoz00::Vejde(kolej, vlak) || Projede(kolej, vlak)) &&
             !PresNastupiste(kolej, vlak) && !protismerne(kolej, vlak);
    };
    // A train from Zálesí (running L at Vidly) takes Vidly's track 2 or 4
    // while one of them is free for it (waiting when its route cannot be
    // set yet): a train from Modrava on line track 1 reaches tracks 1 and 3
    // alone, and one that stops on 3 closes 1 to a passenger train (5118
    // let into 3 held 5117 at Modrava).
    const long b2 = Kolej("B2"), b4 = Kolej("B4");
    signalista.kolejPovolena = [smi, b2, b4](long kolej, long vlak) {
      if (!smi(kolej, vlak)) return false;
      if (kolej == b2 || kolej == b4 || StanicniKoleje[kolej].Jmeno.Znak(1) != 'B' || PlatnyVlak(vlak) == 0 ||
          Vlaky[vlak].RadekVlaku.Znak(23) != 'L')
        return true;
      for (const long k : {b2, b4})
        if (provoz00::JeKolejVolna(k) && smi(k, vlak)) return false;
      return true;
    };
    // A neighbour's train is let onto a line into the area only when the
    // station at its end has a track for it: one kept for it, one it fits
    // or runs through, not one of Vidly's 1 and 1a that the other closes.
    // A train that has no run yet (offered at a consent box, or still to
    // come from a neighbour) comes by its timetable line into a track kept
    // for it, one it fits or runs through, not one of Vidly's 1 and 1a that
    // the other closes.
    kolejRadku_ = [vyhrazena, protismerneRadku](long k, const std::string& radek) {
      const char c = StanicniKoleje[k].Jmeno.Znak(1);
      const long z = Pozice(std::string(1, c), Kopiruj(radek, 44, 100));
      const bool projede = z > 0 && (z - 1) % 5 == 0 && Kopiruj(radek, 44 + z + 2, 2) == "00" && Znak(radek, 18) != c;
      return vyhrazena(k, OrizniMezery(Kopiruj(radek, 1, 5))) &&
             (projede || int32_t(CtiCislo(Kopiruj(radek, 25, 2))) <= KolejoveDily[DejPrvekKoleje(k)].Delka) &&
             !protismerneRadku(k, 0, radek);
    };
    signalista.souhlasDrzen = [this](long b) {
      const TSouhlas& box = Souhlasy[b];
      const TTratovaKolej& t = TratoveKoleje[box.Trat];
      const std::string radek(box.Nabidky[0].view());
      const uint16_t vjezd = Znak(radek, 23) == 'L' ? t.Sousede[0] : t.Sousede[3];
      if (Kopiruj(radek, 7, 4) == "9999" && StojiPozde(t)) return true;
      return !MaKamVjet(vjezd, 0, [&](long k, long) { return kolejRadku_(k, radek); });
    };
    // The exits: onto a line that the train can take (see Odjezd), an extra
    // after the timed trains (CasovanyPrvni, PotkaCasovany,
    // UstoupiPrichozimu), the train that has waited longest first
    // (PoradiOdjezdu); a train for
    // Zálesí on Vidly's track 1 that waits for the single line moves on to
    // 1a, freeing the platform track.
    const auto vychod = [](long n) { return DruhKodu(NajdiSouseda1(uint16_t(1000 + n))) == 5; };
    signalista.drzeno = vychod;
    const long sc1 = Navestidlo("BSc1"), s1a = Navestidlo("BS1a"), bl = Navestidlo("BL");
    ulohy.push_back([this, vychod, sc1, s1a, bl, b1, b1a] {
      for (long& drzi : signalista.d.drzeniTrati)
        if (drzi != 0 && !CekaNaOdjezd(drzi)) drzi = 0;
      for (const long n : PoradiOdjezdu(vychod))
        if (CekaNaOdjezd(n) && !CasovanyPrvni(n) && !PotkaCasovany(n) && !UstoupiPrichozimu(n) &&
            !ZabereKolejPrichozimu(n) &&
            (bezOdjezdu_.empty() ||
             celyden::CisloBehu(VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n))))) != bezOdjezdu_))
          Odjezd(signalista.d, n, signalista.kolejPovolena);
      const long v = VlakKoleje(b1);
      const long e = IndexKodu(NajdiSouseda1(uint16_t(1000 + bl)));
      if (v != 0 && CekaNaOdjezd(sc1) && provoz00::JeKolejVolna(b1a) && provoz00::Vejde(b1a, v) &&
          (TratoveKoleje[e].PocetVlaku != 0 || UstoupiCasovanemu(sc1, e, signalista.kolejPovolena)))
        provoz00::Pozaduj(signalista.d, sc1, uint16_t(1000 + s1a));
    });
  }

  // The exit signals (`vychod`) whose trains wait for their way on, the
  // train that has waited longest first (in the signals' order among those
  // that began in the same second): one that comes later, an extra that
  // runs through too, does not overtake one that stands ready for the
  // same line. Before, on Wednesday from 22:41 (seed 56) 81901, ready on
  // Vidly's track 3 from 23:20, saw three extras from Modrava come in over
  // track 1 and take the single line to Zálesí each time it freed, and
  // left at 00:05, past its margin.
  std::vector<long> PoradiOdjezdu(const std::function<bool(long)>& vychod) {
    ++krok_;
    std::erase_if(cekaOd_, [](const auto& e) {
      for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
        if (VlakKoleje(k) == e.first) return false;
      return true;
    });
    std::vector<std::pair<long, long>> ceka;  // since, signal
    for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
      if (!vychod(n) || !CekaNaOdjezd(n)) continue;
      const long v = VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n))));
      ceka.emplace_back(v == 0 ? krok_ : cekaOd_.try_emplace(v, krok_).first->second, n);
    }
    std::sort(ceka.begin(), ceka.end());
    std::vector<long> poradi;
    for (const auto& c : ceka) poradi.push_back(c.second);
    return poradi;
  }

  // An extra on the track behind exit signal n waits while a timed train
  // that stands at n's station (or has its route into a track there) is
  // to leave for the extra's next station within ten minutes, or is late
  // for it: the timed train takes the line first. (A train that came in as
  // another number and turns, as 5105 into 5106 at Vidly, leaves after the
  // extras otherwise.)
  bool CasovanyPrvni(long n) const {
    const long vlak = VlakKoleje(IndexKodu(NajdiSouseda1(uint16_t(1000 + n))));
    if (vlak == 0 || Kopiruj(Vlaky[vlak].RadekVlaku.view(), 7, 4) != "9999") return false;
    const std::string_view radek = Vlaky[vlak].RadekVlaku.view();
    const char x = HlavniNavestidla[n].Jmeno.Znak(1);
    char y = 0;
    for (long z = 44; z + 3 <= long(radek.size()); z += 3)
      if (char(std::toupper(static_cast<unsigned char>(Znak(radek, z)))) == x) {
        y = char(std::toupper(static_cast<unsigned char>(Znak(radek, z + 3))));
        break;
      }
    if (y < 'A' || y > 'Z') return false;
    // Counted on past midnight: a train due out at 23:57 is late at 00:08.
    const int32_t ted = Minuta();
    const long mimoradny = IndexKodu(NajdiSouseda1(uint16_t(1000 + n)));
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const TStanicniKolej& t = StanicniKoleje[k];
      // One behind the extra (on Vidly's 1, the extra on 1a) leaves after it.
      if (t.Jmeno.Znak(1) != x || ZaSebou(k, mimoradny)) continue;
      const auto v = vlaky_.find(celyden::CisloBehu(PlatnyVlak(t.Vlak != 0 ? t.Vlak : t.VlakCesty)));
      if (v == vlaky_.end() || !v->second.casovany || v->second.odesel >= 0) continue;
      const celyden::TVlakDne& w = v->second;
      for (size_t i = w.dalsiZastavka; i + 1 < w.zastavky.size(); ++i)
        if (w.zastavky[i].stanice == x && w.zastavky[i + 1].stanice == y && NaMinutu(w, w.zastavky[i].odjezd) <= ted + 10)
          return true;
    }
    return false;
  }

  // An extra on the track behind exit signal n waits while a timed train
  // runs toward n's station on the line from the extra's next station
  // between three minutes before now and three minutes after the extra
  // would get there: the extra's route into that station would cross the
  // timed train's way out of it (71904 sent from Modrava at 15:04 held 120
  // at Vidly's exit L3 at 15:06); one that stands late at that station to
  // leave onto the line runs it from now (81901 sent from Modrava at 05:53
  // held 5104, late at Vidly after a 05:45 start). Nor is it sent on to a station of the
  // area from which it goes on over a single line where two timed trains
  // cross while it would be there: one that comes toward that station over
  // the line between three minutes before the extra would get there and
  // three minutes after it would get to the station after, and one due to
  // leave onto the line before the extra, leaving no sooner than the first
  // has come in, would be three minutes past the station after. It would
  // wait there for them on a track that they need (81901 sent from
  // Modrava at 22:47 waited on Vidly's track 3 for 5118 to come from
  // Zálesí, and 5117 found only track 1, behind 71904 on 1a, which left
  // first; 81901 sent at 22:43, due past Zálesí by 22:59 had the line
  // been free, waited on 1a for 5118 till 23:00, and 5117 behind it on
  // track 1 left 4 minutes late). It goes all the same when a
  // timed train due at its own station by then would find no track there
  // with it standing (two extras held on Modrava's 1 and 3 from 22:41 shut
  // 5117 out of Modrava; a track whose train is due out before the timed
  // train comes counts as free, and a train from Lesná comes over Lesná's
  // track 1 alone: Prijede). One that has moved on to Vidly's 1a
  // goes all the same (track 1 behind it has no other way on, and a train
  // for Zálesí let into 1 would wait behind it), but for a timed train due
  // onto the line by now and not yet on it while track 1 is free (an
  // offered one comes in as the line frees): Saturday from 19:55 (seed
  // 56) 71904 took the single line from 1a at 20:07, 5116 offered at
  // Zálesí for 20:05 came into Vidly at 20:19, after its engine had come
  // onto its track at Modrava, and never left.
  bool PotkaCasovany(long n) const {
    const TMimoradnyZa m = MimoradnyZa(n);
    if (m.vlak == 0) return false;
    const long kolej = m.kolej, vlak = m.vlak;
    const bool na1a = !TestujPriznakKoleje(kolej);
    // (Track 1 still names the train that moved on from it to 1a.)
    for (long k = 1; k <= StanicniKoleje.Pocet() && na1a; ++k) {
      const TStanicniKolej& t = StanicniKoleje[k];
      const long w = PlatnyVlak(t.Vlak != 0 ? t.Vlak : t.VlakCesty);
      if (k != kolej && ZaSebou(k, kolej) && w != 0 && w != vlak) return false;
    }
    const std::string_view radek = m.radek;
    const char x = m.x, y = m.y;
    const long z = m.z;
    const int32_t od = Minuta() - 3, az = Minuta() + uint8_t(Znak(radek, z + 4)) + 3;
    const int32_t azZde = na1a ? Minuta() : az;
    const char dal = char(std::toupper(static_cast<unsigned char>(Znak(radek, z + 6))));
    // A timed train that comes toward x on the other track of a double
    // line from a neighbour meets nothing of the extra's: no route of the
    // area is set at the line's far end. (45902 held on Modrava's A1 for
    // 10501 coming in from Lesná kept 10501's one track there taken, and
    // an extra went first to Vidly and shut it out there.)
    const bool potka = celyden::JeStaniceOblasti(y) || PocetKolejiMezi(x, y) == 1;
    const int32_t tam = az - 3, odtud = tam + uint8_t(Znak(radek, z + 5)) + uint8_t(Znak(radek, z + 7)) + 3;
    const bool dale = z + 8 <= long(radek.size()) && celyden::JeStaniceOblasti(y) && dal >= 'A' && dal <= 'Z' &&
                      PocetKolejiMezi(y, dal) == 1;
    for (const auto& [cislo, w] : vlaky_) {
      if (!w.casovany || w.odesel >= 0) continue;
      for (size_t i = 0; i + 1 < w.zastavky.size(); ++i) {
        const auto &a = w.zastavky[i], &b = w.zastavky[i + 1];
        // On 1a, only for one still to leave y (from a neighbour: not yet
        // come in).
        const int32_t pozde = a.stanice == y && b.stanice == x ? ZpozdeniStojiciho(cislo, w, i) : 0;
        if (potka && a.stanice == y && b.stanice == x && NaMinutu(w, a.odjezd) + pozde <= azZde &&
            NaMinutu(w, b.prijezd) + pozde >= od &&
            (!na1a || (i >= w.dalsiZastavka && !(i == 0 && w.zeSouseda && w.prisel >= 0))))
          return true;
        if (dale && a.stanice == dal && b.stanice == y && NaMinutu(w, a.odjezd) <= odtud &&
            NaMinutu(w, b.prijezd) >= tam - 3) {
          // The extra leaves y no sooner than this one has come in.
          const int32_t ven = std::max(odtud, NaMinutu(w, b.prijezd) + uint8_t(Znak(radek, z + 7)) + 3);
          if (OdjedeCasovany(y, dal, tam - 3, ven) && MajiKudyPrijet(x, kolej, ven)) return true;
        }
      }
    }
    return false;
  }

  // Whether each timed train due at station x by minute az (in the area or
  // still to come) that does not stand there yet finds a track there with
  // the extra on track `mimoradny` standing (Prijede; boarding as the
  // platform check has it). With `odkud`, only the trains that come from
  // another station than that one, each judged by its line before it has
  // a run, and one that stops at x keeps the extra's platform free too;
  // that asks whether the extra is to wait for them, so a track counts as
  // free only when it is (Prijede without `za`).
  bool MajiKudyPrijet(char x, long mimoradny, int32_t az, char odkud = 0) const {
    for (const auto& [cislo, w] : vlaky_) {
      if (!w.casovany || w.odesel >= 0) continue;
      for (size_t i = std::max<size_t>(w.dalsiZastavka, 1); i < w.zastavky.size(); ++i) {
        const auto &a = w.zastavky[i - 1], &b = w.zastavky[i];
        if (b.stanice == x && NaMinutu(w, b.prijezd) <= az && (w.prisel >= 0 || NaMinutu(w, b.prijezd) >= Minuta()) &&
            (odkud == 0 || a.stanice != odkud) &&
            !Prijede(cislo, a.stanice, x, mimoradny, odkud != 0 && b.odjezd > b.prijezd,
                     odkud != 0 ? -1 : NaMinutu(w, b.prijezd) - Minuta(), odkud != 0))
          return false;
      }
    }
    return true;
  }

  // An extra on the track behind exit signal n waits while every track it
  // could come into at its next station y is the last one there for a
  // timed train that comes to y from beyond (not from n's station) before
  // the extra would be out of its way: its running minutes, its dwell at
  // y, its minutes on the line after and three more. It goes all the same
  // when a timed train due at its own station by then would find no track
  // there with it standing. Before, 81901 was sent from Modrava at 20:00
  // counting on Vidly's track 3, which 5116, let in from Zálesí in the same
  // seconds, took as its one track (2 closed across the platform by an
  // extra on 4): 81901 stopped at Vidly's entry signal.
  bool ZabereKolejPrichozimu(long n) const {
    const TMimoradnyZa m = MimoradnyZa(n);
    if (m.vlak == 0 || !celyden::JeStaniceOblasti(m.y)) return false;
    const char x = m.x, y = m.y;
    const int32_t tam = Minuta() + uint8_t(Znak(m.radek, m.z + 4)),
                  odtud = tam + uint8_t(Znak(m.radek, m.z + 5)) +
                          (m.z + 8 <= long(m.radek.size()) ? uint8_t(Znak(m.radek, m.z + 7)) : 0) + 3;
    if (!MajiKudyPrijet(x, m.kolej, odtud)) return false;
    bool zabere = false;
    for (const uint16_t vjezd : VjezdyZ(x, y))
      for (long e = 1; e <= StanicniKoleje.Pocet(); ++e) {
        if (StanicniKoleje[e].Jmeno.Znak(1) != y ||
            !MaKamVjet(vjezd, m.vlak, [&](long k, long v) { return k == e && signalista.kolejPovolena(k, v); }))
          continue;
        if (MajiKudyPrijet(y, e, odtud, x)) return false;
        zabere = true;
      }
    return zabere;
  }

  // An extra on the track behind exit signal n waits while a timed train is
  // due to leave n's station for the extra's next station before the extra
  // would be out of its way there: the extra's running minutes, its dwell
  // at that station and three more (81901 sent from Modrava at 12:07 stood
  // its five minutes at Vidly on track 1 and shut 903, due out of Modrava
  // at 12:18, out of Vidly; an extra sent onto the single line to Zálesí
  // at 07:57 held 1201, due out of Vidly onto it at 08:03). Only while the
  // timed train can come to n's station past the extra: when it stands
  // behind it (on Vidly's track 1, the extra on 1a) or finds no track
  // there that it may take, the extra goes first, as waiting for it would
  // hold both.
  bool UstoupiPrichozimu(long n) const {
    const TMimoradnyZa m = MimoradnyZa(n);
    if (m.vlak == 0) return false;
    const int32_t ted = Minuta(), az = ted + uint8_t(Znak(m.radek, m.z + 4)) + uint8_t(Znak(m.radek, m.z + 5)) + 3;
    for (const auto& [cislo, w] : vlaky_) {
      if (!w.casovany || w.odesel >= 0) continue;
      for (size_t i = w.dalsiZastavka; i + 1 < w.zastavky.size(); ++i) {
        const int32_t odjezd = w.zastavky[i].odjezd - (w.vcerejsi ? 24 * 60 : 0);
        if (w.zastavky[i].stanice == m.x && w.zastavky[i + 1].stanice == m.y && odjezd >= ted && odjezd <= az &&
            Prijede(cislo, i == 0 ? 0 : w.zastavky[i - 1].stanice, m.x, m.kolej,
                    w.zastavky[i].odjezd > w.zastavky[i].prijezd))
          return true;
      }
    }
    return false;
  }

  // Whether timed train `cislo`, coming from station p (0 when it starts
  // at x), stands at station x or finds a track there, with the extra on
  // track `mimoradny` standing: not one behind the extra (a route signal
  // between the two, as Vidly's 1 behind 1a), nor, when either of them is
  // to stop there (`zastavi`: the timed one), one along the extra's
  // platform (boarding may close it), and on its way a free track that it
  // may take at the end of a line from p that it would run on, or one
  // whose train is leaving it (81901 sent from Modrava's A3 at 14:14,
  // while 41905 was leaving A1, 10501's one track there, held Vidly's
  // track 1 till 14:24: 10501 stopped at Vidly's entry at 14:25).
  // Asked whether the train, due in `za` minutes, finds one at all (not
  // whether the extra is to wait for it), a track whose train is due out
  // before then counts as free (one late there only when it goes
  // elsewhere than the extra: one bound the extra's way waits as it
  // does), and a train from a neighbour comes over its own line track
  // alone (from Lesná over track 1: counted on track 2, two extras held on
  // Modrava's 1 and 3 for 5117 and 5118 crossing at Vidly shut 5117 out of
  // Modrava, Friday from 22:40, seed 76).
  // With `dleRadku`, one that has no run yet (offered, or let in a second
  // ago) takes the tracks that its timetable line may take and boards by it,
  // and one whose train is leaving does not count: a train from beyond has
  // its route in set into a track that is free now (on Friday from 11:20,
  // seed 87, 81901 was sent from Modrava counting on Vidly's track 1 while
  // 5110 from Zálesí was counted on track 4, whose extra was leaving; 5110
  // was let into track 1 four seconds later, and 81901 stopped at Vidly's
  // entry signal).
  bool Prijede(const std::string& cislo, char p, char x, long mimoradny, bool zastavi, int32_t za = -1,
               bool dleRadku = false) const {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long v = VlakKoleje(k);
      if (v != 0 && celyden::CisloBehu(v) == cislo && StanicniKoleje[k].Jmeno.Znak(1) == x)
        return !ZaSebou(k, mimoradny);
    }
    if (p == 0) return true;
    long beh = 0;
    for (long q = 1; q <= PocetZaznamuVlaku() && beh == 0; ++q)
      if (PlatnyVlak(q) != 0 && celyden::CisloBehu(q) == cislo) beh = q;
    const auto w = vlaky_.find(cislo);
    const bool radkem = dleRadku && w != vlaky_.end();
    long m = mimoradny;  // a twin track (A4a) as its partner (A4)
    SkupinaNastupiste(m);
    const bool nastupuje = zastavi || ZastavujiciOsobni(VlakKoleje(mimoradny), x);
    const char kamMimoradny = VlakKoleje(mimoradny) != 0 ? DalsiStanice(VlakKoleje(mimoradny), x) : 0;
    const auto uvolni = [&](long k) {
      const long v = VlakKoleje(k);
      const std::string_view odjezd = StanicniKoleje[k].TextOdjezdu.view();
      if (za <= 0 || v == 0 || DejPrvekKoleje(k) == DejPrvekKoleje(mimoradny) || Vlaky[v].Poloha != int32_t(5000 + k) ||
          !JeCasHHMM(odjezd))
        return false;
      const int32_t zbyva = RozdilMinut(CasHHMM, odjezd);
      return zbyva + kMinutUvolneni <= za && (zbyva >= 0 || DalsiStanice(v, x) != kamMimoradny);
    };
    const auto povolena = [&](long k, long) {
      long j = k;
      const std::vector<long> skupina = SkupinaNastupiste(j);
      const bool vedle = nastupuje && j != m && std::find(skupina.begin(), skupina.end(), m) != skupina.end();
      return !ZaSebou(k, mimoradny) && !vedle &&
             (beh != 0 ? signalista.kolejPovolena(k, beh)
                       : radkem ? kolejRadku_(k, w->second.radek) && !PresNastupisteDle(k, zastavi && w->second.osobni)
                                : !PresNastupiste(k, 0));
    };
    for (const uint16_t vjezd : VjezdyZ(p, x, za >= 0))
      if (MaKamVjet(vjezd, beh, povolena, false, !dleRadku, uvolni)) return true;
    return false;
  }

  // Whether run `vlak` runs through the station of track k without a stop.
  static bool Projede(long k, long vlak) {
    const char c = StanicniKoleje[k].Jmeno.Znak(1);
    return PlatnyVlak(vlak) != 0 && CtiKodZastavky(vlak, c) == 0 && Vlaky[vlak].RadekVlaku.Znak(18) != c &&
           Vlaky[vlak].RadekVlaku.Znak(17) != c;
  }

  // A timed train that the start places at a station after its time (up
  // to 20 minutes after its departure) gets its departure a few minutes
  // after the start: it is held to its margin from then.
  void Lhuty() {
    for (auto& [cislo, v] : vlaky_)
      if (v.casovany && v.prisel == zacatek_ && v.odchod >= 0 && v.odchod < zacatek_ + 5) v.odchod = zacatek_ + 5;
  }

  // An extra placed at the start (a train without a time standing on its
  // track, not under way, away from its destination), from the start's
  // next minute on: VLAK>PD; the next second Soupravy turns the unit back
  // into the train, which is then due to go.
  void PostavExtra() {
    if (Ted() == zacatek_) return;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const TStanicniKolej& t = StanicniKoleje[k];
      const long v = PlatnyVlak(t.Vlak);
      if (v == 0 || t.Popisek.view() != "@" || Vlaky[v].Poloha != 5000 + k) continue;
      const std::string_view radek = Vlaky[v].RadekVlaku.view();
      if (Kopiruj(radek, 7, 4) != "9999" || Znak(radek, 28) != ' ' || Znak(radek, 18) == t.Jmeno.Znak(1)) continue;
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

  // A train that stands on its track, its arrival judged, with an engine
  // of its number at its head (before its '@' for a train running L, after
  // it for S): PŘIVĚS. (Given while the train still runs in, PŘIVĚS
  // answers "CHYBNÝ PŘÍKAZ".)
  void Privesy() {
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const std::string p = StanicniKoleje[k].Popisek.str();
      const long v = PlatnyVlak(StanicniKoleje[k].Vlak);
      const size_t z = p.find('@');
      if (v == 0 || z == std::string::npos || Vlaky[v].Poloha != 5000 + k || !(Vlaky[v].Priznaky & 0x10)) continue;
      const std::string cislo = Kopiruj(Vlaky[v].RadekVlaku.view(), 1, 5);
      const bool l = Vlaky[v].RadekVlaku.Znak(23) == 'L';
      const std::string lok = "*=" + cislo;
      if ((l && z >= 7 && p.substr(z - 7, 7) == lok) || (!l && p.substr(z + 1, 7) == lok)) PovelKoleje(k, 10);
    }
  }

  // The engines of each train in the area, and the trains on track 1a.
  void Sleduj(long b1a) {
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) {
      const std::string cislo = celyden::CisloBehu(v);
      if (cislo.empty() || Vlaky[v].Poloha <= 5000) continue;
      int& n = lokomotiv_[cislo];
      n = std::max<int>(n, Vlaky[v].PocetLokomotiv);
    }
    // A train that moves on from track 1 keeps track 1's position: track
    // 1a holds it.
    const std::string na1a = celyden::CisloBehu(PlatnyVlak(StanicniKoleje[b1a].Vlak));
    if (!na1a.empty()) pres1a_.insert(na1a);
  }

  // The trains that the run schedule gives a second engine at Modrava (Os
  // 5116 every day, Mn 81117 on Sundays) left with it, when the part of the
  // day played had them come after the start and before the engine's time,
  // and leave.
  void OverPrivesy() {
    const struct {
      const char* cislo;
      int32_t lokomotiva;  // the minute the engine comes
      bool jenNedele;
    } privesy[] = {{"5116", 20 * 60 + 18, false}, {"81117", 19 * 60 + 21, true}};
    for (const auto& p : privesy) {
      const auto v = vlaky_.find(p.cislo);
      if ((p.jenNedele && pripad_.den != 15) || v == vlaky_.end() || v->second.prisel < 0 ||
          v->second.odesel < 0 || zacatek_ >= p.lokomotiva)
        continue;
      EXPECT_GE(lokomotiv_[p.cislo], 2) << p.cislo << " left without the second engine of the run schedule";
    }
  }
};

class DorvikDen : public ::testing::TestWithParam<celyden::TPripadDne>, protected DorvikHra {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(DorvikDen, KazdyVlakDneProjedeAOdjede) {
  Spust(GetParam());
  if (HasFatalFailure()) return;
  overOdjezdy = true;
  PridejUlohy();
  Dohraj();
  Lhuty();
  if (DoPulnoci()) {
    OverSkupiny();
    OverKoleje();
    // A day from the morning sends a train for Zálesí through Vidly's
    // track 1a.
    if (zacatek_ < 12 * 60) {
      EXPECT_FALSE(pres1a_.empty()) << "no train ran through Vidly's track 1a";
    }
  }
  DohrajPresPulnoc();
  OverVlaky();
  OverPrivesy();
  OverSrazky();
  if (HasFailure()) ADD_FAILURE() << Prubeh() << Trate(signalista.d);
}

// A train due out just before midnight is held to its margin as one due
// out at noon is: the day plays on past midnight until its margin is over.
// Os 5119, due out at 23:56 (at Vidly, where it goes on as 5120), kept at
// Modrava by a signalman who never sets its exit (the fault put in here),
// fails the day's check of the trains. Before, a day ended at 23:59:50
// with 5119 within its margin, and OverKoleje let its '@' stand there:
// none of the day's cases failed.
class DorvikBezOdjezdu : public ::testing::Test, protected DorvikHra {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_F(DorvikBezOdjezdu, Vlak5119PredPulnociNeodjedeAChybi) {
  Spust(kProfilDorvik, 22);
  if (HasFatalFailure()) return;
  overOdjezdy = true;
  bezOdjezdu_ = "5119";
  PridejUlohy();
  Dohraj();
  ASSERT_EQ(celyden::CisloBehu(VlakKoleje(Kolej("A3"))), "5119") << Prubeh();
  DohrajPresPulnoc();
  const std::vector<std::string> chyby = ChybyVlaku();
  const bool chybi = std::any_of(chyby.begin(), chyby.end(), [](const std::string& c) {
    return c.rfind("5119 (in the area from 23:4", 0) == 0 && c.find(", due out at 23:56) is still in the area at 00:1") !=
                                                                 std::string::npos;
  });
  EXPECT_TRUE(chybi) << ::testing::PrintToString(chyby) << "\n" << Prubeh();
}

// An extra on Vidly's track 1a goes before a timed train on track 1 behind
// it, whose way out runs over 1a. Monday from 22:45 (seed 21) the start
// puts extras for Zálesí on Vidly's 1 and 3 while 5118 holds the single
// line until 23:00: 81901 moved on to 1a waited there for 5117 on track 1,
// which could not leave past it, and both stood at Vidly until midnight.
// (The start still costs 5117 minutes there: its track is not kept.)
class DorvikVidly1a : public ::testing::Test, protected DorvikHra {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_F(DorvikVidly1a, CasovanyZa1aOdjedeVeLhute) {
  Spust({.program = &kProfilDorvik, .den = 9, .semeno = "21", .hodina = 22, .minuta = 45});
  if (HasFatalFailure()) return;
  PridejUlohy();
  Dohraj("23:24:00");
  const auto v = vlaky_.find("5117");
  ASSERT_NE(v, vlaky_.end());
  EXPECT_TRUE(v->second.odesel >= 0 && v->second.odesel <= 23 * 60 + 3 + celyden::kOkraj)
      << v->second.odesel << "\n" << Prubeh() << Trate(signalista.d);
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
// time had passed at the start). A train that stops there leaves not
// before its timetable's departure either: Os 5109, placed at Modrava at
// 10:22 (due out at 10:24) and at Vidly at 10:25 (due out at 10:29), left
// a minute after the start before, as the start judged its arrival then
// and its line's inspection at Vidly (column 22 'b') times its departure
// by its dwell from the arrival.
class UmisteneVlaky : public ::testing::TestWithParam<int>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }

  // The start at hhmm (the parameter) of a Tuesday.
  void SpustVCase() {
    celyden::TPripadDne c;
    c.program = &kProfilDorvik;
    c.hodina = GetParam() / 100;
    c.minuta = GetParam() % 100;
    Spust(c);
  }
};

TEST_P(UmisteneVlaky, CasovanyOdjedePoPostaveniOdjezdu) {
  SpustVCase();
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
  SpustVCase();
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

// The second engine of Os 5116 (the run schedule's record of 20:18 at the
// departure end of Modrava's track 2) at a start after its minute: made as
// the record made it, at the head of 5116 that the start places on track 2,
// while 5116 has not yet left Modrava (the start places it there up to 20
// minutes after its departure); not made once 5116 has gone. A start before
// the minute leaves the record to the run. Before, an engine whose minute
// had passed never came, and 5116 left with one.
struct TStartLokomotivy {
  int minuta;  // of 20 o'clock
  bool lokomotiva;
};

void PrintTo(const TStartLokomotivy& s, std::ostream* os) { *os << "20:" << s.minuta; }

class LokomotivaPredStartem : public ::testing::TestWithParam<TStartLokomotivy>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(LokomotivaPredStartem, StojiJakJiZaznamPostavil) {
  celyden::TPripadDne c;
  c.program = &kProfilDorvik;
  c.hodina = 20;
  c.minuta = GetParam().minuta;
  Spust(c);
  if (HasFatalFailure()) return;
  const long a2 = Kolej("A2");
  if (GetParam().lokomotiva) {
    EXPECT_EQ(StanicniKoleje[a2].Popisek.view(), "*= 5116@");
    EXPECT_EQ(celyden::CisloBehu(PlatnyVlak(StanicniKoleje[a2].Vlak)), "5116");
    return;
  }
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    EXPECT_EQ(StanicniKoleje[k].Popisek.view().find("*= 5116"), std::string_view::npos) << StanicniKoleje[k].Jmeno.str();
}

INSTANTIATE_TEST_SUITE_P(Starty, LokomotivaPredStartem,
                         ::testing::Values(TStartLokomotivy{17, false}, TStartLokomotivy{18, true},
                                           TStartLokomotivy{21, true}, TStartLokomotivy{41, true},
                                           TStartLokomotivy{45, false}),
                         [](const ::testing::TestParamInfo<TStartLokomotivy>& i) {
                           return "Start20" + std::to_string(i.param.minuta);
                         });

// A train that ends at Vidly and turns there under a new number is placed
// by a start only while its turn is not yet due out of the area: Os 5103
// (due to leave Modrava at 05:34), which goes back as 5104 (due to leave
// Modrava for Lesná at 05:50), stands at Modrava at a start at 05:50; at
// 05:51 and 05:54 neither of the two is there. Before, a start at 05:54
// put 5103 on Modrava's track 1, and 5104 could leave no earlier than
// 06:11, after its margin.
struct TStartObratu {
  int minuta;  // of 5 o'clock
  bool umisten;
};

void PrintTo(const TStartObratu& s, std::ostream* os) { *os << "05:" << s.minuta; }

class ObratNaStartu : public ::testing::TestWithParam<TStartObratu>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(ObratNaStartu, JenDokudObratNeodjel) {
  celyden::TPripadDne c;
  c.program = &kProfilDorvik;
  c.den = 11;
  c.semeno = "39";
  c.hodina = 5;
  c.minuta = GetParam().minuta;
  Spust(c);
  if (HasFatalFailure()) return;
  std::string kde;
  for (long q = 1; q <= PocetZaznamuVlaku(); ++q) {
    const std::string cislo = celyden::CisloBehu(q);
    if (cislo == "5103" || cislo == "5104") kde += " " + cislo + "@" + std::to_string(Vlaky[q].Poloha);
  }
  EXPECT_EQ(!kde.empty(), GetParam().umisten) << kde;
}

INSTANTIATE_TEST_SUITE_P(Starty, ObratNaStartu,
                         ::testing::Values(TStartObratu{50, true}, TStartObratu{51, false},
                                           TStartObratu{54, false}),
                         [](const ::testing::TestParamInfo<TStartObratu>& i) {
                           return "Start05" + std::to_string(i.param.minuta);
                         });

// The start's extras leave a timed train that comes to a station soon a
// free track there that it may take (its entry and destination served, a
// train route from the entry signal at its line's end); the extra goes to
// the next track of the order instead. Each start below filled every such
// track before: 5103, standing at Modrava after its time, found Vidly's
// B1 and B3 taken; 120, from Zálesí at the start, Modrava's A2 (its one
// track from the entry AL); 5101, standing at Modrava after its time,
// Vidly's B3, its one track once 62105, due out before it, has left B1
// (while 62105 stood beside B3's platform, the start counted no track
// for 5101 with or without an extra there); 5117, due at Modrava at 22:57
// while 5118 and it cross at Vidly, Modrava's A1 to A3 at 22:41, filled with
// extras for Zálesí that wait for the crossing.
struct TKolejProPrichozi {
  int den, hodina, minuta;
  const char* semeno;
  const char* vlak;
  std::vector<const char*> volna;  // one of them stays free
  const char* mimoradny;           // a track that holds an extra, "" none asked
};

class MimoradneNaStartu : public ::testing::TestWithParam<TKolejProPrichozi>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }
};

TEST_P(MimoradneNaStartu, NechajiKolejPrichozimuCasovanemu) {
  const TKolejProPrichozi& p = GetParam();
  celyden::TPripadDne c;
  c.program = &kProfilDorvik;
  c.den = p.den;
  c.semeno = p.semeno;
  c.hodina = p.hodina;
  c.minuta = p.minuta;
  Spust(c);
  if (HasFatalFailure()) return;
  std::string koleje;
  bool volna = false;
  for (const char* jmeno : p.volna) {
    const long k = Kolej(jmeno);
    const std::string na = celyden::CisloBehu(PlatnyVlak(StanicniKoleje[k].Vlak));
    koleje += std::string(" ") + jmeno + "=" + na;
    // Or the train stands there itself: a start in its entry minute
    // places it at its first station (120 at Vidly from 15:00).
    volna = volna || StanicniKoleje[k].Vlak == 0 || na == p.vlak;
  }
  EXPECT_TRUE(volna) << p.vlak << " finds no track:" << koleje;
  if (*p.mimoradny != '\0') {
    const long v = PlatnyVlak(StanicniKoleje[Kolej(p.mimoradny)].Vlak);
    EXPECT_TRUE(v != 0 && Kopiruj(Vlaky[v].RadekVlaku.view(), 7, 4) == "9999") << p.mimoradny << " holds no extra";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starty, MimoradneNaStartu,
    ::testing::Values(TKolejProPrichozi{14, 5, 45, "7", "5103", {"B1", "B3"}, "B4"},
                      TKolejProPrichozi{10, 15, 0, "7", "120", {"A2"}, "A1"},
                      TKolejProPrichozi{10, 15, 0, "7", "120", {"B2", "B3"}, ""},
                      TKolejProPrichozi{14, 5, 45, "3", "5103", {"B1", "B3"}, ""},
                      TKolejProPrichozi{10, 15, 0, "3", "120", {"A2"}, ""},
                      TKolejProPrichozi{11, 4, 24, "17", "5101", {"B3"}, ""},
                      TKolejProPrichozi{9, 22, 41, "79", "5117", {"A1", "A2", "A3"}, ""},
                      TKolejProPrichozi{10, 22, 41, "6", "5117", {"A1", "A2", "A3"}, ""}),
    [](const ::testing::TestParamInfo<TKolejProPrichozi>& i) {
      return std::string(i.param.vlak) + "_" + std::to_string(i.index);
    });

std::string JmenoStartu(const ::testing::TestParamInfo<int>& i) {
  char t[16];
  std::snprintf(t, sizeof t, "Start%04d", i.param);
  return t;
}

INSTANTIATE_TEST_SUITE_P(Starty, UmisteneVlaky, ::testing::Values(0, 800, 1022, 1025, 1300, 2100, 2200), JmenoStartu);
INSTANTIATE_TEST_SUITE_P(Starty, UmisteneMimoradne, ::testing::Values(0, 1200), JmenoStartu);

std::vector<celyden::TPripadDne> Pripady() {
  celyden::TPlanDnu plan;
  plan.dny = celyden::DruhyDnu(kProfilDorvik);
  plan.semena = {"7", "3"};
  plan.starty = {{0, 0},  {1, 15}, {2, 0},  {3, 30},  {4, 0},  {5, 45}, {6, 0},  {7, 0},
                 {8, 20}, {9, 0},  {10, 0}, {11, 50}, {12, 5}, {13, 0}, {14, 40}, {15, 0},
                 {16, 0}, {17, 25}, {18, 0}, {19, 10}, {20, 0}, {21, 0}, {22, 35}, {23, 0}};
  plan.celych = 2;
  plan.hodin = 3;
  return celyden::PripadyDne(kProfilDorvik, plan);
}

INSTANTIATE_TEST_SUITE_P(Starty, DorvikDen, ::testing::ValuesIn(Pripady()), celyden::JmenoTestu);

// Starts that such draws found the day's watch wrong in: on Monday from
// 16:23 (seed 43) an extra of the pool, 81901, left onto the line to
// Zálesí and was drawn again within the second into the record of another
// extra, which the watch took for 81901 coming while it was still there;
// on Wednesday from 18:35 (seed 73) the play ended at 20:05 with 5116 in
// the area before its engine's time, and the check of its engine failed.
// And starts in which an extra took the way of a timed train that was yet
// to come (UstoupiPrichozimu): on Monday from 07:23 (seed 31) and on
// Thursday from 07:37 (seed 75) an extra went onto the single line to
// Zálesí at 07:57 and 07:56, and 1201 stood at Vidly's exit at stop at
// 08:03; on Wednesday from 11:59 (seed 87) 81901 stood its five minutes on
// Vidly's track 1 and 903 at Modrava's exit at stop at 12:18.
// Also starts in which a timed train was held at Vidly: on Thursday from
// 05:46 (seed 8) 902 stood at the entry signal L for 15 minutes while the
// extra 41905 gave the line up to it from 1a, 902's only track; on
// Wednesday from 07:02 (seed 81) 121 was let into 1a behind 60903 waiting
// on track 1 for Zálesí, and neither could leave (on Saturday from 05:51,
// seed 43, 902 behind 81901, once 41905 went); on Wednesday from 05:54
// (seed 39) the start placed 5103 at Modrava, and 5104 left at 06:11,
// due out at 05:50.
// And the signalman let a train from Zálesí into Vidly's track 1 or 3, the
// tracks that a train from Modrava's line track 1 needs: on Thursday from
// 22:49 (seed 45) and on Monday from 22:55 (seed 65) 5118 stood on 3,
// whose platform closed 1 to 5117, and 5117 lost 4 and 3 minutes; on
// Tuesday from 06:02 (seed 75) 81901 stopped at Vidly's entry S.
// And starts the signalman lost points in: on Friday from 23:53 (seed 54)
// 45119, placed late at Vidly, took the single line a minute before 5120
// was due onto it (5120 lost 4 points); on Monday from 23:51 (seed 3)
// 45119 and 71121 took it before 5120 (9 points), and with 5119 held at
// Modrava for a track at Vidly, 5120 stood at Vidly at midnight without a
// time to leave in the watch; on Tuesday from 06:02 (seed 75) 81901 was
// sent to Vidly counting on 1a behind a train on track 1, which then moved
// on to 1a, and stopped at Vidly's entry signal.
// And starts that filled Vidly's tracks 1 and 3 with extras for Zálesí that
// could not leave before 5118 came over the single line, 5117 due at Vidly
// just after: on Sunday from 22:46 (seed 47) and on Monday from 22:46
// (seed 44) 5117 lost minutes at Vidly's entry.
// And starts that sent a train toward Vidly counting on 1a behind a train
// that stood on track 1 due out minutes later (ZdrziCestu): on Thursday
// from 23:52 (seed 68) 5119 behind 45119, on Sunday from 00:34 (seed 58)
// and on Monday from 00:35 (seed 13) 81901 behind 81101 stopped at Vidly's
// entry signal; and starts in which an extra from Zálesí was let onto the
// single line while 71121, due out of Vidly at 23:57, waited on 1a for
// it past midnight (on Monday and Tuesday from 23:41, seeds 18 and 84):
// 71121 left at 00:18.
// And starts in which an extra at Modrava went before a timed train while
// the timed train's one track there was being left by another train, and
// then held Vidly's track 1 waiting for the single line: on Thursday from
// 12:02 (seed 65) 903 stood at Modrava's exit at stop at 12:18, on Monday
// and Tuesday from 14:04 and 14:05 (seed 65) 10501 at Vidly's entry at
// 14:25. And a start that placed 1201 at Vidly after its time, due out at
// 08:28, where the signalman let 5108 onto the single line from Zálesí at
// 08:25: on Tuesday from 08:23 (seed 99) 1201 lost 8 minutes.
// And evening starts before 5117 and 5118 cross at Vidly (23:01 to 23:03):
// on Monday from 22:49 (seed 9) the start kept Vidly's tracks 1 and 3 for
// the two, which boarding lets only one of them take, and 5117, let into
// 1a, left before its minute; on Tuesday from 22:44 (seed 20) and 22:43
// (seed 38) extras for Lesná held Vidly's 2 and 4 (5118 stopped at the
// entry signal, both lost 18 minutes); on Wednesday from 22:42 (seed 69) a
// third extra shut 5117 out of Vidly; on Tuesday from 22:44 (seed 23)
// 81901 sent from Modrava at 22:47 waited on Vidly's track 3, and 5117
// left from track 1 behind 71904 on 1a (3 minutes lost). On Wednesday from
// 22:41 (seed 52) the extras held at Modrava for that crossing must go all
// the same, or 5117 finds no track there. On Saturday from 05:45 (seed 11)
// 81901, sent from Modrava at 05:53 while 5104 stood late at Vidly, came in
// across 5104's way out, and 5104 lost 3 points.
// And Saturday starts: from 15:35 (seed 44) and 15:36 (seed 36) Os 5113,
// left to Lesná's offer at the start, came in late and stood the ten
// minutes of its mark 'o' at Modrava (10 points); from 21:12 (seed 90)
// 45902 was let in from Zálesí into Vidly's 1a behind 1203 on track 1,
// and neither could leave; from 19:55 (seed 56) 71904 took the single
// line from 1a while 5116 was due over it, 5116 came to Modrava's line
// after its engine had come onto track 2, and it never left Vidly.
// On Friday from 11:20 (seed 30) extras from Zálesí took the single line
// while 71904 stood late on Vidly's track 3 to go onto it (it left an
// hour late). On Saturday from 15:29 (seed 47) Os 5113, offered on
// Lesná's track 1, waited at the box while 120, placed late at Modrava,
// stood to leave for Lesná by track 2, came in two minutes late and stood
// the ten minutes of its mark 'o' at Modrava (10 points).
// On Monday from 22:38 (seed 67), with 71904 placed on Vidly's track 3,
// 81901 was sent from Modrava at 22:43 to wait on 1a for 5118 to come over
// the single line, went at 23:00, and 5117 behind it on track 1 left 4
// minutes late. Held at Modrava for such a crossing, the extras go all
// the same where 5117 would find no track there: on Friday from 22:40
// (seed 76) 71904 and 81901 on Modrava's 1 and 3 shut it out, counting on
// Lesná's track 2 for it.
// On Wednesday from 14:07 (seed 51) 45902 was held on Modrava's A1 for
// 10501 coming in from Lesná over the other track of the double line, so
// 81901 on A3 went first to Vidly's track 1 and 10501 stopped at Modrava's
// exit S3 (7 points); from 19:57 (seed 73) 81901 was sent to Vidly counting
// on track 3, 5116's one track there, and stopped at Vidly's entry signal.
// On Wednesday from 22:41 (seed 56) 81901, ready on Vidly's track 3 from
// 23:20, was overtaken onto the single line by three extras that came in
// later over track 1 (PoradiOdjezdu), and left at 00:05, past its margin.
// On Thursday from 19:56 (seed 36) 81901 was sent from Modrava at 20:00:04
// counting on Vidly's 1a behind 60903, which waited on track 1 for the
// single line, and on track 3, into which 5116's route waited in Vidly's
// queue (CekaNaOdjezd, CestaVeFronte): it stopped at Vidly's entry signal;
// so did it on Tuesday from 19:56 (seed 36), and on Tuesday from 19:51
// (seed 73), counting on 1a while 5116's route into track 1, which 1a is
// reached over, waited in Vidly's queue (MaKamVjet).
// On Monday from 20:47 (seed 10) the start put extras on Modrava's 2 and
// 3, counting track 1, kept for 45120's set, as 1203's track: 1203 came in
// late and stopped at Vidly's exit S3 behind an extra sent onto the single
// line (3 points).
// On Wednesday from 04:24 (seed 17) 62105, placed late on Vidly's track 1,
// took the single line to Zálesí at 04:26 while 5101, still at Modrava
// and closed out of track 3 by 62105's platform, was due onto it at 04:29
// (3 points); so it did at 04:24 from 04:22 (seed 43). Moved on to 1a,
// it must not leave there once 5101's route into track 3 is set; but an
// extra on 1a goes before a train whose route is set into track 1 behind
// it (on Thursday from 22:41, seed 69, 71904 held on 1a for 5117 coming
// into track 1 would have made 5117 4 minutes late).
// On Saturday from 11:57 (seed 37) and Wednesday from 12:01 (seed 43)
// 903's exit from Modrava waited for 81901 to clear Vidly's track 1 (its
// platform closes track 3 to 903) and 903 came to AS1 at stop (3 points).
// On Friday from 11:20 (seed 87) 81901 was sent from Modrava counting on
// Vidly's track 1, which 5110 from Zálesí took (1 point).
// On Monday from 22:41 (seed 79), Tuesday from 22:41 (seeds 6 and 60) and
// Thursday from 22:40 (seed 6)
// the start filled Modrava's tracks 1 to 3 with extras for Zálesí; the one
// sent on to Vidly to let 5117 into Modrava waited on track 1a for 5118 and
// took the single line three minutes before 5117, which came out 3 to 4
// minutes late.
std::vector<celyden::TPripadDne> Nalezene() {
  std::vector<celyden::TPripadDne> pripady;
  for (const auto& [den, hodina, minuta, semeno, konec] :
       {std::tuple{9, 16, 23, "43", "17:53:00"}, std::tuple{11, 18, 35, "73", "20:05:00"},
        std::tuple{9, 7, 23, "31", "08:53:00"}, std::tuple{12, 7, 37, "75", "09:07:00"},
        std::tuple{11, 11, 59, "87", "13:29:00"}, std::tuple{12, 5, 46, "8", "07:16:00"},
        std::tuple{11, 7, 2, "81", "08:32:00"}, std::tuple{14, 5, 51, "43", "07:21:00"},
        std::tuple{11, 5, 54, "39", "07:24:00"}, std::tuple{12, 22, 49, "45", celyden::kKonecDne},
        std::tuple{9, 22, 55, "65", celyden::kKonecDne}, std::tuple{10, 6, 2, "75", "07:32:00"},
        std::tuple{13, 23, 53, "54", celyden::kKonecDne}, std::tuple{9, 23, 51, "3", celyden::kKonecDne},
        std::tuple{15, 22, 46, "47", celyden::kKonecDne}, std::tuple{9, 22, 46, "44", celyden::kKonecDne},
        std::tuple{12, 23, 52, "68", celyden::kKonecDne}, std::tuple{15, 0, 34, "58", "02:04:00"},
        std::tuple{9, 0, 35, "13", "02:05:00"}, std::tuple{9, 23, 41, "18", celyden::kKonecDne},
        std::tuple{10, 23, 41, "84", celyden::kKonecDne}, std::tuple{12, 12, 2, "65", "13:32:00"},
        std::tuple{9, 14, 4, "65", "15:34:00"}, std::tuple{10, 14, 5, "65", "15:35:00"},
        std::tuple{10, 8, 23, "99", "09:53:00"}, std::tuple{9, 22, 49, "9", celyden::kKonecDne}, std::tuple{10, 22, 44, "20", celyden::kKonecDne},
        std::tuple{10, 22, 43, "38", celyden::kKonecDne}, std::tuple{11, 22, 42, "69", celyden::kKonecDne},
        std::tuple{10, 22, 44, "23", celyden::kKonecDne}, std::tuple{11, 22, 41, "52", celyden::kKonecDne},
        std::tuple{14, 15, 35, "44", "16:30:00"}, std::tuple{14, 15, 36, "36", "16:30:00"},
        std::tuple{14, 21, 12, "90", "22:42:00"}, std::tuple{14, 19, 55, "56", "21:25:00"},
        std::tuple{13, 11, 20, "30", "12:50:00"}, std::tuple{14, 5, 45, "11", "07:15:00"},
        std::tuple{14, 15, 29, "47", "16:59:00"}, std::tuple{9, 22, 38, "67", celyden::kKonecDne},
        std::tuple{13, 22, 40, "76", celyden::kKonecDne}, std::tuple{11, 14, 7, "51", "15:37:00"},
        std::tuple{11, 19, 57, "73", "21:27:00"}, std::tuple{11, 22, 41, "56", celyden::kKonecDne},
        std::tuple{12, 19, 56, "36", "21:26:00"}, std::tuple{10, 19, 56, "36", "21:26:00"},
        std::tuple{9, 20, 47, "10", "22:17:00"}, std::tuple{10, 19, 51, "73", "21:21:00"},
        std::tuple{12, 13, 44, "86", "15:14:00"}, std::tuple{12, 23, 53, "21", celyden::kKonecDne},
        std::tuple{11, 4, 24, "17", "05:54:00"}, std::tuple{11, 4, 22, "43", "05:52:00"},
        std::tuple{12, 22, 41, "69", celyden::kKonecDne}, std::tuple{14, 11, 57, "37", "13:27:00"},
        std::tuple{11, 12, 1, "43", "13:31:00"}, std::tuple{13, 11, 20, "87", "12:50:00"},
        std::tuple{9, 22, 41, "79", celyden::kKonecDne}, std::tuple{10, 22, 41, "6", celyden::kKonecDne},
        std::tuple{10, 22, 41, "60", celyden::kKonecDne}, std::tuple{12, 22, 40, "6", celyden::kKonecDne}}) {
    celyden::TPripadDne c;
    c.program = &kProfilDorvik;
    c.den = den;
    c.hodina = hodina;
    c.minuta = minuta;
    c.semeno = semeno;
    c.konec = konec;
    pripady.push_back(c);
  }
  return pripady;
}

INSTANTIATE_TEST_SUITE_P(Nalezene, DorvikDen, ::testing::ValuesIn(Nalezene()), celyden::JmenoTestu);

// The first 90 minutes from starts that no one picks by hand, on every
// kind of day, with two seeds of the generator.
INSTANTIATE_TEST_SUITE_P(NahodneStarty, DorvikDen, ::testing::ValuesIn(celyden::NahodneStarty(kProfilDorvik, {})),
                         celyden::JmenoTestu);

}  // namespace
