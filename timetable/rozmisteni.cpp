// Start states of the stations: parked repair cars, planned possessions of
// station tracks, extra trains from the pool of untimed lines, the fixed
// waiting sets of the areas; and the possessions of line tracks planned at
// the start and at random later.
#include <algorithm>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/hledani.h"
#include "interlocking/kontrola_gvd.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/prijezd.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/hdkv.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"
#include "timetable/vypousteni.h"

namespace {

constexpr int kPokusu = 201;

uint8_t Cetnost() { return Nastaveni[NastCetnostMimoradnych]; }

bool JeZvlastni() { return KodOblasti == "02" || KodOblasti == "2N"; }

// Puts waiting-set text x into window w over track piece p; a window or
// piece the area does not have is left out.
void UmistiSoupravuDoOkna(long w, std::string_view x, long p) {
  if (!OknaVlaku.Platny(w) || !KolejoveDily.Platny(p)) return;
  TOknoVlaku& o = OknaVlaku[w];
  o.Popisek = x;
  o.CasovaZnacka = SimulacniCas;
  o.Hodnota1 = int32_t(o.Popisek.size() / 7 * 2);
  o.Hodnota2 = 100;
  KresliPrvek(p, 12);
}

void SpravkoveVozy(long prvni, long n, long oznacenych, bool& souprava) {
  long umisteno = 0;
  for (int pokus = 1; pokus <= kPokusu; ++pokus) {
    const long t = prvni + NahodneCislo(int32_t(n));
    const uint16_t u = DejPrvekKoleje(t);
    bool konec = NahodneCislo(10) > Cetnost();
    if (n > 5 && oznacenych > 1 && oznacenych / 2 > umisteno) konec = false;
    TStanicniKolej& k = StanicniKoleje[t];
    if (u != 0 && KolejoveDily.Platny(u) && (k.Priznaky & 0x04) && k.Popisek.empty()) {
      ++umisteno;
      k.Popisek = "  SPR  ";
      k.ObsazenaDelka = std::max(0, int(KolejoveDily[u].Delka) - 5);
      SmazOknoVlaku(t);
      SmazPrazdnaOknaNaDilu(u, t);
      KresliPrvek(u, 12);
      UzavriPrejezdPrvku(u);
      souprava = true;
    }
    if (konec) break;
  }
}

void VylukaStanice(long prvni, long n, bool souprava) {
  const int mez = JeZvlastni() ? Cetnost() : Cetnost() + 2;
  for (int pokus = 1; pokus <= kPokusu; ++pokus) {
    const long t = prvni + NahodneCislo(int32_t(n));
    bool konec = NahodneCislo(10) > mez;
    if (konec || souprava) {
      if (konec) break;
      continue;
    }
    const uint16_t e = DejPrvekKoleje(t);
    TStanicniKolej& k = StanicniKoleje[t];
    if (e == 0 || !KolejoveDily.Platny(e)) continue;
    TKolejovyDil& dil = KolejoveDily[e];
    if (dil.Barva == 12 || !(k.Priznaky & 0x10) || !(k.Jmeno.size() < 5 || KodOblasti == "GW")) continue;
    SmazOknoVlaku(t);
    SmazPrazdnaOknaNaDilu(e, t);
    dil.Priznaky = uint16_t(dil.Priznaky | 0x0800);
    KresliPrvek(e, 14);
    const int32_t d = (NahodneCislo(10) + 1) * 36000;
    k.CasPrijezdu = SimulacniCas + d;
    k.TextCasu = PrictiMinuty(Kopiruj(CasText, 1, 2) + Kopiruj(CasText, 4, 2), d / 600);
    break;
  }
}

// An untimed line may stand at the start when it does not turn and the area
// takes it.
bool MuzeStatNaStartu(std::string_view radek) { return Znak(radek, 37) == ' ' && VyhovujeOblasti(radek); }

// How many minutes after the start a timed train due at a station keeps a
// track there from the start's extras: an extra can be set going from the
// minute after the start and leaves a few minutes later.
constexpr int32_t kMinutPredem = 15;

// A timed train coming to station s: its line, the station it comes from and
// whether it stops at s.
struct TPrichozi {
  std::string radek;
  char odkud = ' ';
  bool zastavi = true;
  int32_t jizda = 0;    // running minutes from odkud to s
  std::string prijezd;  // its arrival at s by the timetable; empty on its way
};

// The station before s in the line's stops (its entry neighbour, column 16,
// before the first), the running minutes from it, whether it stops at s,
// and its arrival there by the timetable; false when the line does not come
// to s from somewhere.
bool PrijezdLinky(std::string_view radek, char s, TPrichozi& p) {
  const std::string zastavky = OrizniMezery(Kopiruj(radek, 44, 255));
  std::string t = Kopiruj(radek, 7, 4);
  char odkud = Znak(radek, 16);
  for (long i = 0; 5 * i + 5 <= long(zastavky.size()); ++i) {
    const char c = VelkePismeno(zastavky[size_t(5 * i)]);
    t = PrictiMinuty(t, CtiCislo(Usek(zastavky, 5 * i + 2, 2)));
    if (c == s) {
      if (odkud == ' ' || odkud == s) return false;
      p.radek = std::string(radek);
      p.odkud = odkud;
      p.jizda = int32_t(CtiCislo(Usek(zastavky, 5 * i + 2, 2)));
      p.prijezd = t;
      p.zastavi = Kopiruj(zastavky, 5 * i + 4, 2) != "00" || Znak(radek, 17) == s || Znak(radek, 18) == s;
      return true;
    }
    t = PrictiMinuty(t, CtiCislo(Usek(zastavky, 5 * i + 4, 2)));
    odkud = c;
  }
  return false;
}

// Whether a run of train n (five characters), under its number or the one
// it goes on with, is in the area.
bool MaBeh(std::string_view cislo) {
  for (long q = 1; q <= PocetZaznamuVlaku(); ++q)
    if (PlatnyVlak(q) != 0 &&
        (Usek(Vlaky[q].RadekVlaku.view(), 1, 5) == cislo || Usek(Vlaky[q].RadekVlaku.view(), 39, 5) == cislo))
      return true;
  return false;
}

// The timed trains that come to station s soon after the start: those the
// start placed in the area at another station or on a line whose next
// station is s, and those of the day's list without a run in the area (not
// yet come, or offered at a consent box) that are due at s within `okno`
// minutes.
std::vector<TPrichozi> PrichoziCasovane(char s, int32_t okno) {
  std::vector<TPrichozi> prichozi;
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long q = 1; q <= PocetZaznamuVlaku(); ++q) {
    if (PlatnyVlak(q) == 0) continue;
    const TVlak& v = Vlaky[q];
    const std::string_view radek = v.RadekVlaku.view();
    if (Kopiruj(radek, 7, 4) == "9999" || !JeCasHHMM(Kopiruj(radek, 7, 4))) continue;
    char kde = 0;
    if (v.Poloha > 5000 && v.Poloha < 6000 && StanicniKoleje.Platny(v.Poloha - 5000))
      kde = StanicniKoleje[v.Poloha - 5000].Jmeno.Znak(1);
    else if (v.Poloha > 6000 && TratoveKoleje.Platny(v.Poloha - 6000))
      kde = Znak(TratoveKoleje[v.Poloha - 6000].Stanice.view(), Znak(radek, 23) == 'L' ? 3 : 1);
    if (kde == 0 || kde == s) continue;
    // One that stands at a station leaves it by its timetable.
    const std::string odjezd = UrciCasVeStanici(q, kde, 2);
    if (v.Poloha < 6000 && JeCasHHMM(odjezd) && RozdilMinut(ted, odjezd) > okno) continue;
    // A run's stops are its compact itinerary: a letter, the running and
    // the dwell minutes as bytes.
    for (long z = 44; z + 3 <= long(radek.size()); z += 3) {
      if (VelkePismeno(Znak(radek, z)) != kde || VelkePismeno(Znak(radek, z + 3)) != s) continue;
      TPrichozi p;
      p.radek = std::string(radek);
      p.odkud = kde;
      p.zastavi = Znak(radek, z + 5) != '\0' || Znak(radek, 17) == s || Znak(radek, 18) == s;
      if (v.Poloha < 6000) p.prijezd = UrciCasVeStanici(q, s, 1);
      prichozi.push_back(p);
      break;
    }
  }
  std::string radek;
  for (long i = 0; i < PocetVlakuDne; ++i) {
    if (VlakyDne[i].JedeDnes != 1 || !NactiRadekGVD(VlakyDne[i].Zaznam, radek)) continue;
    // A train offered at a consent box is still to come.
    if (MaBeh(Kopiruj(radek, 1, 5))) continue;
    TPrichozi p;
    if (!PrijezdLinky(radek, s, p)) continue;
    const int32_t za = RozdilMinut(ted, p.prijezd);
    if (za >= 0 && za <= okno) prichozi.push_back(p);
  }
  return prichozi;
}

