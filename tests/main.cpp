// Every test runs headless on the null backend, with the fonts loaded.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/font.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  plat::app::InitForTests();
  plat::LoadFonts();
  return RUN_ALL_TESTS();
}
