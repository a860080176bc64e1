// The null application started as a program is started, with a first
// argument (an empty one is none), in a folder of the test: its script only
// waits, so that nothing ends by itself. The caller unsets SIM_SCRIPT and
// starts the application for tests again when done.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app.h"
#include "tests/docasny_adresar.h"

inline void SpustSArgumentem(const DocasnyAdresar& adresar, std::string program, std::string argument) {
  adresar.Zapis("skript.txt", "wait 100000000\n");
  ::setenv("SIM_SCRIPT", (adresar.Cesta() / "skript.txt").c_str(), 1);
  char* argv[] = {program.data(), argument.data()};
  int status = 0;
  ASSERT_TRUE(plat::app::Init(argument.empty() ? 1 : 2, argv, &status));
}