// How many minutes an extra takes to leave once the timed train that held
// it has come: it is set going then and leaves three to five minutes later.
constexpr int32_t kMinutOdjezdu = 5;

// How many distinct line tracks run between stations a and b.
size_t PocetKolejiTrati(char a, char b) {
  std::vector<long> koleje;
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const std::string_view konce = TratoveKoleje[t].Stanice.view();
    const char x = Znak(konce, 1), y = Znak(konce, 3);
    if (((x == a && y == b) || (x == b && y == a)) &&
        std::find(koleje.begin(), koleje.end(), NajdiTratovouKolej(t)) == koleje.end())
      koleje.push_back(NajdiTratovouKolej(t));
  }
  return koleje.size();
}

// How many minutes after the start the timed trains due at station s keep
// a track there from the extras: kMinutPredem, and longer where a timed
// train that enters a single line toward s within kMinutPredem comes over
// it, until it has come and kMinutOdjezdu more: an extra there for that
// line cannot leave before it, and it crosses the timed trains due at s
// (5118 from Zálesí, 5117 toward it at Vidly from 23:01 to 23:03), which
// the extras standing there for the other line would shut out as well as
// long as they are held for those trains. So too where such a train comes
// over a single line into a station that s reaches over a double line: the
// extras at s for that single line wait at s until the trains crossing
// there have passed (a start at 22:41 filled Modrava's tracks 1 to 3 with
// extras for Zálesí; 5117, due at Modrava at 22:57, was not yet counted,
// and the extra moved to Vidly to let it in held the single line before it).
int32_t OknoMimoradneho(char s) {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  std::string stanice(1, s);
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const std::string_view konce = TratoveKoleje[t].Stanice.view();
    const char x = Znak(konce, 1), y = Znak(konce, 3);
    const char n = x == s ? y : y == s ? x : 0;
    if (n != 0 && stanice.find(n) == std::string::npos && PocetKolejiTrati(s, n) > 1) stanice += n;
  }
  int32_t okno = kMinutPredem;
  std::string protijedouci;
  for (long i = 0; i < PocetVlakuDne; ++i) {
    if (VlakyDne[i].JedeDnes != 1 || !NactiRadekGVD(VlakyDne[i].Zaznam, protijedouci)) continue;
    for (const char n : stanice) {
      TPrichozi p;
      if (!PrijezdLinky(protijedouci, n, p) || p.odkud == s) continue;
      // It holds the line from the minute it leaves the station before n.
      const int32_t za = RozdilMinut(ted, p.prijezd);
      if (za < 0 || za - p.jizda > kMinutPredem) continue;
      if (PocetKolejiTrati(n, p.odkud) == 1) okno = std::max(okno, za + kMinutOdjezdu);
    }
  }
  return okno;
}

