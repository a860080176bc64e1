/*
 * Text helpers that number characters from 1, so a search can return 0 for "not found". Deleting,
 * inserting and overwriting absorb positions outside the text instead of failing. Padding leaves a
 * longer text uncut, and trimming removes blanks only, not tabs.
 */
#include "core/texty.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::string Kopiruj(std::string_view s, long od, long pocet) { return std::string(Usek(s, od, pocet)); }

void Smaz(std::string& s, long od, long pocet) {
  const long n = long(s.size());
  if (od < 1 || od > n || pocet < 1) return;
  // A count past the end is cut to what is left: n = 5, od = 4, pocet = 9 removes 2 characters.
  pocet = std::min(pocet, n - od + 1);
  s.erase(size_t(od - 1), size_t(pocet));
}

void Vloz(std::string_view co, std::string& s, long pozice) {
  const long n = long(s.size());
  // In a text of 3 characters position 0 becomes 1, and 9 becomes 4, which appends.
  pozice = std::clamp(pozice, 1L, n + 1);
  s.insert(size_t(pozice - 1), co);
}

char ZnakNeboMezera(std::string_view s, long i) { return i > long(s.size()) ? ' ' : Znak(s, i); }

std::string KopirujDoplnene(std::string_view s, long od, long pocet) {
  return DoplnZprava(Kopiruj(s, od, pocet), ' ', int(pocet));
}

void NastavZnak(std::string& s, long i, char c) {
  if (i >= 1 && i <= long(s.size())) s[size_t(i - 1)] = c;
}

std::string OpakujZnak(char c, long pocet) { return pocet < 1 ? std::string() : std::string(size_t(pocet), c); }

std::string DoplnZleva(std::string_view text, char vypln, int delka) {
  std::string r(text);
  if (long(r.size()) < delka) r.insert(0, size_t(delka) - r.size(), vypln);
  return r;
}

std::string DoplnZprava(std::string_view text, char vypln, int delka) {
  std::string r(text);
  if (long(r.size()) < delka) r.append(size_t(delka) - r.size(), vypln);
  return r;
}

std::string OrizniZprava(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

std::string OrizniZleva(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

std::string OrizniMezery(std::string_view text) { return std::string(BezMezer(text)); }

std::string_view BezMezer(std::string_view text) {
  size_t od = 0, n = text.size();
  // Records pad their texts with long runs of blanks: the trailing ones
  // are passed eight at a time.
  constexpr uint64_t kOsmMezer = 0x2020202020202020ull;
  for (uint64_t osm = 0; n >= 8; n -= 8) {
    // memcpy reads the eight bytes at any alignment, and byte order does not matter because the
    // pattern's bytes are all equal. At most seven trailing blanks are left for the loop below.
    std::memcpy(&osm, text.data() + n - 8, 8);
    if (osm != kOsmMezer) break;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  while (od < n && text[od] == ' ') ++od;
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(od, n - od);
}

long NajdiPosledniZnak(char c, std::string_view text) {
  const size_t p = text.rfind(c);
  return p == std::string_view::npos ? 0 : long(p) + 1;
}

long NajdiZnakVeSkupine(char c, std::string_view text) {
  // Compares just the first character of each group of three: in "ABxCDx", 'C' gives 4 and 'B'
  // gives 0.
  for (size_t i = 0; i < text.size(); i += 3)
    if (text[i] == c) return long(i) + 1;
  return 0;
}

std::string BezDiakritiky(std::string_view text) {
  // Pairs of a letter with diacritics (code page 1250) and its plain letter.
  static constexpr std::string_view kZ =
      "\xE1\xE4\xE8\xEF\xE9\xEC\xED\xE5\xBE\xF2\xF3\xF4\xF6\xE0\xF8\x9A\x9D\xFA\xF9\xFC\xFD\x9E"
      "\xC1\xC4\xC8\xCF\xC9\xCC\xCD\xC5\xBC\xD2\xD3\xD4\xD6\xC0\xD8\x8A\x8D\xDA\xD9\xDC\xDD\x8E";
  static constexpr std::string_view kNa = "aacdeeillnooorrstuuuyzAACDEEILLNOOORRSTUUUYZ";
  static_assert(kZ.size() == kNa.size());
  std::string s(text);
  for (char& c : s) {
    // The tables pair by position, one byte per letter, so text in a multi-byte encoding would not
    // match; unlisted characters stay unchanged.
    const size_t i = kZ.find(c);
    if (i != std::string_view::npos) c = kNa[i];
  }
  return s;
}
