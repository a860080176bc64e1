// The information lines over a timetable of 2,000 train lines on the sample
// area: the hover step composes them inside the tick. The train line of a
// run whose set comes from a train the timetable holds last (both lookups
// scan the whole file), and the track line of a track with a run and a set
// waiting for a train the timetable does not hold.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/stav.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "gvd_radek.h"
#include "oblast00.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/info.h"

namespace {

constexpr int kRadku = 2000;

// Train i of the timetable, as the file holds it: Lesná (D) toward Zálesí
// (C) or back, stopping at Modrava and Vidly, every seven minutes.
std::string Radek(int i) {
  const bool tam = i % 2 == 0;
  return RadekGVDOblasti00(10000 + i, (i * 7) % 1440, tam, "12",
                           tam ? "D0000A0402B0502C0300" : "C0000B0302A0502D0400");
}

void Priprav() {
  NactiOblast00();
  SouborGVD.Data.clear();
  for (int i = 0; i < kRadku; ++i) SouborGVD.Data += " " + Radek(i) + ".\r\n";
  SouborGVD.Otevren = true;
  PocetRadkuVlaku = kRadku;
  Nastaveni[NastDen] = 1;
  CasHHMM = "1030";
  // Run 1: train 10002 taking over the set of the last train of the file.
  std::string l = Radek(2);
  char posledni[16];
  std::snprintf(posledni, sizeof posledni, "%5d", 10000 + kRadku - 1);
  l.replace(30, 5, posledni);
  VynulujVlak(1);
  Vlaky[1].RadekVlaku = ZhustiRadekGVD(l);
  Vlaky[1].Zpozdeni = 3;
  Vlaky[1].Poznamka = "A1";
  Vlaky[1].PismenoStanice = 'A';
}

void BM_RadekVlaku(benchmark::State& state) {
  Priprav();
  for (auto _ : state) benchmark::DoNotOptimize(SestavInfoVlaku(1, 0, 0));
}
BENCHMARK(BM_RadekVlaku);

void BM_RadekKoleje(benchmark::State& state) {
  Priprav();
  TStanicniKolej& k = StanicniKoleje[1];
  k.Vlak = 1;
  k.Popisek = "#=00001*=99999+    08";
  for (auto _ : state) benchmark::DoNotOptimize(SestavInfoKoleje(1));
}
BENCHMARK(BM_RadekKoleje);

// The same two lines as telvo9 composes them: its track line takes the whole
// label apart itself, here a run with its departure at its station, a set
// waiting for a train the timetable does not hold, a shunting unit with the
// track's time, loose cars and the run standing there.
void BM_RadekVlakuTelvo9(benchmark::State& state) {
  NastavProfil(kProfilTelvo9);
  Priprav();
  for (auto _ : state) benchmark::DoNotOptimize(SestavInfoVlaku(1, 0, 0));
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_RadekVlakuTelvo9);

void BM_RadekKolejeTelvo9(benchmark::State& state) {
  NastavProfil(kProfilTelvo9);
  Priprav();
  TStanicniKolej& k = StanicniKoleje[1];
  k.Vlak = 1;
  k.Popisek = "#=00001*=99999+    08       @";
  k.TextOdjezdu = "1045";
  k.ObsazenaDelka = 12;
  for (auto _ : state) benchmark::DoNotOptimize(SestavInfoKoleje(1));
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_RadekKolejeTelvo9);

}  // namespace
