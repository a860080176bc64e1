// The sample area "00" for the tests of the operator input: its topology
// on a clean 800 panel with the message log from x 400, the clock at the
// start of a run, and the presses and reads the tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../interlocking/oblast00_pomoc.h"
#include "../panel/platno_pomoc.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"

class Vstup00 : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
  }

  // A press at the anchor of main signal i, shunting signal j, or x pixels
  // into track piece k.
  static void KlikNaHlavni(long i, int tlacitko = 1) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
    ZpracujVolbuCesty(tlacitko, n.X + (posun ? 2 : -2), n.Y + 1);
  }
  static void KlikNaSeradovaci(long j, int tlacitko = 4) {
    ZpracujVolbuCesty(tlacitko, SeradovaciNavestidla[j].X, SeradovaciNavestidla[j].Y);
  }
  static void KlikNaDil(long k, int dx = 10) { ZpracujVolbuCesty(1, KolejoveDily[k].X + dx, KolejoveDily[k].Y); }

  // Whether the message log shows exactly these lines (an empty list: the
  // log was never written).
  static ::testing::AssertionResult LogUkazuje(std::initializer_list<const char*> zpravy) {
    const uint16_t pocet = PocetZprav;
    if (zpravy.size() == 0)
      return panel_test::JeCerne(400, 566, 799, 599) ? ::testing::AssertionSuccess()
                                                       : ::testing::AssertionFailure() << "the log was written";
    const auto vysledek = panel_test::JakoKresba(400, 566, 799, 599, [&] {
      PocetZprav = 0;
      for (const char* z : zpravy) ZapisZpravu(z);
    });
    PocetZprav = pocet;
    return vysledek;
  }
};