bool ZaznamBrzyPlniKolej(long k, std::string_view krome = {});

// Whether station track k of station s may take the coming train: a track
// that the start's search could give it (its entry and destination
// served), which it fits or runs through, with a platform where a
// passenger train stops (on one without, it loses points for every stop
// there, so no user takes it there), that the run schedule does not fill
// soon for another train (the area's texts tell a user to keep it free by
// then: Dorvik's start at Monday 20:47 left 1203, due at Modrava at
// 20:53, only track 1, kept for 45120's set from 20:45, and 1203 came in
// late), and that a train route reaches
// from the entry signal at the end of a line from the station it comes
// from; from any line into s in its direction when no line runs from that
// station (a neighbour that the area does not draw, whose trains come over
// another's line).
bool MuzeVjet(const TPrichozi& p, char s, long k) {
  const TStanicniKolej& kolej = StanicniKoleje[k];
  const uint16_t u = DejPrvekKoleje(k);
  if (kolej.Jmeno.Znak(1) != s || u == 0 || !KolejoveDily.Platny(u) || !TestujPriznakKoleje(k)) return false;
  const TKolejovyDil& dil = KolejoveDily[u];
  const std::string_view obsluha = kolej.Text1.view();
  const char vstup = Znak(p.radek, 16) != ' ' ? Znak(p.radek, 16) : p.odkud;
  const char klic = Znak(p.radek, 17) != ' ' ? Znak(p.radek, 17) : Znak(p.radek, 18);
  for (const char c : {vstup, klic, Znak(p.radek, 18)})
    if (obsluha.find(c) == std::string_view::npos) return false;
  if (dil.Delka <= 5 || (dil.PriznakyDilu & 0x02)) return false;
  if (p.zastavi && CtiCislo(Usek(p.radek, 25, 2)) > dil.Delka) return false;
  if (p.zastavi && Znak(p.radek, 30) == 'T' && KolejBezNastupiste(k)) return false;
  if (ZaznamBrzyPlniKolej(k, OrizniMezery(Kopiruj(p.radek, 1, 5)))) return false;
  const char smer = Znak(p.radek, 23);
  const uint16_t cil = smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0];
  if (cil == 0) return false;
  bool odkudMaTrat = false;
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const std::string_view konce = TratoveKoleje[t].Stanice.view();
    odkudMaTrat = odkudMaTrat || Znak(konce, 1) == p.odkud || Znak(konce, 3) == p.odkud;
  }
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const std::string_view konce = TratoveKoleje[t].Stanice.view();
    if ((odkudMaTrat && Znak(konce, smer == 'S' ? 1 : 3) != p.odkud) || Znak(konce, smer == 'S' ? 3 : 1) != s ||
        !PovolujeTratSmer(t, smer))
      continue;
    const TTratovaKolej& trat = TratoveKoleje[NajdiTratovouKolej(t)];
    const uint16_t vjezd = smer == 'S' ? trat.Sousede[3] : trat.Sousede[0];
    if (DruhKodu(vjezd) != 1 || !HlavniNavestidla.Platny(IndexKodu(vjezd)) ||
        HlavniNavestidla[IndexKodu(vjezd)].Jmeno.Znak(1) != s)
      continue;
    if (NajdeCestu(vjezd, NajdiSouseda2(cil))) return true;
  }
  return false;
}

