// The editions' reading of the topology file's lines, which the shared
// loader's second pass hands over to (core/topologie_kroky.h); every other
// step of the load is the shared one. What differs: one automatic
// route-setting side record per main signal; no second-flag-word bits 0x10
// and 0x08 of a main signal; no "dp" field of a station track; no optional
// stop counts of a line track; a consent box oriented L only by the field
// "L" itself; and in TELVO-3U a fixed set of line sections moved off the
// panel, with the background lines that draw them, when the program is
// started with "jen2tu". The steps after the lines read the build's
// profile: no twin tracks, no time mark of a station track behind a piece
// of flag 0x2; and the running-time shares are the editions' own
// (core/jizdni_doby.h).
#pragma once

#include <string>
#include <vector>

void PrectiRadkyTelvo(const std::vector<std::string>& radky);

// Whether "jen2tu" moves the line section off the panel in the active build
// (its profile's set; numbers above 255 are never members).
bool JeSkrytyUsek(long usek);
// Whether the program was started with "jen2tu" as its first argument, in
// exactly these letters.
bool SpustenoSJen2tu();
