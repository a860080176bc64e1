// Code page 1250, the encoding of every text inside the system, and its
// conversion to and from UTF-8 where a text leaves the system (window
// titles, message boxes) or enters it from outside (the input script).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The code point of a byte. The five bytes that the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same
// value, so that any byte string survives a round trip through UTF-8.
char32_t Cp1250ToUnicode(uint8_t byte);
// False for the five undefined bytes.
bool Cp1250Defined(uint8_t byte);
// The byte of a code point, or -1 when the code page has none.
int UnicodeToCp1250(char32_t code);

std::string Cp1250ToUtf8(std::string_view text);
// Characters that the code page lacks and malformed UTF-8 (one replacement
// per bad byte) become `replacement`; `complete`, when given, tells whether
// none did.
std::string Utf8ToCp1250(std::string_view text, char replacement = '?', bool* complete = nullptr);

}  // namespace plat
