// The trains of the timetable graph: every timed train line of the area's
// timetable drawn as a polyline from station to station, styled by its
// number and category, labelled with its number where its line starts or
// jumps, and the legend of the trains that do not run every day.
//
// A train's point list is its entry point, then per stop its arrival point,
// "|" and its departure point, with no "|" after the last stop; a point is
// a station letter and four digits of hours and minutes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"

// The labels of the faint first pass.
inline constexpr plat::Rgb kBarvaPopisuSlabychGVD = 0x707070;

// Colour of a train line by its colour code on the light (0) or dark (1)
// background: 0 ordinary trains, 1 numbers above "40000", 8 the faint first
// pass, 10 lines whose column 1 is '7', 12 numbers beginning "10", "11" or
// "39", 15 the background; any other code black.
plat::Rgb BarvaVlakuGVD(uint8_t kod, uint8_t tmave);

// Both passes over the timetable and the legend; part of every redraw. In
// the window the first pass draws every timed train faintly and the second
// the trains of the simulated day over it; while exporting the first pass
// only gathers the legend and the second draws every train.
void KresliVlakyGVD();
// One train line (without its note) in pass 1 or 2; `index` is its entry in
// the day's train list for the running-day code 'P'.
void KresliVlakGVD(std::string radek, int32_t index, uint8_t pruchod);
// The point list of a line; mode 1 puts "|" between the arrival and the
// departure of a stop. A stop repeated in the next group lengthens the
// dwell by that group's four digits read as minutes.
std::string UpravRadekGVD(std::string radek, uint8_t rezim);
// Whether a train with the running-day code runs on DenTydneGVD; always
// while exporting.
bool JedeVlakVeDniGVD(char kod, int32_t index);
// The legend text of a running-day code ("1-5", "mimo 3" ...); empty for
// daily and on-demand trains.
std::string DejTextPlatnostiGVD(char kod);
// Parallel lines (1, 2 or 3) of a train by its five-character number.
int32_t DejTloustkuCaryGVD(std::string_view cislo);
// One segment from point A to point B of the train being drawn.
void KresliTrasuVlakuGVD(std::string_view bodA, std::string_view bodB, int32_t car, uint8_t pruchod, char zaB,
                         bool zastavkaB, int32_t k, char prevzeti, uint8_t kodBarvy, uint8_t styl);
// Clips a segment to the window 0..900 (the range's width): wholly beside
// it gives -1 for both x; an end beyond an edge is moved onto it, with its
// y on the segment.
void OrizniUsekGVD(int32_t& xA, int32_t& yA, int32_t& xB, int32_t& yB, bool& orizZacatek, bool& orizKonec);
// The legend under the graph, sorted by train number.
void KresliLegenduGVD();
// True when no entry of the legend equals the text.
bool JeNovyPopisGVD(std::string_view popis);
