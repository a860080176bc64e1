// Track possessions: the line-track possession planned in mode "auto" is
// announced, requested and watched; possessions in force are reported when
// they may be ended. The signalman starts and ends them from the menus of
// the line-track marker and of the station-track window.
#pragma once

#include <string>

// "Mod-Vid": the names of the stations at the line's two ends, the second
// cut to 7 characters, the whole to 10.
std::string NazevTrate(long trat);
// The line's name in messages: its track character and '.', when it has
// one, then "TR.KOL." and NazevTrate.
std::string NazevTratoveKoleje(long trat);
// Whether the line has a track character (a blank is none; '0' counts as
// one).
bool MaTratPismeno(long trat);
