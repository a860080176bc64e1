// Makes the header of the editions' compiled-in data-file sums from their
// sample areas, at every build:
//
//   soucty_edic HEADER DATA_FOLDER
//
// For each edition (data/telvo9 with area 09, data/telvo3u with 3U,
// data/telvo3n with 3N) it sums the files that the data-file check compares
// with the check's own rule (every byte masked to 7 bits, the total halved);
// a file that is not there sums to 0. The check compares the start-hour
// situations and the run schedule (files 4 and 5) only in the areas that
// have those files checked (core/oblast.h: 09, not 3U or 3N); their place
// holds 0 in the others, as no sum is made that nothing reads. Names are
// matched in any case, as the program finds them. The build runs it when a
// file of data/ changes.
//
// It stands alone (no library of the system): the edition profiles that
// include its header lie below every other library.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Edice {
  const char* slozka;
  const char* kod;
  const char* jmeno;  // of the constant
  int kontrolovanych;  // files 1 to 5 that the check compares: 3, 4 or 5
};
constexpr Edice kEdice[] = {{"telvo9", "09", "kSouctyTelvo9", 5},
                            {"telvo3u", "3U", "kSouctyTelvo3U", 3},
                            {"telvo3n", "3N", "kSouctyTelvo3N", 3}};
// The check's six files, the area code inserted before the dot.
constexpr const char* kSablony[6] = {"GVD_.DAT", "TOPO.DAT", "TITL.JPG", "SITU.TXT", "HDKV.TXT", "SO960_.DAT"};

std::string Velka(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// The file of the folder whose name is `jmeno` in any case; empty when none.
fs::path Najdi(const fs::path& slozka, const std::string& jmeno) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(slozka, ec))
    if (e.is_regular_file() && Velka(e.path().filename().string()) == Velka(jmeno)) return e.path();
  return {};
}

int32_t Soucet(const fs::path& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  uint32_t soucet = 0;
  for (char c; f.get(c);) soucet += uint8_t(c) & 0x7F;
  return int32_t(soucet / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soucty_edic HEADER DATA_FOLDER\n");
    return 2;
  }
  std::ostringstream h;
  h << "// Made by the build (tools/soucty_edic.cpp) from the editions' sample\n"
       "// areas in data/: the expected sums of the six files of the data-file\n"
       "// check, in the check's order, 0 for a file the check does not compare.\n"
       "// Do not edit.\n"
       "#pragma once\n\n#include <array>\n#include <cstdint>\n\n";
  for (const Edice& e : kEdice) {
    h << "inline constexpr std::array<int32_t, 6> " << e.jmeno << " = {";
    for (int i = 0; i < 6; ++i) {
      std::string jmeno = kSablony[i];
      jmeno.insert(jmeno.find('.'), e.kod);
      // Files 4 and 5 beyond the area's count are never compared.
      const bool porovnan = i < 3 || i == 5 || i < e.kontrolovanych;
      const fs::path soubor = porovnan ? Najdi(fs::path(argv[2]) / e.slozka, jmeno) : fs::path();
      h << (i ? ", " : "") << (soubor.empty() ? 0 : Soucet(soubor));
    }
    h << "};\n";
  }
  std::ofstream novy(argv[1], std::ios::binary | std::ios::trunc);
  novy << h.str();
  if (!novy.flush()) {
    std::fprintf(stderr, "soucty_edic: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
