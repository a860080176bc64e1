// The editions' automatic route-setting table AS_<area>.txt of the program
// folder, read at every area load in place of clearing the stations'
// automatic working. It is loaded and kept for the run; nothing of the
// edition reads it, and it is neither written back nor saved.
//
// One entry per line, fields cut as the topology's: the number of a main
// signal (its index, not its code), then groups of a station letter 'A' to
// 'Z' followed directly by element codes of four characters each. A group
// fills the signal's record for that letter (DoplnkyNavestidel, core/stav.h):
// the count and the codes in file order, positions beyond the count keeping
// what an earlier group of the letter left; the signal's record takes its
// station letter and the station its byte in AutomatikaStanic. After the
// first group a further one is read only while the rest of the line holds
// at least five characters.
//
// What the file may not hold is left out, never written outside a record:
// a line whose number names no main signal of the area (or one whose name
// has no station letter), a group whose letter is not 'A' to 'Z', a group
// without a whole code; a group keeps at most 15 codes, a trailing piece of
// one to three characters is no code.
#pragma once

#include <string>
#include <string_view>

// Reads the file of the current area; a missing file is normal and leaves
// the table as the loader set it.
void NactiTabulkuAS();
// The same from the file's text.
void NactiTabulkuASZTextu(std::string_view text);

// The codes of main signals and track sections ('1' and '3' first) of a text
// of four-character codes, in their order, at most 80 characters (20 codes).
// Nothing calls it: the table keeps every code of a group.
std::string FiltrujKodyAS(std::string_view kody);
