// Catches the diary lines that code under test writes: the diary is opened
// on a temporary file for the life of the object.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/stav.h"
#include "platform/files.h"

class ZachycenyDenik {
 public:
  ZachycenyDenik() {
    std::random_device rd;
    cesta_ = (std::filesystem::temp_directory_path() / ("simdenik_" + std::to_string(rd()) + ".txt")).string();
    SouborDeniku.Open(cesta_, plat::File::Mode::Rewrite);
    DenikOtevren = 1;
  }
  ~ZachycenyDenik() {
    SouborDeniku.Close();
    DenikOtevren = 0;
    std::error_code ec;
    std::filesystem::remove(cesta_, ec);
  }
  ZachycenyDenik(const ZachycenyDenik&) = delete;
  ZachycenyDenik& operator=(const ZachycenyDenik&) = delete;

  // Every line written so far.
  std::vector<std::string> Radky() const {
    std::vector<std::string> radky;
    plat::File f;
    if (!f.Open(cesta_, plat::File::Mode::Read)) return radky;
    std::string r;
    while (f.ReadLine(r)) radky.push_back(r);
    return radky;
  }
  // Whether some line holds the text.
  bool Obsahuje(const std::string& text) const {
    for (const std::string& r : Radky())
      if (r.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  std::string cesta_;
};
