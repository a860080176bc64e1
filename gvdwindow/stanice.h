// The station axis of the timetable graph: the station table of the area,
// DATA_NJR\defobl<area>.txt, the choice of a row for two consecutive stops
// of a train, and the mirror of the axis.
//
// The file is text, read line by line: an empty line is ignored, "/" starts
// a comment, "*" a band (top in columns 3-5, bottom in 7-9, at most five)
// blanked across the grid, and any other line is a station row in fixed
// columns: 1 letter A, 2 track sign ("=" two tracks, "+" three), 3 letter B,
// 5-7 height of A, 9-11 height of B, 13-15 flags, 17-19 label of A, 21-23
// label of B, 24-53 via letters (trimmed, at most 15 kept). At most 100 rows.
#pragma once

#include <cstdint>
#include <string_view>

// Loads the table of the area KodOblasti. Without the file ChybaDefiniceGVD
// is non-zero and the table empty; a sixth band or a 101st row is left out
// with a diary line.
void NactiDefiniciOblastiGVD();
// Releases the rows, then loads the table again.
void ObnovDefiniciOblastiGVD();
// Loads the table from its text (the loader's work once the file is read).
void NactiDefiniciOblastiZTextu(std::string_view text);
// The row for the stretch between two consecutive stops a and b of the
// train being drawn (its point list BodyTrasyGVD, its line RadekGVDGrafu and
// the height PosledniYGVD where its last segment ended); 0 when none. Among
// plain rows of the pair the one nearest to PosledniYGVD wins; a later row
// with via letters wins when the train passes or enters at one of them.
uint16_t NajdiRadekStaniceGVD(char a, char b);
// The heights of stops a and b, both -1000 when the stretch is not in the
// graph (no row, or a row with both heights 0).
void DejPolohyStanicGVD(char a, char b, int32_t& ya, int32_t& yb);
// The height mirrored about MaxYGVD.
int32_t ZrcadliYGVD(int32_t y);
// Mirrors the axis: heights, letters, labels and the line flags of every
// row, and the bands; then redraws. The file is not read again.
void PreklopGVD();
