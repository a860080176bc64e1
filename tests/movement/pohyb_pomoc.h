// The sample area "00" with trains in it for the movement's tests: runs made
// from timetable lines, put on line sections or station tracks as the
// release and the arrival leave them, routes set through the station
// queues, and the whole step list run tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../interlocking/oblast00_pomoc.h"
#include "../interlocking/zarad_cestu.h"
#include "../timetable/oblast_vlaku.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/hledani.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "lifecycle/krok_simulace.h"
#include "lifecycle/tik.h"
#include "movement/rychlost.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/tratove_koleje.h"
#include "panel/zasobnik.h"
#include "platform/app.h"
#include "timetable/vypousteni.h"

namespace pohyb {

// One tick: the clock a tenth further, the whole-second steps on every
// tenth second, the step list as the program runs it.
inline void Tik() {
  ++SimulacniCas;
  CelaSekunda = SimulacniCas % 10 == 0 ? 1 : 0;
  ProvedKrokSimulace();
}
inline void Tiky(int n) {
  for (int i = 0; i < n; ++i) Tik();
}
// Ticks until the condition holds, at most n; whether it came.
template <typename F>
bool TikyDokud(F podminka, int n) {
  for (int i = 0; i < n && !podminka(); ++i) Tik();
  return podminka();
}

// A run of the line (oblastvlaku::Vlak), as the release makes one.
inline long Beh(const std::string& radek) {
  const long vlak = ZaradAktivniVlak(radek);
  EXPECT_GT(vlak, 0);
  return vlak;
}

// Puts the run into line section s of its line track at the clock, timed as
// the release times the first section: the section's length at the run's
// speed there.
inline void NaUsek(long vlak, long s) {
  TUsek& u = Useky[s];
  TTratovaKolej& t = TratoveKoleje[u.Sousede[0] % 1000];
  u.Vlak = uint16_t(vlak);
  u.CasVjezdu = SimulacniCas;
  const uint16_t v = UrciRychlostNaUseku(vlak, s);
  Vlaky[vlak].Rychlost = v;
  Vlaky[vlak].Poloha = 6000 + int32_t(u.Sousede[0] % 1000);
  u.DobaVUseku = int32_t(u.Delka * 1000 / v);
  KresliUsek(s, 12);
  t.SlotyVlaku[t.PocetVlaku++] = int16_t(vlak);
  KresliVlakyNaTrati(u.Sousede[0] % 1000, false);
}

// Stands the run on station track k as an arrival leaves it: its number in
// the window, the body piece occupied, arrived `pred` tenths ago, under way.
inline void NaKolej(long vlak, long k, int32_t pred = 100) {
  TStanicniKolej& t = StanicniKoleje[k];
  t.Vlak = t.VlakCesty = uint16_t(vlak);
  t.Popisek = "@";
  t.CasPrijezdu = SimulacniCas - pred;
  t.Pobyt = 0;
  Vlaky[vlak].Poloha = 5000 + int32_t(k);
  Vlaky[vlak].RadekVlaku.NastavZnak(28, 'T');
  KresliPrvek(DejPrvekKoleje(k), 12);
  KresliCisloVlaku(k, 12, 0);
}

// Requests the train route from main signal `start` to the element before
// main signal `cil` at its station's queue, as a click does.
inline void Cesta(uint16_t start, uint16_t cil) {
  ASSERT_FALSE(ZaradCestu(HlavniNavestidla[start % 1000].Jmeno.Znak(1), start, cil).empty()) << start << " " << cil;
}

// The slot of the train route from main signal i, 0 when it has none.
inline long SlotNavestidla(long i) { return long(std::abs(HlavniNavestidla[i].OdkazCesty) % 1000); }

// The sample area with both level crossings closed (nothing closes them
// for a route yet, and a route over an open one keeps its signal at stop),
// no extra trains, the tick running, the clock at 08:00.
class Pohyb00 : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    for (TPrejezd& p : Prejezdy) p.Priznaky = 1;
    Nastaveni[NastCetnostMimoradnych] = 0;
    ZapniTimer6(true);
    CasHHMM = "0800";
    CasText = "08:00:00";
    SimulacniCas = 1000;
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override {
    ZapniTimer6(false);
    Plan00::TearDown();
  }
};

}  // namespace pohyb
