// The bytes of a file, empty when it cannot be read, and a text's lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ObsahSouboru(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text's lines without their line ends (LF or CR LF); a last line
// without its end counts.
inline std::vector<std::string> RadkyTextu(const std::string& text) {
  std::vector<std::string> radky;
  std::string radek;
  for (char c : text) {
    if (c == '\n') {
      radky.push_back(radek);
      radek.clear();
    } else if (c != '\r') {
      radek += c;
    }
  }
  if (!radek.empty()) radky.push_back(radek);
  return radky;
}