bool JeKolejVolna(long k) {
  const uint16_t u = DejPrvekKoleje(k);
  return StanicniKoleje[k].Vlak == 0 && StanicniKoleje[k].Popisek.empty() && u != 0 && KolejoveDily.Platny(u) &&
         KolejoveDily[u].Barva == 8 && !(KolejoveDily[u].Priznaky & 0x0800);
}

// The timed trains that come to station s soon and, asked once each, the
// tracks each of them may take: the extras that the start places have no
// time, so they change neither while the start places them.
struct TPrijezdyStanice {
  char stanice = 0;
  int32_t okno = 0;
  std::vector<TPrichozi> prichozi;
  std::vector<int8_t> muze;  // by train and station track: -1 not yet asked
  // By train: the station tracks whose timed trains the timetable has
  // leave before it comes (a train the start placed late, due out before
  // it, leaves first): they close no platform to it, though their tracks
  // stay taken. Before, Wednesday 04:24 (seed 17) counted no track at
  // Vidly for 5101 while 62105, due out at 04:00, stood on track 1 beside
  // track 3's platform, so an extra took track 3, the one 5101 could have.
  std::vector<std::vector<long>> odjely;
};

void PripravPrijezdy(TPrijezdyStanice& p, char s, int32_t okno) {
  if (p.stanice == s && p.okno == okno) return;
  p.stanice = s;
  p.okno = okno;
  p.prichozi = PrichoziCasovane(s, okno);
  p.muze.assign(p.prichozi.size() * size_t(StanicniKoleje.Pocet() + 1), -1);
  p.odjely.assign(p.prichozi.size(), {});
  for (size_t v = 0; v < p.prichozi.size(); ++v) {
    const std::string& prijezd = p.prichozi[v].prijezd;
    if (!JeCasHHMM(prijezd)) continue;
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const long q = StanicniKoleje[k].Vlak;
      if (StanicniKoleje[k].Jmeno.Znak(1) != s || PlatnyVlak(q) == 0) continue;
      const std::string odjezd = UrciCasVeStanici(q, s, 2);
      if (Kopiruj(Vlaky[q].RadekVlaku.view(), 7, 4) != "9999" && JeCasHHMM(odjezd) && RozdilMinut(odjezd, prijezd) > 0)
        p.odjely[v].push_back(k);
    }
  }
}

