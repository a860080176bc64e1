// The small area of the timetable's tests (stations A "Alf", B "Bre", C
// "Cvk", station tracks A1 and B1 on pieces 1 and 2, consent box 1, ten
// run records) made ready for the information lines: every station with a
// box, a train-number window A5 on piece 2, and runs made from timetable
// lines.
#pragma once

#include <string>

#include "../timetable/oblast_vlaku.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "timetable/gvd.h"

namespace infotest {

using oblastvlaku::Sloupce;

class Info : public oblastvlaku::OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    for (long s = 1; s <= 3; ++s) Stanice[s].X = uint16_t(100 * s);
    KolejoveDily[1].Delka = 45;
    KolejoveDily[2].Delka = 30;
    OknaVlaku.Alokuj(1);
    OknaVlaku[1].Jmeno = "A5";
    OknaVlaku[1].Sousede[1] = 4002;
  }

  // Run n made from a timetable line (its compact form, as the release
  // keeps it).
  static TVlak& Beh(long n, const std::string& radek) {
    VynulujVlak(n);
    Vlaky[n].RadekVlaku = ZhustiRadekGVD(radek);
    return Vlaky[n];
  }
};

}  // namespace infotest
