// The view of the timetable graph: its range and start hour, the keys of
// the window, and the per-area view settings DATA_NJR\dvkgvd.ini.
//
// The settings file is read only. It is a series of 106-byte records (text
// lines of 104 characters and CR LF), one per area; of each record the
// comma-separated fields in columns 1-25 count: area code, start hour (not
// read), range in hours, lowest and highest train number (five characters,
// right-aligned), the minute-digit flag ('1' on) and the scale digit (not
// read). The first 332 records are searched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr long kDelkaZaznamuIniGVD = 106;
inline constexpr long kMezZaznamuIniGVD = 332;

// Mode 'R' (the only one): the defaults (range 5 h from hour 0, trains
// "    1" to "99999", no minute digits), then the first record of the area,
// when there is one. Nothing while KodOblasti is two blanks.
void ZpracujIniGVD(std::string_view kodOblasti, char rezim);
// The same from the file's bytes, already read.
void ZpracujIniGVDZDat(std::string_view kodOblasti, std::string_view data);
// Applies RozsahGVD: the start hour is kept within the day; when the range
// or the scale differs from those last applied, Image1 is sized 1024 x 900
// and the graph redrawn. Nothing without a station table.
void NastavRozsahGVD();
// The window's keys: Esc and Space close it, Left and Right move the view by
// an hour (wrapping round the day), 2, 3 and 5 (also on the number pad)
// choose the range. Ignored while a modifier or a mouse button is held.
void ObsluhaKlavesGVD(uint16_t klavesa, unsigned stav);
// One hour back (-1) or forward (+1), wrapping round the day; redraws.
void PosunHodinuGVD(int32_t smer);
// The start hour from the simulated time: the hour before the current one,
// so that the range fits the day.
void NastavHodinuPodleCasuGVD();