bool MuzeVjetDo(TPrijezdyStanice& p, size_t vlak, long k) {
  int8_t& m = p.muze[vlak * size_t(StanicniKoleje.Pocet() + 1) + size_t(k)];
  if (m < 0) m = MuzeVjet(p.prichozi[vlak], p.stanice, k) ? 1 : 0;
  return m == 1;
}

// Whether boarding lets coming train `vlak` into track k with `navic`
// standing as well: the passengers of a class T train that stops cross or
// use the platform that another track shares, so the trains standing there
// can close a track that the search gives it.
bool PustiNastupiste(const TPrijezdyStanice& p, size_t vlak, long k, const TStojiciVlak& navic) {
  if (!KontrolujeNastupiste()) return true;
  const TPrichozi& v = p.prichozi[vlak];
  return NastupistePusti(k, Znak(v.radek, 30) == 'T' && v.zastavi, navic, p.odjely[vlak]);
}

// Coming train `vlak` as it would stand on station track k for the platform
// check: a class T train that stops, and its length.
TStojiciVlak StojiciPrichozi(const TPrijezdyStanice& p, size_t vlak, long k) {
  const TPrichozi& v = p.prichozi[vlak];
  return {k, Znak(v.radek, 30) == 'T' && v.zastavi, int32_t(CtiCislo(Usek(v.radek, 25, 2)))};
}

// How many of the coming trains the free tracks of the station give a track
// each, with an extra standing as `navic` (its track left out; none when
// its track is 0): trains that come at about the same time (two that cross
// at a station) need a track each, and two of them stand there together,
// so boarding must let each in past the other whichever comes first (at
// Vidly a passenger train that stops on track 3 closes track 1 to another,
// and one on track 1 may close 3).
size_t PocetSKolejemi(TPrijezdyStanice& p, const TStojiciVlak& navic) {
  std::vector<long> koleje;
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
    if (k != navic.kolej && StanicniKoleje[k].Jmeno.Znak(1) == p.stanice && JeKolejVolna(k)) koleje.push_back(k);
  const size_t n = p.prichozi.size();
  std::vector<long> kolejVlaku(n, 0);
  size_t nejvic = 0;
  // Each train in turn takes a track that no train before it took and that
  // boarding leaves open beside them, or none; the most trains given one.
  const auto umisti = [&](auto&& self, size_t v, size_t pocet) -> void {
    if (pocet + (n - v) <= nejvic) return;
    if (v == n) {
      nejvic = pocet;
      return;
    }
    for (const long k : koleje) {
      if (std::find(kolejVlaku.begin(), kolejVlaku.end(), k) != kolejVlaku.end() || !MuzeVjetDo(p, v, k) ||
          !PustiNastupiste(p, v, k, navic))
        continue;
      bool snese = true;
      for (size_t w = 0; w < v && snese; ++w)
        snese = kolejVlaku[w] == 0 || (PustiNastupiste(p, v, k, StojiciPrichozi(p, w, kolejVlaku[w])) &&
                                       PustiNastupiste(p, w, kolejVlaku[w], StojiciPrichozi(p, v, k)));
      if (!snese) continue;
      kolejVlaku[v] = k;
      self(self, v + 1, pocet + 1);
      kolejVlaku[v] = 0;
      if (nejvic == n) return;
    }
    self(self, v + 1, pocet);
  };
  umisti(umisti, 0, 0);
  return nejvic;
}

// The station track that record z of the run schedule fills: its own for a
// set, the one beside its signal for an engine; 0 when none.
long KolejZaznamu(const TZaznamHDKV& z) {
  if (z.Kolej != 0) return z.Kolej;
  uint16_t druh = 0, index = 0;
  RozlozKod(NajdiSouseda1(z.Prvek), druh, index);
  return druh == 5 && StanicniKoleje.Platny(index) ? index : 0;
}

// How many minutes before a record of the run schedule fills its track the
// start puts no extra there. An extra placed by the start stands until the
// signalman sets it going, from the minute after the start; it leaves three
// to five minutes after PD>VLAK, and may give way to timed trains for a
// quarter of an hour more. The areas' texts ask a user to keep a record's
// track free from up to 36 minutes before it (Dorvik's 19:21 engine from
// 18:45): an hour covers that and the time to clear an extra placed just
// before it.
constexpr int32_t kMinutPredZaznamem = 60;

