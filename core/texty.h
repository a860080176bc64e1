// Text helpers. Texts are code page 1250 bytes, one character a byte, and
// positions count from 1 as the system's rules count them; 0 means "not
// found". These are the only routines the system uses to copy, search, insert,
// delete, trim and pad texts.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/retezec.h"

// --- Copying, searching, inserting and deleting by 1-based position ---

// `pocet` characters from position `od`. A start below 1 counts from 1; a start
// past the end or a count below 1 gives ""; a count past the end stops there.
std::string Kopiruj(std::string_view s, long od, long pocet);
// The characters that Kopiruj copies, as a view into `s`: for reading a
// field in place (valid as long as the text it looks into). Inline, as the
// tick reads many fields.
inline std::string_view Usek(std::string_view s, long od, long pocet) {
  const long n = long(s.size());
  if (od < 1) od = 1;
  if (od > n || pocet < 1) return {};
  pocet = std::min(pocet, n - od + 1);
  return s.substr(size_t(od - 1), size_t(pocet));
}
// Position of the first occurrence of `co` in `kde`; 0 when absent or when
// `co` is empty. Most searches are for one mark character in a label.
inline long Pozice(std::string_view co, std::string_view kde) {
  if (co.empty()) return 0;
  const size_t p = co.size() == 1 ? kde.find(co[0]) : kde.find(co);
  return p == std::string_view::npos ? 0 : long(p) + 1;
}
// Deletes `pocet` characters from position `od`. Nothing happens when `od` lies
// outside 1..length or `pocet` is below 1; a count past the end stops there.
void Smaz(std::string& s, long od, long pocet);
// Inserts `co` before position `pozice`; a position below 1 inserts at the
// front, one past the end appends.
void Vloz(std::string_view co, std::string& s, long pozice);
// The character at position i, '\0' outside 1..length.
inline char Znak(std::string_view s, long i) { return (i >= 1 && i <= long(s.size())) ? s[size_t(i - 1)] : '\0'; }
// Overwrites the character at position i when it lies within 1..length.
void NastavZnak(std::string& s, long i, char c);
// An ASCII lower-case letter in upper case; any other byte (the Czech
// letters of code page 1250 too) as it is.
inline char VelkePismeno(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
// The character at position i, or a blank past the end of the text (a
// record's line read beyond what it holds); '\0' for i below 1.
char ZnakNeboMezera(std::string_view s, long i);
// `pocet` characters from position `od`, padded with blanks to `pocet` when
// the text ends before them.
std::string KopirujDoplnene(std::string_view s, long od, long pocet);
// `pocet` copies of the character ("" for a count below 1).
std::string OpakujZnak(char c, long pocet);

// The same two edits on a record's short string in place.
template <size_t N>
void Smaz(ShortString<N>& s, long od, long pocet) {
  const long n = long(s.size());
  if (od < 1 || od > n || pocet < 1) return;
  pocet = std::min(pocet, n - od + 1);
  std::memmove(s.s + od - 1, s.s + od - 1 + pocet, size_t(n - od + 1 - pocet));
  std::memset(s.s + n - pocet, 0, size_t(pocet));
  s.len = uint8_t(n - pocet);
}
template <size_t N>
void NastavZnak(ShortString<N>& s, long i, char c) {
  if (i >= 1) s.NastavZnak(size_t(i), c);
}

// --- Padding and trimming ---

// Prepends `vypln` until the text is at least `delka` long; a longer text is
// returned unchanged.
std::string DoplnZleva(std::string_view text, char vypln, int delka);
// Appends `vypln` until the text is at least `delka` long.
std::string DoplnZprava(std::string_view text, char vypln, int delka);
// Trailing, leading and both-side blanks; only character 32 counts as blank.
std::string OrizniZprava(std::string_view text);
std::string OrizniZleva(std::string_view text);
std::string OrizniMezery(std::string_view text);
// The part of the text that OrizniMezery keeps, as a view into it.
std::string_view BezMezer(std::string_view text);

// --- Searching for characters ---

// Position of the last occurrence of the character, 0 when absent.
long NajdiPosledniZnak(char c, std::string_view text);
// First position i holding the character with i mod 3 = 1, that is the first
// place of a three-character group (the itinerary columns of a timetable
// line); 0 when none.
long NajdiZnakVeSkupine(char c, std::string_view text);

// --- Diary texts ---

// The text with the Czech and Slovak letters of code page 1250 written
// without their diacritics ("Zálesí" gives "Zalesi"); the diary's lines are
// written so.
std::string BezDiakritiky(std::string_view text);
