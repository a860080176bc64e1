// The train timetable view in the header's popup box: category and number
// with the delay, then up to six rows of the stations still ahead with
// their arrival and departure and a mark where something happens to the
// train. It goes 30 simulated seconds later or when another popup takes
// the box; the run's line is the same after it as before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The view's rows: [0] the head row (category, number, "Mim."), [1..6] the
// station rows, empty where a row is left blank.
std::vector<std::string> SestavJizdniRadVlaku(long vlak);
// Draws the view of run `vlak` (1..500); nothing for a free record.
void ZobrazJizdniRadVlaku(long vlak);
// F7: the view of the run on the station track or line under the last
// mouse position.
void KlavesaJizdniRadVlaku();
// The delay for the head row, at most 4 characters: " " when not known,
// "+5", "0", "-3".
std::string FormatujOdchylkuVlaku(long vlak);
// The first five characters of a time text, five blanks when it begins
// with '*' (no time).
std::string OcistiKodZastavky(std::string_view text);
