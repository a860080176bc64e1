// Code page 1250 <-> UTF-8 where the application's texts meet the host
// (window title, message boxes, typed text of a script), and the characters
// that keys type.
#include "platform/app_internal.h"

namespace plat::detail {

namespace {

// Unicode of the bytes 0x80..0xFF; 0 where the code page has no character.
constexpr uint16_t kHigh[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

void PutUtf8(std::string& out, uint32_t u) {
  if (u < 0x80) {
    out.push_back(char(u));
  } else if (u < 0x800) {
    out.push_back(char(0xC0 | (u >> 6)));
    out.push_back(char(0x80 | (u & 0x3F)));
  } else {
    out.push_back(char(0xE0 | (u >> 12)));
    out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(char(0x80 | (u & 0x3F)));
  }
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      const uint16_t u = kHigh[b - 0x80];
      PutUtf8(out, u ? u : '?');
    }
  }
  return out;
}

bool Utf8ToCp1250(std::string_view s, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    uint32_t u;
    int more;
    if (b < 0x80) {
      u = b, more = 0;
    } else if ((b & 0xE0) == 0xC0) {
      u = b & 0x1F, more = 1;
    } else if ((b & 0xF0) == 0xE0) {
      u = b & 0x0F, more = 2;
    } else if ((b & 0xF8) == 0xF0) {
      u = b & 0x07, more = 3;
    } else {
      return false;
    }
    if (i + size_t(more) >= s.size() && more > 0) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((c & 0xC0) != 0x80) return false;
      u = (u << 6) | (c & 0x3F);
    }
    i += size_t(more) + 1;
    if (u < 0x80) {
      out.push_back(char(u));
      continue;
    }
    int found = -1;
    for (int k = 0; k < 128; ++k)
      if (kHigh[k] == u) found = k;
    if (found < 0) return false;
    out.push_back(char(0x80 + found));
  }
  return true;
}

char CharOfKey(uint16_t vk, unsigned shift) {
  if (shift & kAlt) return 0;
  const bool isLetter = vk >= 'A' && vk <= 'Z';
  if (shift & kCtrl) return isLetter ? char(vk - 'A' + 1) : 0;
  if (isLetter) return (shift & kShift) ? char(vk) : char(vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return char(vk);
  if (vk >= vk::kNumpad0 && vk <= vk::kNumpad0 + 9) return char('0' + (vk - vk::kNumpad0));
  switch (vk) {
    case vk::kSpace: return ' ';
    case vk::kReturn: return '\r';
    case vk::kEscape: return 0x1B;
    case vk::kBack: return 0x08;
    case vk::kTab: return '\t';
    case vk::kMultiply: return '*';
    case vk::kAdd: return '+';
    case vk::kSubtract: return '-';
    case vk::kDecimal: return '.';
    case vk::kDivide: return '/';
    default: return 0;
  }
}

}  // namespace plat::detail
