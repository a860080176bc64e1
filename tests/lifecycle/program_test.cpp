// The main block shared by the four programs, run in this process.
#include "lifecycle/program.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../docasny_adresar.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/stav.h"

namespace {

// The palette goes through its preparation when the program starts: every
// entry is split into its colour bytes and joined again, so a value with
// anything above its three colour bytes comes out as that colour.
TEST(Program, PripraviPaletuPriStartu) {
  DocasnyAdresar adresar;  // a program folder without any area
  adresar.Zapis("skript.txt", "close\n");
  ::setenv("SIM_SCRIPT", "skript.txt", 1);
  VynulujStavJadra();
  VynulujStavPanelu();
  Paleta[5] = VychoziPaleta()[5] | 0xAB000000u;
  char nazev[] = "Dorvik";
  char* argv[] = {nazev};
  SpustAplikaci(1, argv, kProfilDorvik);
  EXPECT_EQ(Paleta[5], VychoziPaleta()[5]);
  ::unsetenv("SIM_SCRIPT");
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavRozhrani();
  plat::app::InitForTests();
}

}  // namespace
