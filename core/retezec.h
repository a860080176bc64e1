// Short strings: a length and at most N characters (code page 1250 bytes),
// as records hold them. On disk a string[N] is a length byte and N bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");
  static constexpr size_t kCapacity = N;

  uint8_t len = 0;
  char s[N] = {};

  ShortString() = default;
  ShortString(std::string_view v) { Assign(v); }  // NOLINT: texts convert as they do in the records
  ShortString(const char* v) { Assign(v); }       // NOLINT

  // Keeps the first N characters, as assigning to a string[N] does; the
  // unused bytes are cleared so that a record written to disk is defined.
  void Assign(std::string_view v) {
    len = uint8_t(std::min(v.size(), N));
    std::memcpy(s, v.data(), len);
    std::memset(s + len, 0, N - len);
  }
  ShortString& operator=(std::string_view v) { Assign(v); return *this; }
  ShortString& operator=(const char* v) { Assign(v); return *this; }
  ShortString& operator=(const std::string& v) { Assign(v); return *this; }

  size_t size() const { return len; }
  bool empty() const { return len == 0; }
  std::string_view view() const { return std::string_view(s, len); }
  std::string str() const { return std::string(s, len); }
  operator std::string() const { return str(); }  // NOLINT
  operator std::string_view() const { return view(); }  // NOLINT

  // The character at 0-based index i < size(), as in a std::string.
  char& operator[](size_t i) { return s[i]; }
  char operator[](size_t i) const { return s[i]; }
  char back() const { return s[len - 1]; }

  // The character at 1-based position i, or '\0' beyond the length.
  char Znak(size_t i) const { return (i >= 1 && i <= len) ? s[i - 1] : '\0'; }
  // Writes the character at 1-based position i when i is within the length.
  void NastavZnak(size_t i, char c) {
    if (i >= 1 && i <= len) s[i - 1] = c;
  }

  bool operator==(std::string_view o) const { return view() == o; }
  template <size_t M>
  bool operator==(const ShortString<M>& o) const { return view() == o.view(); }
};
