// Writes the expected sums of an area's data files into sysvars.txt, the
// list that the data-file check of the program's start-up compares with.
// Run it after changing a data file of the area:
//
//   sysvars PROGRAM_FOLDER AREA
//
// It sums the six checked files of PROGRAM_FOLDER/DATA__AREA (timetable,
// topology, title picture, start situations, run schedule, wide screen
// layout; a missing file sums to 0) with the program's own sum, and replaces
// the area's line of PROGRAM_FOLDER/sysvars.txt (or adds it), leaving the
// lines of the other areas as they are.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/kontrola.h"
#include "core/stav.h"
#include "core/velikosti.h"
#include "platform/files.h"

namespace {

int Pouziti() {
  std::fprintf(stderr,
               "usage: sysvars PROGRAM_FOLDER AREA\n"
               "  writes the sums of PROGRAM_FOLDER/DATA__AREA/ into PROGRAM_FOLDER/sysvars.txt\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Pouziti();
  const std::string kod = argv[2];
  std::error_code ec;
  std::filesystem::current_path(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "sysvars: cannot enter %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }

  std::string chyba;
  const std::string novy = SestavRadekSysvars(kod, &chyba);
  if (novy.empty()) {
    std::fprintf(stderr, "sysvars: %s\n", chyba.c_str());
    return 1;
  }
  for (long i = 1; i <= 6; ++i) {
    const std::string nazev = VlozKodDoSablony(SablonyDatovychSouboruKopie[i].view(), kod);
    const bool je = plat::Exists("DATA__" + kod + "\\" + nazev);
    std::printf("%-12s %s\n", nazev.c_str(), je ? novy.substr(size_t(4 + 8 * (i - 1)), 8).c_str() : "missing");
  }

  // The other lines stay as they are and where they are; the area's line
  // takes the place of its first old line.
  std::vector<std::string> radky;
  bool zapsan = false;
  plat::File f;
  if (f.Open("sysvars.txt", plat::File::Mode::Read, kNejvetsiTextovySoubor)) {
    std::string radek;
    while (f.ReadLine(radek)) {
      if (radek.size() > 50 && DekodujKodOblasti(radek) == kod) {
        if (!zapsan) radky.push_back(novy);
        zapsan = true;
      } else {
        radky.push_back(radek);
      }
    }
    f.Close();
  }
  if (!zapsan) radky.push_back(novy);

  std::string obsah;
  for (const std::string& r : radky) obsah += r + "\r\n";
  if (!plat::WriteWholeFile("sysvars.txt", obsah.data(), obsah.size())) {
    std::fprintf(stderr, "sysvars: cannot write sysvars.txt\n");
    return 1;
  }
  std::printf("%s\n", novy.c_str());
  return 0;
}
