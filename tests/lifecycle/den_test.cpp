// A whole simulated day of the sample timetable, headless, with the
// signalman of provoz00.h: the diary of the day, the routes the signalman
// queued (which show when each train came and left) and the score at the
// end must equal the reference text in reference/den00.txt byte for byte.
//
// Any change of behaviour that shows in a day's traffic changes the diary;
// when the change is meant, SIM_REFRESH_REFERENCE=1 writes the day got as
// the new reference, which is then read through and committed with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "../reference.h"
#include "core/stav.h"
#include "movement/stav.h"
#include "provoz00.h"
#include "provoz09.h"

namespace {

namespace fs = std::filesystem;

// A simulated day in tenths of a second.
constexpr int32_t kDen = 864000;

std::string Precti(const fs::path& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The first line in which the two texts differ, with both versions.
std::string PrvniRozdil(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string ra, rb;
  for (int n = 1;; ++n) {
    const bool ma = bool(std::getline(ia, ra)), mb = bool(std::getline(ib, rb));
    if (!ma && !mb) return "";
    if (!ma || !mb || ra != rb)
      return "line " + std::to_string(n) + ":\n  got:      " + (ma ? ra : "(end)") +
             "\n  expected: " + (mb ? rb : "(end)");
  }
}

// The day's diary, the routes queued and the score at its end.
std::string Den(const ZachycenyDenik& denik, const provoz00::Dispecer& d) {
  std::string den = "Denik:\n";
  for (const std::string& r : denik.Radky()) den += r + "\n";
  den += "Cesty:\n";
  for (const std::string& c : d.cesty) den += c + "\n";
  den += "Skore " + std::to_string(Skore) + " z " + std::to_string(SkoreMax) + ", souhlasu " +
         std::to_string(d.udeleno) + "\n";
  return den;
}

// The day against the reference of that name.
void PorovnejSReferenci(const std::string& den, const std::string& jmeno) {
  const fs::path reference = fs::path(SIM_TEST_DIR) / "lifecycle/reference" / (jmeno + ".txt");
  if (reftest::ObnovitReference()) {
    fs::create_directories(reference.parent_path());
    std::ofstream(reference, std::ios::binary) << den;
    GTEST_SKIP() << "the day written as the reference " << reference;
  }
  const std::string ocekavany = Precti(reference);
  if (den == ocekavany) return;
  const fs::path skutecny = fs::path(SIM_BINARY_DIR) / "reference" / (jmeno + "_skutecny.txt");
  fs::create_directories(skutecny.parent_path());
  std::ofstream(skutecny, std::ios::binary) << den;
  ADD_FAILURE() << "the day differs from " << reference << " at " << PrvniRozdil(den, ocekavany)
                << "\nThe day got: " << skutecny
                << "\nSIM_REFRESH_REFERENCE=1 takes the day got as the new reference.";
}

// A whole day of the run `d` prepared, ended by `ukonci`, against the
// reference `jmeno`.
void OverDen(provoz00::Dispecer d, void (*ukonci)(), const std::string& jmeno) {
  ZachycenyDenik denik;
  const int32_t konec = SimulacniCas + kDen;
  while (SimulacniCas < konec) provoz00::Tik(d);
  const std::string den = Den(denik, d);
  ukonci();
  PorovnejSReferenci(den, jmeno);
}

TEST(DenProvozu, DenikASkoreCelehoDneOdpovidajiReferenci) {
  OverDen(provoz00::PripravProvoz(), provoz00::UkonciProvoz, "den00");
}

// telvo9's day on its own area, from an empty area at 06:00, under its
// build's rules.
TEST(DenProvozu, DenTelvo9OdpovidaReferenci) {
  OverDen(provoz09::PripravProvoz(), provoz09::UkonciProvoz, "den09");
}

}  // namespace
