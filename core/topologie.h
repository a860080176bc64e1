// The topology file of an area, "topo" + area code + ".dat" in the area's
// data folder: one record per line, the first field the kind character with
// the record number, the other fields by kind. NactiTopologii builds every
// area array from it, derives the links the file does not hold and computes
// the running-time shares of the line sections.
#pragma once

#include <string>
#include <string_view>

// Loads the current area (KodOblasti, AdresarDat). False when the file
// cannot be read: then every area array is empty, the diary has the line
// "SOUBOR <name> NELZE NACIST.", and the caller ends the program with the
// messages "SOUBOR " + SouborTopologie() + " NELZE NAČÍST." and
// "PROGRAM BUDE UKONČEN.", as for a damaged saved situation. A line outside
// the file format is skipped (or the part of it that cannot be taken) with a
// diary line naming the line; the load itself always completes.
bool NactiTopologii();
// The same from the file's text, already read.
void NactiTopologiiZTextu(std::string_view text);
// The path of the current area's topology file.
std::string SouborTopologie();

// Field readers, also used by the screen layout. A field ends at the first
// ',' of the remaining line; in a line without ',' at its first '/'; without
// either it is the rest of the line. The field and its separator leave the
// line; CtiPole also drops '~' characters at the start of the field.
void CtiPole(std::string& radek, std::string& pole);
// The first character of the next field, ' ' when the line or the field is
// empty.
char CtiZnakPole(std::string& radek);
