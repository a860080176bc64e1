// Traffic on the sample area, headless, for the whole-day test and the
// benchmarks: the program's tick on a virtual wall clock from 06:00 of
// day 1 with a fixed seed, and a dispatcher playing the signalman once a
// simulated second. The dispatcher grants the consent that Lesná and
// Zálesí ask for and sets a train route in front of every train that waits
// at a main signal: onto a line track when the train stands on a station
// track, else into the first free station track of the signal's station
// that a route reaches. A line track is only ever used in the direction it
// had at the start of the day (Zálesí's trains come in on the single line
// by consent), so the signalman never sends two trains against each other.
// Sets that stay where their run ended only take a track out of use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "core/vlaky.h"
#include "interlocking/hledani.h"
#include "interlocking/souhlasy.h"
#include "interlocking/staveni.h"
#include "lifecycle/tik.h"
#include "movement/itinerar.h"
#include "movement/rozjezdy.h"
#include "movement/rychlost.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/zasobnik.h"
#include "platform/app.h"
#include "tests/interlocking/zarad_cestu.h"
#include "tests/oblast00_slozka.h"
#include "tests/stav_vsech.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace provoz00 {

// Direction bit of a line track's state byte (set: toward L) and the mark
// of a consent granted on it that waits for the line to turn.
inline constexpr uint8_t kSmerL = 0x01;
inline constexpr uint8_t kSouhlasDan = 0x10;

struct Dispecer {
  // The direction of each line track at the start of the day, by index.
  std::vector<char> smerTrati;
  // The consent boxes of Lesná's line track 1 and Zálesí's single line.
  long lesna = 0, zalesi = 0;
  // Every consent box granted as Zálesí's is (another area's entries).
  bool kazdySouhlas = false;
  // Single lines worked both ways: an empty line is turned for the train
  // that waits to go onto it, and kept for that train (no consent, no other
  // exit) until its route is set; the line's main signal that the route
  // starts from, by line index, 0 when the line is not kept.
  bool obousmerneTrate = false;
  std::vector<long> drzeniTrati;
  // A main signal the signalman leaves at stop, 0 for none: the train
  // before it stays where it stands.
  long drzeneNavestidlo = 0;
  int udeleno = 0;
  // The second the dispatcher last worked: the clock stands on a whole
  // second for several ticks.
  int32_t posledni = -1;
  // Every route queued: the time, the start signal and the signal that
  // ends it ("06:00:36 AS -> AS1": into track 1 of Modrava).
  std::vector<std::string> cesty;
};

inline bool BezCesty(long navestidlo) {
  const THlavniNavestidlo& n = HlavniNavestidla[navestidlo];
  return n.OdkazCesty == 0 && Stanice[n.Jmeno.Znak(1) - 'A' + 1].PocetPrikazu == 0;
}

// A run waits for a route at main signal s: one on the line track before
// an entry signal that runs toward it (the route is set before the train
// comes into sight of the signal), or one on the station track (or the
// track's twin) before an exit signal, due to go in the signal's direction.
inline bool CekaVlak(long s, bool obousmerne) {
  const uint16_t kod = uint16_t(1000 + s);
  const uint16_t e1 = NajdiSouseda1(kod);
  if (DruhKodu(e1) == 6) {
    const TTratovaKolej& t = TratoveKoleje[IndexKodu(e1)];
    return t.PocetVlaku != 0 && (t.Stav & kSmerL) == DejBitOrientace(HlavniNavestidla[s].Priznaky);
  }
  if (DruhKodu(e1) != 5) return false;
  const TStanicniKolej& k = StanicniKoleje[IndexKodu(e1)];
  long vlak = k.Vlak;
  if (vlak == 0 && StanicniKoleje.Platny(k.KolejDp)) vlak = StanicniKoleje[k.KolejDp].Vlak;
  vlak = PlatnyVlak(vlak);
  // A run that has reached its destination stays where it is.
  if (vlak == 0 || Vlaky[vlak].RadekVlaku.Znak(18) == k.Jmeno.Znak(1) || !JeSmerVlakuShodny(s, vlak)) return false;
  // On single lines a run that stops here gets its exit once it stands on
  // the track with its arrival judged: the arrival may end it here, as a
  // set that a later train takes over.
  if (!obousmerne || CtiKodZastavky(vlak, k.Jmeno.Znak(1)) == 0) return true;
  const TVlak& v = Vlaky[vlak];
  return (v.Poloha == int32_t(5000 + IndexKodu(e1)) || v.Poloha == int32_t(5000 + k.KolejDp)) && (v.Priznaky & 0x10);
}

