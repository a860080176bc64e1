/*
 * Defines the globals through which the drawing, view and station code of the window share their
 * state, and sets them back to their starting values. Those values stand both in the definitions
 * and in VynulujStavOknaGVD, so a change has to be made in both.
 */
#include "gvdwindow/stav.h"

int32_t ZnackaGVD = 0;
TDvkGVD* DvkGVD = nullptr;

int32_t RozsahGVD = 3;
int32_t PouzityRozsahGVD = 0;
int32_t PocatecniHodinaGVD = 0;
int32_t PocatecniMinutaGVD = 0;
// Must agree with the range above: 15 / 3 = 5.
double BodyNaMinutuGVD = 5;
int32_t MeritkoGVD = 1;
int32_t PouziteMeritkoGVD = 0;
uint8_t TmavePozadiGVD = 0;
uint8_t CaraCasuGVD = 1;
int32_t PravyOkrajGVD = 962;
ShortString<5> MinCisloVlakuGVD = "    1";
ShortString<5> MaxCisloVlakuGVD = "99999";
uint8_t ZobrazitMinutyGVD = 0;
int32_t PoziceListyGVD = 0;
int32_t ChybaDefiniceGVD = 0;
uint8_t StylPeraGVD = 1;

Pole1<TRadekDefiniceGVD> RadkyDefiniceGVD;
uint16_t MaxYGVD = 0;
PevnePole<TPasGVD, 1, kMezPasuGVD> PasyGVD;

PevnePole<ShortString<20>, 1, kMezLegendyGVD> LegendaGVD;
int32_t DalsiPopisLegendyGVD = 1;
int32_t LevyOkrajLegendyGVD = 37;
char DenTydneGVD = '1';
std::string RadekGVDGrafu;
std::string BodyTrasyGVD;
ShortString<5> CisloVlakuGVD;
ShortString<5> NavazneCisloGVD;
int32_t PosledniYGVD = 0;
int32_t YPopisuGVD = 1000;
uint8_t PresPulnocGVD = 0;

// The pointer DvkGVD is left as it is, as the form outlives a reset of its state.
void VynulujStavOknaGVD() {
  ZnackaGVD = 0;
  RozsahGVD = 3;
  // Equal to no valid range, so the next NastavRozsahGVD applies the range when a station table is
  // loaded.
  PouzityRozsahGVD = 0;
  PocatecniHodinaGVD = 0;
  PocatecniMinutaGVD = 0;
  BodyNaMinutuGVD = 5;
  MeritkoGVD = 1;
  PouziteMeritkoGVD = 0;
  TmavePozadiGVD = 0;
  CaraCasuGVD = 1;
  PravyOkrajGVD = 962;
  MinCisloVlakuGVD = "    1";
  MaxCisloVlakuGVD = "99999";
  ZobrazitMinutyGVD = 0;
  PoziceListyGVD = 0;
  ChybaDefiniceGVD = 0;
  StylPeraGVD = 1;

  RadkyDefiniceGVD.Uvolni();
  MaxYGVD = 0;
  // A default band has a top of -1, which the grid and the mirror skip.
  for (TPasGVD& p : PasyGVD) p = TPasGVD{};

  for (auto& e : LegendaGVD) e = "";
  DalsiPopisLegendyGVD = 1;
  LevyOkrajLegendyGVD = 37;
  DenTydneGVD = '1';
  RadekGVDGrafu.clear();
  BodyTrasyGVD.clear();
  CisloVlakuGVD = "";
  NavazneCisloGVD = "";
  PosledniYGVD = 0;
  YPopisuGVD = 1000;
  PresPulnocGVD = 0;
}
