#include "core/cisla.h"

#include <algorithm>
#include <cstdint>

#include "core/texty.h"

namespace {

int HexCislice(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool PrevedNaCislo(std::string_view text, int32_t& hodnota) {
  constexpr int64_t kMax = INT32_MAX;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool zaporne = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    zaporne = text[i] == '-';
    ++i;
  }
  int zaklad = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    zaklad = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    zaklad = 16;
    i += 2;
  }
  // Accumulate in 64 bits so that an overlong digit string stays defined: the
  // digit that leaves the 32-bit range is where the conversion fails.
  int64_t soucet = 0;
  bool nic = true;
  for (; i < n; ++i) {
    const int d = zaklad == 16 ? HexCislice(uint8_t(text[i])) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) break;
    const int64_t dalsi = soucet * zaklad + d;
    // -2147483648 is a number of its own when its last digit ends the text.
    const int64_t mez = (zaporne && i + 1 == n) ? kMax + 1 : kMax;
    if (dalsi > mez) break;
    soucet = dalsi;
    nic = false;
  }
  if (i < n || nic) {
    hodnota = int32_t(soucet);
    return false;
  }
  hodnota = int32_t(zaporne ? -soucet : soucet);
  return true;
}

int32_t CtiCislo(std::string_view text) {
  // Most fields are a few plain digits: read at once, as the standard
  // conversion reads them.
  if (!text.empty() && text.size() <= 9) {
    int32_t v = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) return v;
  }
  const std::string_view t = BezMezer(text);
  int32_t v = 0;
  if (PrevedNaCislo(t, v)) return v;
  if (t.size() == 2 && uint8_t(t[0]) > '9') return (uint8_t(t[0]) - 55) * 10 + (uint8_t(t[1]) - 48);
  return v;
}

int32_t CtiDlouheCislo(std::string_view text) {
  const size_t delka = text.size();
  const size_t hranice = delka > 4 ? delka - 4 : 0;
  int32_t nizke = 0, vysoke = 0;
  PrevedNaCislo(text.substr(hranice), nizke);
  PrevedNaCislo(text.substr(0, hranice), vysoke);
  // Wraps in 32 bits, as the sum always did; only an absurdly long field
  // gets there.
  return int32_t(uint32_t(int64_t(vysoke) * 10000 + nizke));
}

int32_t PrevedCasNaMinutyObecne(std::string_view cas) {
  const int32_t m = (CtiCislo(Usek(cas, 1, 2)) * 60 + CtiCislo(Usek(cas, 3, 2))) % 1440;
  return m < 0 ? m + 1440 : m;
}

std::string PrevedCisloNaText(int32_t cislo) { return std::to_string(cislo); }

std::string FormatujCisloSNulami(int32_t cislo, int delka) {
  if (cislo < 0) return DoplnZleva(PrevedCisloNaText(cislo), '0', delka);
  // The digits written backwards into a buffer of their own, then the zeros
  // in front: the clock and the times of day call this every second.
  char cislice[10];
  int n = 0;
  uint32_t v = uint32_t(cislo);
  do {
    cislice[9 - n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  std::string text(size_t(std::max(delka - n, 0)), '0');
  text.append(cislice + 10 - n, size_t(n));
  return text;
}

void PridejDveCislice(std::string& text, int32_t n) {
  if (n < 0 || n > 99) {
    text += FormatujCisloSNulami(n, 2);
    return;
  }
  text += char('0' + n / 10);
  text += char('0' + n % 10);
}

std::string DvaZnakyCisla(int32_t cislo) {
  cislo = std::clamp<int32_t>(cislo, 0, 255);
  if (cislo < 100) return FormatujCisloSNulami(cislo, 2);
  return std::string(1, char('A' + cislo / 10 - 10)) + char('0' + cislo % 10);
}

int32_t DejZnamenko(int32_t cislo) { return (cislo > 0) - (cislo < 0); }

void OznamZmenuBodu(char udalost) { (void)udalost; }
