// The timetable graph over a timetable of 2,000 train lines on the sample
// area's station axis: the full redraw of the window (range 3 h), and one
// slice of the export (the redraw without the now line, every train drawn,
// and its 8-bit bitmap encoded).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/stav.h"
#include "gvdwindow/export.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/mrizka.h"
#include "gvdwindow/stanice.h"
#include "gvdwindow/stav.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "platform/font.h"
#include "timetable/stav.h"

namespace {

constexpr int kRadku = 2000;

// Lines of every kind the graph styles differently, spread over the day,
// both ways along the axis Lesná - Modrava - Vidly - Zálesí.
std::string Zaznam(int i) {
  // Each pattern prints exactly five characters, the width of the number column, because i % 1000
  // has at most three digits. The kinds below share the index i % 6, so number and kind stay
  // paired: i = 7 gives "45007" with "Pn  ".
  static const char* const kCisla[] = {" 5%03d", "45%03d", "10%03d", "7%04d", "  %03d", "41%03d"};
  static const char* const kDruhy[] = {"Os  ", "Pn  ", "R   ", "Lv  ", "Ex  ", "Nex "};
  static const char kDny[] = " 8P9 AX";
  char cislo[8];
  std::snprintf(cislo, sizeof cislo, kCisla[i % 6], i % 1000);
  // 7 and 1440 share no factor, so the first 1,440 lines all leave at different minutes before the
  // times repeat; i = 206 wraps to minute 2, "0002".
  const int minuta = (i * 7) % 1440;
  char cas[8];
  std::snprintf(cas, sizeof cas, "%02d%02d", minuta / 60, minuta % 60);
  std::string r(143, ' ');
  // Columns count from 1. The text replaces as many characters as it has, so the line keeps its
  // 143 columns.
  auto dej = [&](long sloupec, const std::string& text) { r.replace(size_t(sloupec - 1), text.size(), text); };
  dej(1, std::string(cislo, 5));
  dej(7, cas);
  dej(12, kDruhy[i % 6]);
  const bool tam = i % 2 == 0;
  dej(16, tam ? "D" : "C");
  dej(18, tam ? "C" : "D");
  // Seven marks against six kinds: the pairing repeats only after 42 lines, so each kind meets
  // each mark.
  dej(19, std::string(1, kDny[i % 7]));
  dej(44, tam ? "A0301B0401C0600" : "B0601A0401D0300");
  return " " + r + ".\r\n";
}

// The caller owns the window through okno, and it must outlive every redraw, since DvkGVD is only
// a plain pointer to it. The state resets come first so that the values set afterwards stand.
void PripravGraf(std::unique_ptr<TDvkGVD>& okno) {
  plat::app::InitForTests();
  plat::LoadFonts();
  VynulujStavJadra();
  VynulujStavJizdnihoRadu();
  VynulujStavOknaGVD();
  plat::app::MainWindow().SetClientSize(960, 600);
  okno = std::make_unique<TDvkGVD>();
  DvkGVD = okno.get();
  okno->Image1.SetBounds(0, 0, kSirkaObrazuGVD, kVyskaObrazuGVD);
  okno->Image1.SetPictureSize(kSirkaObrazuGVD, kVyskaObrazuGVD);
  KodOblasti = "00";
  std::vector<uint8_t> definice;
  plat::ReadWholeFile(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA_NJR/defobl00.txt", definice, plat::kAnySize);
  NactiDefiniciOblastiZTextu(std::string(definice.begin(), definice.end()));
  SouborGVD.Data.clear();
  for (int i = 0; i < kRadku; ++i) SouborGVD.Data += Zaznam(i);
  SouborGVD.Otevren = true;
  // The records are written straight into the file's buffer, so the line count and the open flag
  // have to be set by hand to match it.
  PocetRadkuVlaku = kRadku;
  Nastaveni[NastDen] = 1;
  RozsahGVD = PouzityRozsahGVD = 3;
  BodyNaMinutuGVD = 5;
  // Three hours from 9 reach to 12, so the time 10:30 set below lies inside the drawn range.
  PocatecniHodinaGVD = 9;
  CasHHMM = "1030";
  ZobrazitMinutyGVD = 1;
}

// The global pointer is cleared before the window is destroyed, so it never points at a freed
// object.
void Uklid(std::unique_ptr<TDvkGVD>& okno) {
  DvkGVD = nullptr;
  okno.reset();
  VynulujStavOknaGVD();
  VynulujStavJizdnihoRadu();
}

void BM_PrekresliGVD2000Vlaku(benchmark::State& state) {
  std::unique_ptr<TDvkGVD> okno;
  PripravGraf(okno);
  for (auto _ : state) {
    PrekresliGVD();
    benchmark::DoNotOptimize(PlatnoGVD().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * kRadku);
  Uklid(okno);
}
BENCHMARK(BM_PrekresliGVD2000Vlaku)->Unit(benchmark::kMillisecond);

void BM_VyrezExportuGVD2000Vlaku(benchmark::State& state) {
  std::unique_ptr<TDvkGVD> okno;
  PripravGraf(okno);
  // Built once before the loop, so the palette's cost stays out of the measured slice.
  const std::vector<plat::Rgb> paleta = PaletaGVD();
  // Has to follow PripravGraf, which resets the window's state.
  CaraCasuGVD = 0;
  for (auto _ : state) {
    PrekresliGVD();
    // A new bitmap canvas is made on every pass, so its allocation and white fill count toward the
    // slice's time.
    plat::Canvas obraz(kSirkaObrazuGVD, kVyskaObrazuGVD, 0xFFFFFF);
    obraz.CopyRect(0, 0, PlatnoGVD(), 0, 0, obraz.Width(), obraz.Height());
    const std::vector<uint8_t> bmp = plat::EncodeBmp8(obraz, paleta);
    benchmark::DoNotOptimize(bmp.data());
  }
  Uklid(okno);
}
BENCHMARK(BM_VyrezExportuGVD2000Vlaku)->Unit(benchmark::kMillisecond);

}  // namespace
