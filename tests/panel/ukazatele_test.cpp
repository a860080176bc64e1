// The counters and indicators at the left of the header: the score with its
// share of the maximum (no overflow for a huge score), the simulated
// minutes, the speed bars, the level dashes and their marks.
#include "panel/ukazatele.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../profil_vtestu.h"
#include "movement/stav.h"
#include "panel_fixture.h"
#include "platno_pomoc.h"

namespace {

class Ukazatele : public PanelTest {};

// The score block as it should read: the score, the share and the minutes
// at their rows.
void KresliOcekavaneSkore(const std::string& skore, const std::string& podil, const std::string& minuty) {
  Text(1, 29, 2, skore, "spec8");
  Text(1, 38, 8, podil, "spec8");
  Text(1, 47, 3, minuty, "spec8");
}

TEST_F(Ukazatele, SkoreAPodilZMaxima) {
  struct Pripad {
    int32_t skore, maximum;
    const char* podil;
  } pripady[] = {
      {0, 0, "0,00%"},
      {7, 0, "0,00%"},               // no maximum yet
      {5, 10000, "0,05%"},
      {8750, 10000, "87,50%"},
      {300, 300, "100,00%"},
      {1999, 3000, "66,63%"},         // truncated, not rounded
      {2000000000, 2100000000, "95,23%"},  // beyond 32 bits once multiplied
      {2147483647, 1, "214748364700,00%"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::to_string(p.skore) + " of " + std::to_string(p.maximum));
    Skore = p.skore;
    SkoreMax = p.maximum;
    Pozadi(13);
    KresliSkore();
    const std::string skore = std::to_string(p.skore);
    const std::string podil = p.podil;
    EXPECT_TRUE(panel_test::JakoKresba(0, 30, 61, 60, [&] { KresliOcekavaneSkore(skore, podil, "0"); }));
  }
}

TEST_F(Ukazatele, MinutySVysokymBajtemNastaveni) {
  // The editions keep no high part of the minutes: byte 29 is not read.
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    SCOPED_TRACE(p->program);
    ProfilVTestu profil(*p);
    Nastaveni[NastMinutyVysoko] = 2;
    UplynuleMinuty = 7;
    KresliSkore();
    const std::string minuty = p->edice ? "7" : "131079";
    EXPECT_TRUE(panel_test::JakoKresba(0, 30, 61, 60, [&] { KresliOcekavaneSkore("0", "0,00%", minuty); }));
  }
}

TEST_F(Ukazatele, RychlostTriPruhy) {
  const std::map<char, int> legenda = {{'.', 0}, {'o', 6}, {'d', 7}};
  struct Pripad {
    uint8_t rychlost;
    const char* radek;
  } pripady[] = {
      {0, "........ddddddddddddddd.ddddddddddddddd.ddddddddddddddd.."},
      {1, "........ooooooooooooooo.ddddddddddddddd.ddddddddddddddd.."},
      {2, "........ooooooooooooooo.ooooooooooooooo.ddddddddddddddd.."},
      {3, "........ooooooooooooooo.ooooooooooooooo.ooooooooooooooo.."},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(int(p.rychlost));
    PaintBox1().Fill(0);
    Nastaveni[NastRychlost] = p.rychlost;
    KresliUkazatelRychlosti();
    EXPECT_TRUE(Obrazek(1, 16, {std::string(57, '.'), p.radek, p.radek, p.radek, std::string(57, '.')}, legenda));
  }
}

// The dashes: i-th at x 6i + 3, green up to the setting, dim above it.
TEST_F(Ukazatele, UrovenOsmCarek) {
  for (uint8_t uroven : {0, 3, 8}) {
    SCOPED_TRACE(int(uroven));
    PaintBox1().Fill(0);
    Nastaveni[NastCetnostMimoradnych] = uroven;
    KresliUkazatelUrovne();
    for (int i = 1; i <= 8; ++i) {
      int zelene = 0, tlumene = 0, jine = 0;
      for (int y = 20; y <= 34; ++y)
        for (int x = 6 * i + 3; x < 6 * i + 9; ++x) {
          const uint8_t b = BarvaBodu(x, y);
          zelene += b == 2;
          tlumene += b == 7;
          jine += b != 0 && b != 2 && b != 7;
        }
      EXPECT_EQ(jine, 0);
      if (i <= uroven) {
        EXPECT_GT(zelene, 0) << "dash " << i;
        EXPECT_EQ(tlumene, 0) << "dash " << i;
      } else {
        EXPECT_EQ(zelene, 0) << "dash " << i;
        EXPECT_GT(tlumene, 0) << "dash " << i;
      }
    }
  }
}

TEST_F(Ukazatele, ZavorkyMinusAPlus) {
  KresliZavorky();
  EXPECT_TRUE(Obrazek(0, 23, {
                                  ".......",
                                  ".......",
                                  ".#####.",
                                  ".......",
                                  ".......",
                              }));
  EXPECT_TRUE(Obrazek(57, 22, {
                                   ".......",
                                   "...#...",
                                   "...#...",
                                   ".#####.",
                                   "...#...",
                                   "...#...",
                                   ".......",
                               }));
  // The braces above them: grey ink in their cells.
  auto sedych = [](int x1, int y1) {
    int n = 0;
    for (int y = y1; y < y1 + 10; ++y)
      for (int x = x1; x < x1 + 6; ++x) n += BarvaBodu(x, y) == 8;
    return n;
  };
  EXPECT_GT(sedych(1, 15), 0);
  EXPECT_GT(sedych(58, 14), 0);
}

}  // namespace
