// The editions' form of the topology load: the shared loader's steps in its
// order, with the editions' records. What differs: one automatic
// route-setting side record per main signal; no second-flag-word bits 0x10
// and 0x08 of a main signal; no "dp" field of a station track and no twin
// tracks; no optional stop counts of a line track; a consent box oriented L
// only by the field "L" itself; no time mark of a station track behind a
// piece of flag 0x2; the running-time shares without the line tracks' flags;
// and in TELVO-3U a fixed set of line sections moved off the panel, with
// the background lines that draw them, when the program is started with
// "jen2tu".
#pragma once

#include <string>
#include <string_view>

void NactiTopologiiZTextuTelvo(std::string_view text);

// The record numbers of the line sections that "jen2tu" moves off the panel
// in TELVO-3U (numbers above 255 are never members).
bool JeSkrytyUsek(long usek);
// Whether the program was started with "jen2tu" as its first argument, in
// exactly these letters.
bool SpustenoSJen2tu();
