// The numbered sounds: played by file name from the program folder, silent
// when switched off or when the file is missing.
#include "core/zvuky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "core/stav.h"
#include "platform/app.h"

namespace {

class Zvuky : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    for (int n = 1; n <= 8; ++n)
      if (n != 7) adresar_.Zapis("zv" + std::to_string(n) + ".wav", "RIFF");
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override {
    VynulujStavJadra();
    plat::app::PlayedSounds().clear();
  }
  DocasnyAdresar adresar_;
};

TEST_F(Zvuky, HrajePodleCislaJenSeZapnutymZvukem) {
  PrehrajZvuk(3);
  EXPECT_TRUE(plat::app::PlayedSounds().empty());

  Nastaveni[NastZvuk] = 1;
  PrehrajZvuk(3);
  PrehrajZvuk(2);  // the second one cuts the first: both reach the player in order
  EXPECT_EQ(plat::app::PlayedSounds(), (std::vector<std::string>{"zv3.wav", "zv2.wav"}));
}

TEST_F(Zvuky, ChybejiciSouborUmlciJenSvujZvuk) {
  Nastaveni[NastZvuk] = 1;
  PrehrajZvuk(7);
  PrehrajZvuk(9);
  PrehrajZvuk(8);
  EXPECT_EQ(plat::app::PlayedSounds(), (std::vector<std::string>{"zv8.wav"}));
}

}  // namespace