// Whether a record of the run schedule that runs on the day of its time
// fills station track k within kMinutPredZaznamem minutes from now, this
// minute included; one for train `krome` (the engine of a train that
// comes into that track to take it) is not asked. The day is asked
// without a draw.
bool ZaznamBrzyPlniKolej(long k, std::string_view krome) {
  const std::string ted = Kopiruj(CasHHMM, 1, 4);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    const int32_t za = RozdilMinut(ted, z.Cas.view());
    if (KolejZaznamu(z) != k || za < 0 || za > kMinutPredZaznamem ||
        (!krome.empty() && OrizniMezery(z.Vlak.view()) == krome))
      continue;
    if (JeVlakNaZnameni(CtiDlouheCislo(OrizniMezery(z.Vlak.view()))) ||
        JedeKodVDen(DenCasuGVD(z.Cas.view()), z.Den, 2))
      return true;
  }
  return false;
}

// Whether station s keeps a free track for trains besides `kolej`, one that
// the run schedule does not fill soon; always where the build leaves a
// station's last free track to the extras.
bool ZbudeVolnaKolej(char s, long kolej) {
  if (!Profil().mimoradnyNechaPosledniKolej) return true;
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    if (i != kolej && StanicniKoleje[i].Jmeno.Znak(1) == s && JeKolejVolna(i) && TestujPriznakKoleje(i) &&
        !ZaznamBrzyPlniKolej(i))
      return true;
  return false;
}

// Extra `radek` as it would stand on station track `kolej` (its length cut
// to the track as the placing cuts it). Whether it stops is not asked: it
// stands at the station, and its passengers board there.
TStojiciVlak StojiciMimoradny(std::string_view radek, long kolej) {
  TStojiciVlak v;
  v.kolej = kolej;
  v.tridaTZastavi = Znak(radek, 30) == 'T';
  v.delka = CtiCislo(Usek(radek, 25, 2));
  const int32_t delka = ZaznamNeboNula(KolejoveDily, DejPrvekKoleje(kolej)).Delka;
  if (Kopiruj(radek, 25, 2) > "02" && v.delka >= delka) v.delka = std::max(0, delka - 2);
  return v;
}

// The track of the start's search for an extra of the line at station s.
// An extra placed by the start stands until the signalman sets it going, so
// the search passes over a track that the run schedule fills soon (its set
// or engine would not come), and one without which the free tracks would
// not give each timed train that comes there soon a track (it would find
// the station's entry at stop); and, where the build says so, never a
// station's last free track, which on a single line is the only room for a
// train that comes the other way. The same rule in every program. `okno`
// is the station's OknoMimoradneho, the same for every extra of the start.
bool KolejMimoradneho(char s, std::string_view radek, int32_t okno, TPrijezdyStanice& prijezdy, uint16_t& kolej) {
  const char smer = Znak(radek, 23), vstup = Znak(radek, 16), prevzeti = Znak(radek, 17), cil = Znak(radek, 18);
  if (!UrciPoradiKoleji(s, smer, vstup, prevzeti, cil, kolej)) return false;
  std::string poradi = PoradiKolejiOblasti(s, smer, vstup, cil);
  do {
    if (!ZbudeVolnaKolej(s, kolej)) break;
    if (!ZaznamBrzyPlniKolej(kolej)) {
      PripravPrijezdy(prijezdy, s, okno);
      if (PocetSKolejemi(prijezdy, StojiciMimoradny(radek, kolej)) == PocetSKolejemi(prijezdy, {})) return true;
    }
    // The tracks of a station differ in their last character.
    poradi.erase(0, poradi.find(StanicniKoleje[kolej].Jmeno.view().back()) + 1);
  } while (HledejKolejVPoradi(poradi, s, vstup, prevzeti, cil, kolej));
  kolej = 0;
  return false;
}