// Nothing stands on station track k or its twin, no route leads there and
// its piece is free.
inline bool JeKolejVolna(long k) {
  const TStanicniKolej& t = StanicniKoleje[k];
  if (t.Vlak != 0 || t.VlakCesty != 0) return false;
  if (StanicniKoleje.Platny(t.KolejDp) && StanicniKoleje[t.KolejDp].Vlak != 0) return false;
  const uint16_t dil = t.Sousede[1];
  return DruhKodu(dil) == 4 && KolejoveDily[IndexKodu(dil)].Barva == 8;
}

// Whether the train on station track k is leaving it: the signal in front
// of it, its way, has its route set (a train moving on to Vidly's 1a
// leaves track 1 too), or its mark has gone from the track with its head
// and it holds the track no more than by the route behind it (or by the
// piece that its tail is still clearing).
inline bool Odjizdi(long k) {
  const TStanicniKolej& t = StanicniKoleje[k];
  const long cesty = PlatnyVlak(t.VlakCesty);
  // A twin (A4 and A4a) that holds a train or its route holds k too.
  for (long j = 1; j <= StanicniKoleje.Pocet(); ++j)
    if (j != k && DejPrvekKoleje(j) == DejPrvekKoleje(k) &&
        (StanicniKoleje[j].Vlak != 0 || StanicniKoleje[j].VlakCesty != 0))
      return false;
  if (t.Vlak == 0) {
    if (!t.Popisek.view().empty()) return false;
    if (cesty == 0 || Vlaky[cesty].Poloha == 5000 + k) return true;
    // Its head on a line that leads away from k's station (a route into k
    // holds a run that comes toward it).
    const int32_t p = Vlaky[cesty].Poloha;
    return p > 6000 && TratoveKoleje.Platny(p - 6000) &&
           TratoveKoleje[p - 6000].Stanice.Znak(Vlaky[cesty].RadekVlaku.Znak(23) == 'S' ? 1 : 3) == t.Jmeno.Znak(1);
  }
  const long v = PlatnyVlak(t.Vlak);
  if (v == 0 || (cesty != 0 && cesty != v)) return false;
  for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n)
    if (NajdiSouseda1(uint16_t(1000 + n)) == 5000 + k && HlavniNavestidla[n].OdkazCesty != 0 &&
        UrciSmerNavestidla(uint16_t(1000 + n)) == Vlaky[v].RadekVlaku.Znak(23))
      return true;
  return false;
}

// The run on the line track before entry signal s that comes toward it
// (the first of its runs that runs the signal's way), else the line's
// first run; 0 when the element behind s is no line track.
inline long VlakPredVjezdem(long s) {
  const uint16_t e1 = NajdiSouseda1(uint16_t(1000 + s));
  if (DruhKodu(e1) != 6) return 0;
  const TTratovaKolej& t = TratoveKoleje[IndexKodu(e1)];
  const char smer = UrciSmerNavestidla(uint16_t(1000 + s));
  for (int i = 0; i < std::min<int>(t.PocetVlaku, 10); ++i)
    if (const long v = PlatnyVlak(t.SlotyVlaku[i]); v && Vlaky[v].RadekVlaku.Znak(23) == smer) return v;
  return PlatnyVlak(t.PocetVlaku > 0 ? t.SlotyVlaku[0] : 0);
}

