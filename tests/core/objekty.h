// The object list beside a sample area's data (OBJEKTY.txt) read against
// the loaded area: its counts of the first pass and its derived links.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/stav.h"

namespace objekty {

inline std::string NactiSoubor(const std::string& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The list ends with the counts of the first pass; every array has exactly
// that many records (the file numbers each kind without gaps).
inline void OverPocty(const std::string& seznam) {
  const size_t p = seznam.find("Counts as the loader counts them");
  ASSERT_NE(p, std::string::npos);
  const std::map<char, long> pocty = {
      {'1', HlavniNavestidla.Pocet()}, {'2', SeradovaciNavestidla.Pocet()}, {'3', Useky.Pocet()},
      {'4', KolejoveDily.Pocet()},     {'5', StanicniKoleje.Pocet()},       {'6', TratoveKoleje.Pocet()},
      {'7', OknaVlaku.Pocet()},        {'8', VariantniBody.Pocet()},        {'9', Stanice.Pocet()},
      {'A', SvisleZnacky.Pocet()},     {'B', Ramecky.Pocet()},              {'C', VodorovneZnacky.Pocet()},
      {'D', Souhlasy.Pocet()},         {'E', Sipky.Pocet()},                {'H', long(PocetRadkuNapovedy)},
      {'K', Stavedla.Pocet()},         {'L', Cary.Pocet()},                 {'M', long(PocetRadkuLisy)},
      {'P', long(PocetRezervP)},       {'R', Prestavniky.Pocet()},          {'S', long(PocetRadkuLegendy)},
      {'T', Napisy.Pocet()},           {'V', VazbyPrestavniku.Pocet()},     {'X', Prejezdy.Pocet()}};
  std::istringstream in(seznam.substr(seznam.find(':', p) + 1));
  std::string polozka;
  int porovnano = 0;
  while (in >> polozka) {
    if (polozka.size() < 3 || polozka[1] != ':') continue;
    ASSERT_TRUE(pocty.count(polozka[0])) << polozka;
    EXPECT_EQ(pocty.at(polozka[0]), std::stol(polozka.substr(2))) << "kind " << polozka[0];
    ++porovnano;
  }
  EXPECT_EQ(porovnano, 24);
}

// Station tracks, line tracks and windows take their links from the signals
// beside them; the list gives them as "derived links". Returns how many
// records it compared.
inline int OverOdvozeneVazby(const std::string& seznam) {
  const std::regex radek(R"(^\s+(\d)(\d{3}) .*derived links (\d+), (\d+), (\d+), (\d+))");
  std::istringstream in(seznam);
  std::string r;
  int porovnano = 0;
  while (std::getline(in, r)) {
    std::smatch m;
    if (!std::regex_search(r, m, radek)) continue;
    const char druh = m[1].str()[0];
    const long i = std::stol(m[2]);
    EXPECT_TRUE(druh == '5' || druh == '6' || druh == '7') << r;
    const uint16_t* sousede = druh == '5'   ? StanicniKoleje[i].Sousede
                              : druh == '6' ? TratoveKoleje[i].Sousede
                                            : OknaVlaku[i].Sousede;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(sousede[s], std::stoi(m[3 + s])) << r << " slot " << s + 1;
    ++porovnano;
  }
  return porovnano;
}

}  // namespace objekty
