// Station tracks and train-number labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Flag 0x2 of the station track's flags.
bool TestujPriznakKoleje(long kolej);

// The first four characters of a time text hhmm as "h.mm" or "hh.mm": hours,
// a point and minutes, one leading '0' dropped.
std::string FormatujCasSTeckou(std::string_view cas);

// The time text +139 of a station track, as FormatujCasSTeckou.
std::string FormatujCasKoleje(long kolej);

// The editions keep the end of a possession of a station or line track only
// as a clock value (tenths of a second) and format it when shown
// (core/koleje_telvo.cpp): the time of day at which the clock reaches t, a
// time to come rounded up to whole minutes, as hours, a point and minutes
// with one leading '0' dropped ("7.35", "17.35"). FormatujCasKoleje of the
// editions formats a station track's end of possession (+153).
std::string FormatujCasTelvo(int32_t t);

// Whether a train number (its first five characters) is in use: found in the
// label of a station track or of a train-number window, or equal to columns
// 31..35 of the line of a run.
bool JeJmenoPouzito(std::string_view cislo);

// Position of the '@' that separates train numbers in the label of a station
// track; 0 when absent.
uint8_t NajdiOddelovacVlaku(long kolej);

// First and last marker ('#', '*', '+') in the label of station track `index`
// (code of kind 5) or of train-number window `index` (any other kind); the
// last only when there is a first, else both 0.
void NajdiZnackyKonce(uint16_t kod, uint8_t& prvni, uint8_t& posledni);
