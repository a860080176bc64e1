// Train 81101 through the sample area in the real program, driven by a
// script of the user's clicks: the places of its four routes and of the
// lines it runs over, read from the area's records, and the program folder
// without the consent boxes, so that the timetable puts the train straight
// onto its line. The script tests of the routes, the level crossings and
// the saved situations share it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "core/stav.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"

namespace dorvikvlak {

namespace fs = std::filesystem;

struct Misto {
  int x = 0, y = 0;
};
struct Mista {
  Misto klik[8];         // the clicks, two for each of the four routes
  Misto usek1, usekVidly, usek11, usek12, usek13;  // sections of the three lines
  Misto kolejA1, kolejB3;                           // the body pieces of tracks 1 at Modrava, 3 at Vidly
};

inline Misto Navestidlo(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  return {n.X + (posun ? 2 : -2), n.Y + 1};
}
inline Misto Dil(long k, int dx = 10) { return {KolejoveDily[k].X + dx, KolejoveDily[k].Y}; }
inline Misto Usek(long s) { return {Useky[s].X + 2, Useky[s].Y}; }

// The places, read with the sample area loaded; `dalsi` reads more of them
// before the state is put back.
template <typename F>
Mista NactiMista(F dalsi) {
  NactiOblast00();
  Mista m;
  m.klik[0] = Navestidlo(1);                      // AS, entry from Lesná
  m.klik[1] = Dil(DejPrvekKoleje(1));             // track 1 at Modrava
  m.klik[2] = Navestidlo(6);                      // AS1 toward Vidly
  m.klik[3] = Dil(dorvikbeh::DilPredTrati(1006, 1010));      // onto the line to Vidly
  m.klik[4] = Navestidlo(11);                     // BS, entry from Modrava
  m.klik[5] = Dil(DejPrvekKoleje(8));             // track 3 at Vidly
  m.klik[6] = Navestidlo(21);                     // BS3 toward Zálesí
  m.klik[7] = Dil(dorvikbeh::DilPredTrati(1021, 1023));      // onto the line to Zálesí
  m.usek1 = Usek(1);
  m.usekVidly = Usek(6);
  m.usek11 = Usek(11);
  m.usek12 = Usek(12);
  m.usek13 = Usek(13);
  m.kolejA1 = Dil(DejPrvekKoleje(1));
  m.kolejB3 = Dil(DejPrvekKoleje(8));
  dalsi();
  VynulujStavVsech();
  return m;
}
inline Mista NactiMista() {
  return NactiMista([] {});
}

inline std::string Klik(const Misto& m, const char* tlacitko = "") {
  return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + tlacitko + "\n";
}

// A line of the script at a simulated second after the run's start.
struct Krok {
  int sekunda;
  std::string co;
};

// The script: `uvod` on the settings panel, the start, then the steps. At
// speed 3 the clock runs 10/3 times as fast as the wall clock that the
// script's waits count. The window is closed at the end.
inline std::string Skript(const std::vector<Krok>& kroky, int rychlost, const std::string& uvod = "",
                          const std::string& start = "key ENTER\n") {
  std::string s = "wait 20000\n" + uvod + start + "wait 1000\n";
  int bylo = 0;
  for (const Krok& k : kroky) {
    const int ms = (k.sekunda - bylo) * (rychlost == 3 ? 300 : 1000);
    if (ms > 0) s += "wait " + std::to_string(ms) + "\n";
    s += k.co;
    bylo = k.sekunda;
  }
  return s + "close\n";
}

// The diary's event lines (those with a time), without their times.
inline std::vector<std::string> Udalosti(const std::string& denik) {
  std::vector<std::string> v;
  std::istringstream s(denik);
  std::string radek;
  while (std::getline(s, radek))
    if (radek.size() > 9 && radek[2] == ':' && radek[5] == ':' && radek[8] == '>') v.push_back(radek.substr(9));
  return v;
}

class VlakOblasti : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    // The area starts empty; without consent boxes the timetable puts a
    // train straight onto its line. The data check's sums are made anew for the changed topology,
    // and the basic layout is used, in which the records' places are the
    // panel's.
    BezSouhlasu();
    PrazdnyStart();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
  }
  // Runs the script with the seed from the wall-clock time `start`; the
  // diary it wrote.
  std::string Beh(const std::string& skript, const char* seed, const std::string& start = "2026-03-02 00:14:00") {
    fs::remove(slozka_ / "DATA__00" / "denik.txt");
    ::setenv("SIM_SEED", seed, 1);
    const int status = Spust(skript, start);
    ::unsetenv("SIM_SEED");
    EXPECT_EQ(status, 0) << Chyby();
    return Denik();
  }
  // The colour that the shot shows at the place.
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }
};

}  // namespace dorvikvlak
