// The characters that keys type.
#include "platform/app_internal.h"

namespace plat::detail {

// Turns a key code and its modifier mask into the one character it types, 0 standing for none. Alt
// is tested first and silences each key; Ctrl comes next, then letters, digits and the rest.
char CharOfKey(uint16_t vk, unsigned shift) {
  if (shift & kAlt) return 0;
  const bool isLetter = vk >= 'A' && vk <= 'Z';
  // Ctrl+A gives 1 and Ctrl+Z gives 26; Ctrl with a non-letter, Return included, types nothing.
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