void MimoradneVlaky(char s, const TPravidlaRozmisteni& pravidla) {
  const int mez = Cetnost() + 7;
  std::string radek;
  TPrijezdyStanice prijezdy;
  const int32_t okno = OknoMimoradneho(s);
  for (int pokus = 1; pokus <= kPokusu && PocetUmistenych < mez; ++pokus) {
    const long r = PrvniNecasovanyRadek + NahodneCislo(PocetNahodnychRadku);
    NactiRadekGVD(r, radek);
    if (JeVlakVOblasti(Kopiruj(radek, 1, 5)) || !pravidla.Kandidat(radek) ||
        PoziceStaniceVZastavkach(s, OrizniMezery(Kopiruj(radek, 44, 255))) == 0)
      continue;
    uint16_t kolej = 0;
    const bool nalezeno = KolejMimoradneho(s, radek, okno, prijezdy, kolej);
    const uint16_t u = DejPrvekKoleje(kolej);
    if (u == 0 || kolej == 0 || !KolejoveDily.Platny(u) || !nalezeno) continue;
    TStanicniKolej& k = StanicniKoleje[kolej];
    TKolejovyDil& dil = KolejoveDily[u];
    if (k.Jmeno.size() >= 3 || k.Vlak != 0 || (dil.Priznaky & 0x0800)) continue;
    if (KodOblasti == "01" && (kolej == 6 || kolej == 7 || kolej == 16)) continue;
    if (Kopiruj(radek, 25, 2) > "02" && CtiCislo(Usek(radek, 25, 2)) >= dil.Delka) {
      const std::string delka = DoplnZleva(PrevedCisloNaText(std::max(0, int(dil.Delka) - 2)), '0', 2);
      NastavZnak(radek, 25, delka[0]);
      NastavZnak(radek, 26, delka[1]);
    }
    if (!(NahodneCislo(12) < Cetnost() + 2 && dil.Barva == 8)) continue;
    const long q = ZaradAktivniVlak(radek);
    if (q == 0) continue;
    k.Vlak = uint16_t(q);
    k.ObsazenaDelka = CtiCislo(Usek(radek, 25, 2));
    k.Popisek = "@";
    k.CasPrijezdu = 100;
    k.Pobyt = uint16_t(200 + NahodneCislo(150));
    Vlaky[q].PismenoStanice = Znak(k.Jmeno.view(), 1);
    Vlaky[q].Poloha = 5000 + kolej;
    // The panel was drawn with every track free: a twin track's name goes
    // from the piece the train takes.
    SmazPrazdnaOknaNaDilu(u, kolej);
    KresliPrvek(u, 12);
    UzavriPrejezdPrvku(u);
    KresliCisloVlaku(kolej, 12, 0);
    ++PocetUmistenych;
  }
}

}  // namespace

const TPravidlaRozmisteni kPravidlaRozmisteni = {VylukaStanice, MuzeStatNaStartu};

bool VyhovujeOblasti(std::string_view radek) {
  const char z17 = Znak(radek, 17), z18 = Znak(radek, 18), z22 = Znak(radek, 22);
  if (KodOblasti == "00") return z18 != 'S' && z22 == ' ';
  if (KodOblasti == "01") return z22 == ' ' && z18 != 'M' && z17 != 'C';
  if (KodOblasti == "02") return z22 == ' ' && z18 < 'V';
  return false;
}

void NastavPevneOknaOblasti() {
  const bool malo = Cetnost() < 5;
  for (const TPevnaSouprava& p : PravidlaOblasti().pevneSoupravy) {
    if (p.okno == 0) continue;
    std::string popisek;
    for (int i = 0; i < (malo ? p.sadMalo : p.sad); ++i) popisek += "*=?????";
    UmistiSoupravuDoOkna(p.okno, popisek, p.dil);
  }
}

void NastavOknaSouprav() {
  const std::string t = TextySouprav.str();
  const std::string& o = KodOblasti;
  if (o == "05") {
    UmistiSoupravuDoOkna(16, Kopiruj(t, 1, 7), 162);
    UmistiSoupravuDoOkna(15, Kopiruj(t, 8, 7), 176);
  }
  if (o == "08") UmistiSoupravuDoOkna(31, t, 185);
  if (o == "GW") UmistiSoupravuDoOkna(70, t, 343);
  if (o == "11") UmistiSoupravuDoOkna(27, t, 224);
  if (o == "14") UmistiSoupravuDoOkna(9, t, 43);
}

