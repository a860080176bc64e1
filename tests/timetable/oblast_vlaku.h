// The small area of oblast_vlaku_zaznamy.h on a clean panel, for the
// timetable's tests; the timetable is written into the data folder by
// ZapisGVD.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "../panel/plan_pomoc.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "oblast_vlaku_zaznamy.h"
#include "timetable/stav.h"

namespace oblastvlaku {

// A timetable line from its columns: the text is put at column 1 and padded
// with blanks to 143 columns; Sloupce(r, c, text) writes text at column c.
inline std::string Radek(const std::string& zacatek) {
  std::string r = zacatek;
  r.resize(143, ' ');
  return r;
}
inline void Sloupce(std::string& radek, long sloupec, const std::string& text) {
  radek.replace(size_t(sloupec - 1), text.size(), text);
}
// A train line: number (right-aligned), time, category, entry station,
// destination, day code, direction and stops.
inline std::string Vlak(const std::string& cislo, const std::string& cas, const std::string& kategorie, char vstup,
                        char cil, char den, char smer, const std::string& zastavky, const std::string& rychlost = "22",
                        const std::string& delka = "08") {
  std::string r = Radek("");
  Sloupce(r, 1, std::string(5 - cislo.size(), ' ') + cislo);
  Sloupce(r, 7, cas);
  Sloupce(r, 12, kategorie);
  Sloupce(r, 16, std::string(1, vstup));
  Sloupce(r, 18, std::string(1, cil));
  Sloupce(r, 19, std::string(1, den));
  Sloupce(r, 20, rychlost);
  Sloupce(r, 23, std::string(1, smer));
  Sloupce(r, 25, delka);
  Sloupce(r, 44, zastavky);
  return r;
}

class OblastVlaku : public ::testing::Test {
 protected:
  void SetUp() override {
    PripravCistyPanel();
    PostavOblast();
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override { VynulujStavVsech(); }

  // Writes the timetable as the sample files hold it: a filler character,
  // the 143 columns, a '.' and CR LF per line.
  void ZapisGVD(const std::vector<std::string>& radky) {
    std::string obsah;
    for (const std::string& r : radky) obsah += " " + Radek(r) + ".\r\n";
    adresar_.Zapis("DATA__00/GVD_00.DAT", obsah);
  }
  // The simulated time of day and clock.
  static void Ted(const std::string& hhmm, int32_t hodiny = 4000) {
    CasHHMM = hhmm;
    CasText = hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2) + ":00";
    SimulacniCas = hodiny;
  }

  DocasnyAdresar adresar_;
};

}  // namespace oblastvlaku
