// A made-up train line of the sample area's timetable, for the benchmarks
// that need thousands of them: an "Os" between Lesná (D) and Zálesí (C),
// either way, with the stop text it is given.
#pragma once

#include <string>

// The 143 columns of train `cislo` leaving at minute `minuta` of the day.
inline std::string RadekGVDOblasti00(int cislo, int minuta, bool tam, const std::string& delka,
                                     const std::string& zastavky) {
  std::string r(143, ' ');
  auto dej = [&](long sloupec, const std::string& text) { r.replace(size_t(sloupec - 1), text.size(), text); };
  const std::string c = std::to_string(cislo);
  const std::string cas = std::string(1, char('0' + minuta / 600)) + char('0' + minuta / 60 % 10) +
                          char('0' + minuta % 60 / 10) + char('0' + minuta % 10);
  dej(1, std::string(c.size() < 5 ? 5 - c.size() : 0, ' ') + c);
  dej(7, cas);
  dej(12, "Os  ");
  dej(16, tam ? "D" : "C");
  dej(18, tam ? "C" : "D");
  dej(20, "22");
  dej(23, tam ? "S" : "L");
  dej(25, delka);
  dej(44, zastavky);
  return r;
}
