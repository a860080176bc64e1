// Global state of the timetable-graph window: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"
#include "core/retezec.h"

// Follow mark: a SimulacniCas after which the panel is redrawn once; 0 or
// less means none.
extern int32_t ZnackaGVD;

class TDvkGVD;

// The graph form; nullptr in the area editions, which have none.
extern TDvkGVD* DvkGVD;

// ==== The view ===============================================================
// Hours shown (2, 3 or 5) and the range for which Image1 was last sized.
extern int32_t RozsahGVD;
extern int32_t PouzityRozsahGVD;
// First hour shown (0 .. 24 - RozsahGVD) and that hour in minutes, refreshed
// at the end of every grid drawing.
extern int32_t PocatecniHodinaGVD;
extern int32_t PocatecniMinutaGVD;
// Horizontal pixels a minute: 15 / RozsahGVD, so the range is 900 wide.
extern double BodyNaMinutuGVD;
// Size factor of the image and the exported bitmaps (always 1) and the one
// last applied to Image1 (0 before the first range was applied).
extern int32_t MeritkoGVD;
extern int32_t PouziteMeritkoGVD;
// 1 dark background, 0 light.
extern uint8_t TmavePozadiGVD;
// 1 in the window, 0 while bitmaps are exported: the now line is drawn and
// the running-day test applied only while it is 1.
extern uint8_t CaraCasuGVD;
// Right end of the station lines: 902 for the range 2 h, else 962.
extern int32_t PravyOkrajGVD;
// Lowest and highest train number drawn, compared as five-character texts.
extern ShortString<5> MinCisloVlakuGVD;
extern ShortString<5> MaxCisloVlakuGVD;
// 1: the units digit of the minute is written at segment ends.
extern uint8_t ZobrazitMinutyGVD;
// Vertical scroll position of the window, kept while it is hidden.
extern int32_t PoziceListyGVD;
// Non-zero when the station table could not be opened: the graph shows its
// background only.
extern int32_t ChybaDefiniceGVD;
// The pen style last set (1 solid, 2 dashed, 3 dotted, 4 dash-dot): a line
// of another kind keeps it.
extern uint8_t StylPeraGVD;

// ==== The station table ======================================================
// One stretch of line between stations A and B of the graph's axis.
struct TRadekDefiniceGVD {
  ShortString<3> Kod;      // letter A, track sign ('=' two tracks, '+' three), letter B
  uint16_t YA = 0;         // height of station A's line, before the top margin
  uint16_t YB = 0;         // height of station B's line
  uint16_t Priznaky = 0;   // 16 A's line, 32 A's doubled and bold; 1 and 2 the same for B
  ShortString<3> PopisA;   // labels of the station lines
  ShortString<3> PopisB;
  ShortString<15> Pres;    // via letters: a train through one of them takes this row
};
inline constexpr long kMezRadkuDefiniceGVD = 100;
inline constexpr long kMezPasuGVD = 5;
// The rows in file order, indexed from 1.
extern Pole1<TRadekDefiniceGVD> RadkyDefiniceGVD;
// The largest height of any row: the height of the drawn graph and the axis
// of the mirror.
extern uint16_t MaxYGVD;
// Bands blanked across the grid; a top of -1 marks no band.
struct TPasGVD {
  int32_t Horni = -1;
  int32_t Dolni = -1;
};
extern PevnePole<TPasGVD, 1, kMezPasuGVD> PasyGVD;

// ==== Train lines and legend ==================================================
inline constexpr long kMezLegendyGVD = 150;
// Entries of the legend: a five-character train number, ':' and the text of
// its running days; empty entries are free.
extern PevnePole<ShortString<20>, 1, kMezLegendyGVD> LegendaGVD;
// Index of the next free entry of the legend.
extern int32_t DalsiPopisLegendyGVD;
// Left margin of the legend.
extern int32_t LevyOkrajLegendyGVD;
// The simulated weekday as a character '1'..'7' (Monday '1').
extern char DenTydneGVD;
// The train being drawn: its timetable line, its point list, the number
// drawn and the continuing number, the height its last segment ended at (the
// reference of the row choice), the height of its last segment for the
// labels (1000 none) and whether it has crossed midnight.
extern std::string RadekGVDGrafu;
extern std::string BodyTrasyGVD;
extern ShortString<5> CisloVlakuGVD;
extern ShortString<5> NavazneCisloGVD;
extern int32_t PosledniYGVD;
extern int32_t YPopisuGVD;
extern uint8_t PresPulnocGVD;

// Puts every variable of this folder back to its value at program start.
void VynulujStavOknaGVD();
