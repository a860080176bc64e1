// Numbers in texts: the numeric fields of the data files, four-digit times,
// zero-padded output. Texts are code page 1250 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The standard decimal conversion: leading blanks are skipped, one sign '+'
// or '-' is taken, a leading $, x, X, 0x or 0X switches to hexadecimal. True
// when the whole text is a number; then `hodnota` is its value. Otherwise the
// conversion stops at the first character that does not belong to the number
// (an empty text fails at once) and `hodnota` is the value of the digits read
// before it, without the sign (0 when none was read). A digit that would take
// the number beyond 32 bits counts as such a character.
bool PrevedNaCislo(std::string_view text, int32_t& hodnota);

// A numeric field: blanks trimmed, then the standard conversion; a field of
// exactly two characters that fails and begins above '9' reads the first as
// the hundreds, so A0 = 100, B3 = 113; otherwise a failure gives the value
// of the digits before the failing character.
int32_t CtiCislo(std::string_view text);
// The last four characters plus 10000 x the characters before them, each by
// the standard conversion with its failure value, without trimming.
int32_t CtiDlouheCislo(std::string_view text);
// Minutes of the day of a time text hhmm, each two-character field read as
// CtiCislo reads it (blanks, signs, the letter hundreds); only the first
// four characters count. 2400 gives 0.
int32_t PrevedCasNaMinutyObecne(std::string_view cas);
// The same. Nearly every time read is four plain digits, and a tick reads
// many: those are read at once, with the result the fields give.
inline int32_t PrevedCasNaMinuty(std::string_view cas) {
  if (cas.size() >= 4) {
    const unsigned h1 = unsigned(uint8_t(cas[0])) - '0', h2 = unsigned(uint8_t(cas[1])) - '0';
    const unsigned m1 = unsigned(uint8_t(cas[2])) - '0', m2 = unsigned(uint8_t(cas[3])) - '0';
    if (h1 <= 9 && h2 <= 9 && m1 <= 9 && m2 <= 9) return int32_t(((h1 * 10 + h2) * 60 + m1 * 10 + m2) % 1440);
  }
  return PrevedCasNaMinutyObecne(cas);
}

// Whether x lies within od..po, both included.
inline constexpr bool Mezi(int32_t x, int32_t od, int32_t po) { return od <= x && x <= po; }

// Decimal text of the number (-12, 0, 4711).
std::string PrevedCisloNaText(int32_t cislo);
// Decimal text prepended with '0' until it is at least `delka` long.
std::string FormatujCisloSNulami(int32_t cislo, int delka);
// Appends the number in two digits, written in place (clocks and times of
// day are rebuilt every second); one outside 0..99 is appended as
// FormatujCisloSNulami gives it.
void PridejDveCislice(std::string& text, int32_t n);
// A number for a two-character numeric field, clamped to 0..255: 0..99 as
// two digits, from 100 on the hundreds and tens as a letter and the units as
// a digit ("A0" = 100, "P5" = 255), the form CtiCislo reads back.
std::string DvaZnakyCisla(int32_t cislo);
// -1, 0 or 1 by the sign.
int32_t DejZnamenko(int32_t cislo);

// Hook of the score: called with 'S' before and with 'Z' or 'P' after the
// score changes. Nothing listens to it.
void OznamZmenuBodu(char udalost);
