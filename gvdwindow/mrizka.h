// The picture of the timetable graph on Image1 of the graph form: the
// redraw, the grid, the coordinates every drawing shares and the small
// drawing primitives.
//
// Coordinates are pixels of Image1. The time axis starts at x = 62 and runs
// RozsahGVD hours from PocatecniHodinaGVD:00 over 900 pixels; a station
// height of the table is drawn 50 pixels lower (the top margin). Colours are
// values 0x00BBGGRR, as the canvas stores them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

// Left edge of the time axis and the top margin of the station heights.
inline constexpr int32_t kLevyOkrajCasuGVD = 62;
inline constexpr int32_t kHorniOkrajGVD = 50;
// The size of the image and of the exported bitmaps (times MeritkoGVD).
inline constexpr int32_t kSirkaObrazuGVD = 1024;
inline constexpr int32_t kVyskaObrazuGVD = 900;
// The now line.
inline constexpr plat::Rgb kBarvaCaryCasuGVD = 0x909030;

// The three colours of the window on the light (0) or dark (1) background.
struct TBarvyGVD {
  plat::Rgb Pozadi;
  plat::Rgb Mrizka;
  plat::Rgb Text;
};
TBarvyGVD BarvyGVD(uint8_t tmave);

// The height of the screen (the main window's logical height).
int32_t VyskaObrazovkyGVD();
// The canvas of Image1; the graph form must exist.
plat::Canvas& PlatnoGVD();

// The complete redraw, PrekresliGVD (gvdwindow/gvd.h): background, grid,
// trains and legend, and the now line while CaraCasuGVD is 1. Nothing
// without the graph form.
// Background, time grid, bands, station lines and labels, hour labels;
// empties the legend. Only the background without a station table.
void KresliMrizkuGVD();
// x of a time HHMM relative to the start of the window (add 62 for the
// image): a time of the next morning in a view that starts after noon, or
// of a train that has crossed midnight, counts a day later. Truncated toward
// zero; left of the window negative, right of it above 900.
int32_t PrevedCasNaXGVD(std::string_view cas);
// Fill (0, 0)-(1600, 1200) with white: before each redraw, and when the
// window is shown.
void VycistiPlochuGVD();
void VycistiObrazGVD();

// A line with the platform's end-point rule (the last pixel left out): kind
// 1 solid, 2 dashed, 3 dotted, 4 dash-dot; another kind keeps the style last
// set.
void KresliCaruGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva, uint8_t sirka, uint8_t druh);
// The outline of x1..x2-1 by y1..y2-1 as four lines of width 1.
void KresliRamecekGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva);
// x1..x2-1 by y1..y2-1 filled, then outlined in the same colour.
void VyplnObdelnikGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva);
// Horizontal text with its top left at (x, y), transparent, in the named
// font at the size in points, bold when tucne is 1.
void PisTextGVD(int32_t x, int32_t y, plat::Rgb barva, std::string_view text, std::string_view pismo, uint8_t tucne,
                int32_t velikost);
void PisPopisekGVD(int32_t x, int32_t y, plat::Rgb barva, std::string_view text, std::string_view pismo,
                   uint8_t tucne, int32_t velikost);
// Text turned by an angle (0, 90 or 270 degrees) about its top left (x, y),
// in the named font (at most 31 characters of the name) at a height in
// pixels given negative, as a font description does; the weight values the
// graph passes (0 to 2 of 1000) are never bold.
void PisOtocenyTextGVD(int32_t x, int32_t y, int32_t uhel, int32_t vyska, int32_t vaha, std::string_view pismo,
                       std::string_view text, plat::Rgb barva);
