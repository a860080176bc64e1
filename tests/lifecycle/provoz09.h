// Traffic on telvo9's sample area "09", headless, under telvo9's build: the
// area read from its folder as the program reads it, its timetable, and the
// signalman of provoz00.h granting every consent the neighbours ask for
// while the line behind the box is empty, and working the area's single
// lines both ways.
#pragma once

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "tests/lifecycle/provoz00.h"

namespace provoz09 {

// telvo9's sample area as the program reads it from its folder.
inline bool NactiOblast09ZeSlozky() {
  KodOblasti = "09";
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  NastavPromenneOblasti("09");
  return NactiTopologii();
}

// The signalman of the area loaded now: every consent the neighbours ask
// for, the single lines worked both ways.
inline provoz00::Dispecer Dispecer() {
  provoz00::Dispecer d = provoz00::DispecerOblasti();
  d.kazdySouhlas = true;
  d.obousmerneTrate = true;
  return d;
}

// The run from 06:00 under telvo9's build on an empty area: trains come
// only by the timetable. The run schedule and the start situation are left
// out: their engines and waiting sets become trains only by the
// signalman's shunting and numbering, which this signalman does not do, so
// they would stand on Lesany's tracks all day. The caller gives the build
// back with `UkonciProvoz`.
inline provoz00::Dispecer PripravProvoz() {
  NastavProfil(kProfilTelvo9);
  provoz00::PripravProvozOblasti(NactiOblast09ZeSlozky);
  return Dispecer();
}

inline void UkonciProvoz() {
  provoz00::UkonciProvoz();
  NastavProfil(kProfilDorvik);
}

}  // namespace provoz09
