// The board entry of a train and the series letters of the runs. Every
// train that comes into the area gets a 22-character entry on the arrival
// and departure board of the header strip:
//   1-3 category shown, 4 flag glyph, 5-9 number (columns 1-5), 10 blank or
//   an area mark, 11-12 length (10 m) and 13-14 "0," (metres and a comma;
//   14 may be the reversal glyph), 15-17 the destination's short name, 18
//   the arrival mark, 19-20 speed in tens of km/h, 21 blank, 22 the number
//   prefix.
// Positions 1-9 are the key by which the board finds a train's entry. The
// glyphs 0xF9-0xFD are marks of the board's font, not letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The board entry of a timetable or compact line; mode 1 names the
// destination of a train that ends where it entered.
std::string SestavPopisVlaku(std::string_view radek, uint8_t rezim, uint8_t predcisli);
// The editions' form (timetable/popis_telvo.cpp): the destination shown is
// column 18 when the train enters elsewhere and turns at none of the
// area's turning stations (core/oblast.h), else as mode and column 17 say;
// no reversal rule and no area marks.
std::string SestavPopisVlakuTelvo(std::string_view radek, uint8_t rezim, uint8_t predcisli);
// The entry of the line with the name of station `s` in positions 15-17:
// everything but the choice of that station and the marks of the areas.
std::string SlozPopisVlaku(std::string_view radek, char s, uint8_t predcisli);
// The category shown: "Sv " (or "MSv" for an 'M' category other than "Mn")
// for a service train, else columns 12-14.
std::string UrciZobrazenouKategorii(std::string_view radek);
// The current letter of the series of the number's last character (even
// code: 'A'.., odd: 'a'..), which then moves on.
char PridelPismenoVlaku(std::string_view cislo);
// The next letter of a series: 'Z' wraps to 'A', 'z' to 'a'.
char PosunPismeno(char pismeno);