void UmistiPevnouSoupravu(int k) {
  if (k < 1 || k > int(TabulkaG.Pocet()) || k > 3) return;
  const TPolozkaG& g = TabulkaG[k];
  UmistiSoupravuDoOkna(g.Okno, Kopiruj("*=   " + g.Text.str(), 1, 7), g.Prvek);
}

void VytvorUdalostNaTrati() {
  if (Profil().edice) return VytvorUdalostNaTratiTelvo();
  if (Nastaveni[NastVylukyTratovych] != 1) return;
  const bool zvlastni = JeZvlastni();
  const long pocet = TratoveKoleje.Pocet();
  for (int pokus = 1; pokus <= 151 && (pokus == 1 || VylukaTrat == 0); ++pokus) {
    const long l = 1 + NahodneCislo(int32_t(pocet));
    // An area without line tracks plans nothing (the draw is kept).
    if (!TratoveKoleje.Platny(l)) continue;
    const TTratovaKolej& t = TratoveKoleje[l];
    const char znak = Znak(t.Stanice.view(), 2);
    const bool bezZnaku = znak == ' ' || znak == '0' || znak == '\0';
    if ((t.Stav & 0x3E) || !(t.X < SirkaKresleni) || (bezZnaku && !zvlastni)) continue;
    VylukaTrat = NajdiTratovouKolej(l);
    if (!zvlastni) {
      VylukaZacatek = SimulacniCas + 15000 + NahodneCislo(3) * 3000;
      VylukaDelka = (NahodneCislo(4) + 1) * 36000;
    } else {
      VylukaZacatek = SimulacniCas + 15000 + NahodneCislo(7) * 3000;
      VylukaDelka = (NahodneCislo(4) + 1) * 36000;
      if (bezZnaku) VylukaDelka = 18000;
    }
    VylukaStav = 0;
  }
}

void VyvolejNahodnouUdalost() {
  if (Nastaveni[NastVylukyTratovych] != 1) return;
  if (CasNahodneUdalosti != 2147483647 && VylukaTrat == 0) {
    if (SimulacniCas > CasNahodneUdalosti + 24000 + 600 * NahodneCislo(60)) {
      VytvorUdalostNaTrati();
      CasNahodneUdalosti = SimulacniCas;
    }
  } else if (CasNahodneUdalosti == 2147483647) {
    CasNahodneUdalosti = SimulacniCas + 6000;
  }
}

void PreskocPritomneVlaky() {
  for (long i = 0; i < PocetVlakuDne; ++i) {
    const int32_t cislo = VlakyDne[UkazatelVypousteni % PocetVlakuDne].Cislo;
    if (!JeVlakVOblasti(DoplnZleva(PrevedCisloNaText(cislo), ' ', 5))) return;
    DalsiVlakIndexu();
  }
}

void RozmistiSoupravy(uint8_t rezim) {
  if (Profil().edice) return RozmistiSoupravyTelvo(rezim);
  RozmistiPodlePravidel(rezim, kPravidlaRozmisteni);
}

void RozmistiPodlePravidel(uint8_t rezim, const TPravidlaRozmisteni& pravidla) {
  VybranaZalozka = 2;
  KresliHlavicku();
  VylukaTrat = 0;
  for (char s = 'A'; s <= PosledniPismenoStanice; ++s) {
    if (KodOblasti == "01" && s == 'C') continue;
    long prvni = 0, posledni = 0, oznacenych = 0;
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
      if (Znak(StanicniKoleje[i].Jmeno.view(), 1) != s) continue;
      if (prvni == 0) prvni = i;
      posledni = i;
      if (StanicniKoleje[i].Priznaky & 0x04) ++oznacenych;
    }
    if (prvni == 0) continue;
    const long n = posledni - prvni + 1;
    bool souprava = false;
    if (Nastaveni[NastSpravkoveVozy] == 1) SpravkoveVozy(prvni, n, oznacenych, souprava);
    if (Nastaveni[NastVylukyStanicnich] == 1) pravidla.VylukaStanice(prvni, n, souprava);
    if (rezim == 1 && PocetUmistenych < Cetnost() + 7) MimoradneVlaky(s, pravidla);
  }
  VybranaZalozka = 1;
  KresliHlavicku();
  if (Nastaveni[NastVylukyTratovych] == 1) VytvorUdalostNaTrati();
  if (rezim == 1) NastavPevneOknaOblasti();
  NastavOknaSouprav();
  PreskocPritomneVlaky();
}
