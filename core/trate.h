// Line tracks and line sections: flags, twins, the track between two
// stations, class values and stops, distances between stations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The line track's flag word has 0x2 or 0x4 (no approach before the first or
// after the last section).
bool TestujPriznakTrate(long trat);

// (flag 0x10 and direction bit set) or (flag 0x8 and direction bit clear).
bool TestujSmerTrate(long trat);

// The first line track whose twin is n, for n != 0; otherwise n itself.
uint16_t NajdiTratovouKolej(long n);

// The first line track that joins the two station letters, in either order; 0 when none.
uint16_t NajdiTratMeziStanicemi(char a, char b);

// Another line track between the same two stations, in the same order. Pass 1
// takes a candidate at once when (mode 0) its track character is not '0' or
// (other modes) its state byte has the possession bit 0x20; pass 2 takes the
// first candidate. 0 when none.
uint8_t NajdiNavaznouTrat(long trat, int rezim);

// The time text +73 of a line track as hours, a point and minutes, a leading
// '0' dropped ("0905" gives "9.05").
std::string FormatujCasTrate(long trat);

// Stops of a class (stop code string[4]) on the sections of a line track.
uint8_t SpocitejZastavkyTrate(long trat, std::string_view kodZastaveni);
// The count itself: sections with a flag of `vynechat` are left out.
uint8_t SpocitejZastavkyUseku(long trat, std::string_view kodZastaveni, uint8_t vynechat);

// The editions' forms (core/trate_telvo.cpp): the end of a line track's
// possession is its clock value +44, formatted by FormatujCasTelvo; the stops
// count the sections with flag 8 too.
std::string FormatujCasTrateTelvo(long trat);
uint8_t SpocitejZastavkyTrateTelvo(long trat, std::string_view kodZastaveni);

// Stop marks (0..2) of a line section that apply to a class.
uint8_t TestujNavestniKod(uint16_t kodUseku, std::string_view kodZastaveni);

// Class value of a line track: 1000, 700 or 400.
uint16_t UrciTriduTrate(long trat);

// Distance between two stations: the difference of their positions, replaced
// for a few line tracks of the areas "04", "05", "6C", "6F" and "6T".
int32_t SpocitejVzdalenostStanic(char a, char b, std::string_view kodOblasti);