// Run `vlak` fits into station track k: it is no longer than the track's
// piece (a longer train would stand out onto the route behind it).
inline bool Vejde(long k, long vlak) {
  const uint16_t dil = DejPrvekKoleje(k);
  return PlatnyVlak(vlak) == 0 || dil == 0 || CtiDelkuVlaku(vlak) <= KolejoveDily[dil].Delka;
}

// Queues the train route from main signal s to the element in front of
// main signal `cil` when the search finds one that can be set now.
inline bool Pozaduj(Dispecer& d, long s, uint16_t cil) {
  if (DruhKodu(cil) != 1 || cil == 1000 + s) return false;
  const std::string cesta = HledejCestuKZarazeni(uint16_t(1000 + s), cil);
  if (cesta.empty() || !JeCestaPostavitelna(cesta, 1, 0)) return false;
  ZaradNalezenouCestu(HlavniNavestidla[s].Jmeno.Znak(1), cesta);
  d.cesty.push_back(CasText + " " + HlavniNavestidla[s].Jmeno.str() + " -> " +
                    HlavniNavestidla[IndexKodu(cil)].Jmeno.str());
  return true;
}

// A main signal with station tracks on both sides: it divides one long
// track into two.
inline bool DeliKolej(uint16_t kod) {
  int koleji = 0;
  for (int slot = 1; slot <= 4; ++slot) koleji += DruhKodu(SousedPrvku(kod, slot)) == 5;
  return koleji >= 2;
}

// A train route for the run waiting at main signal s: from a station track
// onto the first free line track that ran the signal's way at the start of
// the day; from a line into the first free station track of the signal's
// station that the train fits and a route reaches. Tracks that a dividing
// signal ends come last: a long train would stand across the signal.
inline void NastavCestu(Dispecer& d, long s) {
  const uint16_t kod = uint16_t(1000 + s);
  const char smer = UrciSmerNavestidla(kod);
  const char stanice = HlavniNavestidla[s].Jmeno.Znak(1);
  if (DruhKodu(NajdiSouseda1(kod)) == 5) {
    for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
      const TTratovaKolej& trat = TratoveKoleje[t];
      const uint16_t cil = smer == 'S' ? trat.Sousede[0] : trat.Sousede[3];
      if (DruhKodu(cil) != 1 || HlavniNavestidla[IndexKodu(cil)].Jmeno.Znak(1) != stanice) continue;
      if (d.obousmerneTrate) {
        long& drzi = d.drzeniTrati[size_t(t)];
        if (drzi != 0 && drzi != s) continue;
        if (trat.PocetVlaku != 0 || trat.VlakCesty != 0 || (trat.Stav & kSouhlasDan) || !JeTratovaKolejVolna(t))
          continue;
        // The search turns a line that may be turned and refuses this
        // second; the line is kept for this train till the next.
        drzi = s;
        if (Pozaduj(d, s, cil)) drzi = 0;
        return;
      }
      if (d.smerTrati[size_t(t)] != smer) continue;
      if (trat.PocetVlaku != 0 || (trat.Stav & kSouhlasDan) || !JeTratovaKolejVolna(t)) continue;
      if (Pozaduj(d, s, cil)) return;
    }
    return;
  }
  const long vlak = VlakPredVjezdem(s);
  for (const bool deleny : {false, true})
    for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
      const TStanicniKolej& kolej = StanicniKoleje[k];
      if (kolej.Jmeno.Znak(1) != stanice || (DeliKolej(kolej.Sousede[0]) || DeliKolej(kolej.Sousede[3])) != deleny)
        continue;
      if (JeKolejVolna(k) && Vejde(k, vlak) && Pozaduj(d, s, smer == 'S' ? kolej.Sousede[3] : kolej.Sousede[0]))
        return;
    }
}

