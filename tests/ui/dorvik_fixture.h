// The real program, run headless from a script in a copy of its program
// folder as the build lays it out, with the sample area "00" remembered
// from the last run.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/app_fixture.h"
#include "tests/ui/telvo_fixture.h"

namespace dorvikbeh {

namespace fs = std::filesystem;

class DorvikBeh : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = fs::temp_directory_path() / ("dorvik_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(slozka_);
    fs::copy(fs::path(SIM_BINARY_DIR) / "run" / "dorvik", slozka_, fs::copy_options::recursive);
    fs::create_directories(slozka_ / "DATA__00");
    // What earlier runs in the build's folder may have left.
    for (const char* soubor : {"denik.txt", "Nast00.txt"}) fs::remove(slozka_ / "DATA__00" / soubor);
    fs::remove_all(slozka_ / "DATA_NJR" / "VYSTUPY");
    std::ofstream(slozka_ / "moblast.txt") << "00\r\n";
  }
  void TearDown() override { fs::remove_all(slozka_); }

  // Runs the program with the script from the wall-clock time `start`; what
  // it writes on stderr (the message boxes of the null backend) goes to
  // stderr.txt in its folder. Returns the exit status.
  int Spust(const std::string& skript, const std::string& start = "2026-03-02 10:00:00") {
    std::ofstream(slozka_ / "skript.txt") << skript;
    const std::string prikaz = "cd '" + slozka_.string() +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SCRIPT=skript.txt "
                               "SIM_START='" + start + "' '" +
                               (fs::path(SIM_BINARY_DIR) / "run" / "dorvik" / "Dorvik").string() +
                               "' >/dev/null 2>stderr.txt";
    const int raw = std::system(prikaz.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string Denik() const { return telvotest::Obsah((slozka_ / "DATA__00" / "denik.txt").string()); }
  std::string Chyby() const { return telvotest::Obsah((slozka_ / "stderr.txt").string()); }
  // A shot the script took.
  apptest::Bmp24 Snimek(const char* jmeno) const {
    apptest::Bmp24 b;
    EXPECT_TRUE(b.Load((slozka_ / jmeno).string())) << jmeno;
    return b;
  }
  // The colour that a shot shows at (x, y); none when the shot is missing
  // or the point lies outside it.
  static plat::Rgb BarvaSnimku(const apptest::Bmp24& b, int x, int y) {
    return b.bytes.size() >= 54 && x < b.Width() && y < b.Height() ? b.Pixel(x, y) : plat::Rgb{};
  }

  fs::path slozka_;
};

}  // namespace dorvikbeh
