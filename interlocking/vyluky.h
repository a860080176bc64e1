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

// The rules of the possession step (VylukaTik, interlocking/kroky.h).
struct TPravidlaVyluk {
  bool kratke;    // a line without a track character is announced "NA 30 MIN."
  bool naMinutu;  // an end is reported only in the minute of its stored time
};
void VylukaTikDle(const TPravidlaVyluk& pravidla);
// The editions' step (vyluky_telvo.cpp): no "NA 30 MIN." notices, and every
// end is reported in the second its stored time has passed.
void VylukaTikTelvo();
