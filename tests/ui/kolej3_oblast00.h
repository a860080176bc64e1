// Runs standing on Modrava's track 3 of the sample area (body piece 14,
// 550 m) for the tests of the commands to trains: the clock at 08:00, a
// run of a timetable line put on the track as an arrival leaves it.
#pragma once

#include <string>

#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "volba_oblast00.h"

inline constexpr long kK3 = 3;

class Kolej3 : public Vstup00 {
 protected:
  void SetUp() override {
    Vstup00::SetUp();
    CasHHMM = "0800";
    CasText = "08:00:00";
    SimulacniCas = 5000;
  }
  // The run of the line, arrived `stal` tenths ago.
  static long NaKolej3(const std::string& radek, int32_t stal) {
    const long v = pohyb::Beh(radek);
    pohyb::NaKolej(v, kK3, stal);
    return v;
  }
  static std::string Popisek() { return StanicniKoleje[kK3].Popisek.str(); }
};
