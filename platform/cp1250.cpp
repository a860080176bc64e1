/*
 * Converts text between code page 1250 bytes and UTF-8, with one table of 128 code points serving
 * both directions. Towards UTF-8, a byte indexes the table and the code point is then written out
 * as one to three bytes. Back from UTF-8, each sequence is decoded and checked first, then the
 * table is searched for its code point and the index gives the byte. No state is kept between
 * calls.
 */
#include "platform/cp1250.h"

#include <array>

namespace plat {

namespace {

// The upper half; the lower half is ASCII.
constexpr std::array<char16_t, 128> kUpper = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Three bytes are the longest form here because the callers' code points come from the table or
// ASCII, all far below 0x10000. 0x20AC becomes E2 82 AC.
void PutUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t Cp1250ToUnicode(uint8_t byte) { return byte < 0x80 ? char32_t(byte) : char32_t(kUpper[byte - 0x80]); }

bool Cp1250Defined(uint8_t byte) {
  return !(byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98);
}

int UnicodeToCp1250(char32_t code) {
  if (code < 0x80) return int(code);
  for (int i = 0; i < 128; ++i)
    if (kUpper[size_t(i)] == code) return 0x80 + i;
  return -1;
}

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  // Only a starting size: a character such as 0x20AC takes three bytes, and the string then grows.
  out.reserve(text.size() * 2);
  for (unsigned char c : text) PutUtf8(out, Cp1250ToUnicode(c));
  return out;
}

std::string Utf8ToCp1250(std::string_view text, char replacement, bool* complete) {
  if (complete) *complete = true;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  // The bound is tested before the byte is read, so a sequence cut off at the end of the text
  // fails here and leaves len at 0.
  auto cont = [&](size_t k) { return k < n && (uint8_t(text[k]) & 0xC0) == 0x80; };
  while (i < n) {
    const uint8_t b = uint8_t(text[i]);
    char32_t u = 0;
    size_t len = 0;
    if (b < 0x80) {
      u = b;
      len = 1;
    } else if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) {
      u = char32_t(b & 0x1F) << 6 | (uint8_t(text[i + 1]) & 0x3F);
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
      u = char32_t(b & 0x0F) << 12 | char32_t(uint8_t(text[i + 1]) & 0x3F) << 6 | (uint8_t(text[i + 2]) & 0x3F);
      len = 3;
      if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) len = 0;  // overlong or a surrogate
    } else if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      u = char32_t(b & 0x07) << 18 | char32_t(uint8_t(text[i + 1]) & 0x3F) << 12 |
          char32_t(uint8_t(text[i + 2]) & 0x3F) << 6 | (uint8_t(text[i + 3]) & 0x3F);
      len = 4;
      // F4 90 80 80 decodes to 0x110000, past the last code point, and is refused.
      if (u < 0x10000 || u > 0x10FFFF) len = 0;
    }
    // Only the first byte is passed over, so the rest is examined afresh: the surrogate ED A0 80
    // gives three replacements.
    if (len == 0) {
      if (complete) *complete = false;
      out += replacement;
      ++i;
      continue;
    }
    // A well-formed character that the table lacks gives a single replacement, however many bytes
    // it took.
    const int c = UnicodeToCp1250(u);
    if (c < 0 && complete) *complete = false;
    out += c < 0 ? replacement : char(c);
    i += len;
  }
  return out;
}

}  // namespace plat