// Grants the request that the box shows: Lesná's always (its line runs only
// into the area), Zálesí's while the single line is empty and no route
// leads onto it.
inline void Udel(Dispecer& d, long souhlas) {
  if (!Souhlasy.Platny(souhlas)) return;
  const TSouhlas& b = Souhlasy[souhlas];
  if (!(b.Priznaky & 0x01)) return;
  if (souhlas == d.zalesi || d.kazdySouhlas) {
    const TTratovaKolej& trat = TratoveKoleje[b.Trat];
    if (trat.PocetVlaku != 0 || !JeTratovaKolejVolna(b.Trat) || trat.VlakCesty != 0) return;
    if (d.obousmerneTrate && d.drzeniTrati[size_t(b.Trat)] != 0) return;
  }
  ZpracujKlikNaSouhlas(b.X + 39, b.Y + 3);
  d.udeleno += (b.Priznaky & 0x01) == 0;
}

// The signalman's second: the consents, then a route for every waiting
// train, signal by signal.
inline void Ridit(Dispecer& d) {
  if (SimulacniCas == d.posledni) return;
  d.posledni = SimulacniCas;
  Udel(d, d.lesna);
  Udel(d, d.zalesi);
  if (d.kazdySouhlas)
    for (long b = 1; b <= Souhlasy.Pocet(); ++b) Udel(d, b);
  for (long s = 1; s <= HlavniNavestidla.Pocet(); ++s)
    if (s != d.drzeneNavestidlo && BezCesty(s) && CekaVlak(s, d.obousmerneTrate)) NastavCestu(d, s);
}

// A dispatcher for the area loaded now, granting no consent: the line
// tracks' directions as they stand.
inline Dispecer DispecerOblasti() {
  Dispecer d;
  d.smerTrati.assign(size_t(TratoveKoleje.Pocet() + 1), ' ');
  d.drzeniTrati.assign(size_t(TratoveKoleje.Pocet() + 1), 0);
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t)
    d.smerTrati[size_t(t)] = (TratoveKoleje[t].Stav & kSmerL) ? 'L' : 'S';
  return d;
}

// The area that `nacti` loads and its timetable read, the clock at
// 06:00:00 of day 1 at speed 3, random extra trains as often as setting 3
// gives, seed 1; the dispatcher grants no consent.
inline Dispecer PripravProvozOblasti(bool (*nacti)()) {
  plat::app::InitForTests();
  VynulujStavVsech();
  PripravPaletu();
  plat::app::MainWindow().SetClientSize(800, 600);
  nacti();
  Nastaveni[NastDen] = 1;
  Nastaveni[NastRychlost] = 3;
  Nastaveni[NastCetnostMimoradnych] = 3;
  Nastaveni[NastMaxZpozdeni] = 20;
  Nastaveni[NastMaxPrestavovanych] = 5;
  SpocitejIntervalMimoradnych();
  RandSeed = 1;
  CasHodiny = 6;
  CasHHMM = "0600";
  CasText = "06:00:00";
  NactiGVD();
  AktualniRadekGVD = NajdiPrvniRadekOdCasu(CasText);
  // The start is over, as the program's start ends it: arrivals are judged
  // with their penalties from now on.
  NacitaniStartu = 0;
  PozadavekKonce = PanelNastaveniOtevren = 0;
  ZapniTimer6(true);

  return DispecerOblasti();
}

// The sample area "00" with the dispatcher granting Lesná's and Zálesí's
// consents.
inline Dispecer PripravProvoz() {
  Dispecer d = PripravProvozOblasti(NactiOblast00ZeSlozky);
  d.lesna = NajdiSouhlasTrate(1);
  d.zalesi = NajdiSouhlasTrate(5);
  return d;
}

// The program's part of a tick: its timer's handler.
inline void TikProgramu() {
  PosunCas();
  ZpracujTik();
}

// The rest of a tick: the dispatcher on every whole second, then the
// virtual wall clock moves on by the timer's period.
inline void PoTiku(Dispecer& d) {
  if (CelaSekunda) Ridit(d);
  plat::app::Sleep(20);
}

// One tick of the program's timer, the dispatcher on every whole second.
inline void Tik(Dispecer& d) {
  TikProgramu();
  PoTiku(d);
}

// The end of the run: the timer stopped, every folder's state cleared.
inline void UkonciProvoz() {
  ZapniTimer6(false);
  VynulujStavVsech();
}

}  // namespace provoz00
