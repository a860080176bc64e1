// The times of the sample area "00" as the program reads them from its
// timetable: the station lists that a user reads show them (telvo9's lists
// of its area "09" too), and a train that goes on under another number at
// a station stands there until the line it goes on as leaves, since the
// departure of the arriving train is the one its countdown gets; and a
// train stops in the lists only where the program counts its stop.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "tests/obsah_souboru.h"
#include "tests/stav_vsech.h"
#include "timetable/gvd.h"

namespace {

const std::string kSlozka = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";

// The timed lines of an area's timetable (columns 1-143, character 1 of a
// text line being a filler) by their number; the sample area's by default.
std::map<std::string, std::string> CasovaneRadky(const std::string& gvd = kSlozka + "GVD_00.DAT") {
  std::map<std::string, std::string> radky;
  for (const std::string& r : RadkyTextu(ObsahSouboru(gvd))) {
    std::string radek = Kopiruj(r, 2, 143), poznamka;
    OddelPoznamku(radek, poznamka);
    if (Znak(radek, 5) >= '0' && Znak(radek, 5) <= '9' && Kopiruj(radek, 7, 4) != "9999")
      radky[OrizniMezery(Kopiruj(radek, 1, 5))] = radek;
  }
  return radky;
}

// Line `radek`'s arrival (druh 1) or departure (2) at station x as the
// program reads its stops, as "h.mm" the lists write.
std::string Cas(const std::string& radek, char x, int druh) {
  const std::string t =
      SpoctiCasZItinerare(Kopiruj(radek, 7, 4), Kopiruj(ZhustiRadekGVD(radek), 44, 255), x, druh);
  if (t.size() != 4) return "?";
  return (t[0] == '0' ? std::string(" ") : t.substr(0, 1)) + t.substr(1, 1) + "." + t.substr(2, 2);
}

// The lists of the sample area and of telvo9's area "09", trains on demand
// and trains of some days among them.
TEST(Casy00, SeznamyStanicUkazujiCasyJizdnihoRadu) {
  const std::string slozka09 = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  for (const auto& [slozka, oblast] : {std::pair{kSlozka, "00"}, std::pair{slozka09, "09"}}) {
    const std::map<std::string, std::string> gvd = CasovaneRadky(slozka + "GVD_" + oblast + ".DAT");
    ASSERT_FALSE(gvd.empty()) << oblast;
    for (const char x : {'A', 'B'}) {
      const std::string soubor = std::string("seznam") + oblast + x + ".txt";
      const std::vector<std::string> seznam = RadkyTextu(ObsahSouboru(slozka + soubor));
      ASSERT_GT(seznam.size(), 1u) << soubor;
      for (size_t i = 1; i < seznam.size(); ++i) {
        const std::string& r = seznam[i];
        SCOPED_TRACE(soubor + ": " + r);
        const auto radek = gvd.find(OrizniMezery(Kopiruj(r, 4, 5)));
        ASSERT_NE(radek, gvd.end());
        EXPECT_EQ(Kopiruj(r, 20, 5), Cas(radek->second, x, 1)) << "arrival";
        // A train that goes on under the number of a line of its own shows
        // no departure: that line does.
        if (Kopiruj(r, 27, 5) != "     ") {
          EXPECT_EQ(Kopiruj(r, 27, 5), Cas(radek->second, x, 2)) << "departure";
        }
      }
    }
  }
}

TEST(Casy00, ObratStojiDoOdjezduNavaznehoVlaku) {
  const std::map<std::string, std::string> gvd = CasovaneRadky();
  int obratu = 0;
  for (const auto& [cislo, radek] : gvd) {
    const char x = Znak(radek, 17);
    const auto dalsi = gvd.find(OrizniMezery(Kopiruj(radek, 39, 5)));
    if (x == ' ' || dalsi == gvd.end() || Znak(dalsi->second, 16) != ' ') continue;
    ++obratu;
    EXPECT_EQ(Cas(radek, x, 2), Cas(dalsi->second, x, 2)) << cislo << " going on as " << dalsi->first << " at " << x;
  }
  EXPECT_EQ(obratu, 2) << "5103 as 5104, 5105 as 5106";
}

// A freight train with a mark in column 22 counts no stop anywhere: a
// dwell planned for it would show in the lists a departure it never keeps,
// and it would leave before it.
TEST(Casy00, PlanovanyPobytJenKdeSeZastavuje) {
  Vlaky.Alokuj(2);
  int zastaveni = 0;
  for (const auto& [cislo, radek] : CasovaneRadky()) {
    Vlaky[1].RadekVlaku = ZhustiRadekGVD(radek).substr(0, 110);
    for (const char x : {'A', 'B'}) {
      if (Cas(radek, x, 1) == Cas(radek, x, 2)) continue;
      ++zastaveni;
      EXPECT_GT(CtiKodZastavky(1, x), 0) << cislo << " has a dwell at " << x << " that the program does not count";
    }
  }
  VynulujStavVsech();
  EXPECT_GT(zastaveni, 10);
}

}  // namespace
