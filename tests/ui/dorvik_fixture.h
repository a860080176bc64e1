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
#include <sstream>
#include <string>

#include "core/kody.h"
#include "core/sousede.h"
#include "interlocking/hledani.h"
#include "interlocking/stav.h"
#include "tests/obsah_souboru.h"
#include "tests/prazdny_start.h"
#include "tests/rozlozeni_programu.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/telvo_fixture.h"

namespace dorvikbeh {

namespace fs = std::filesystem;

// The last track piece of the route from main signal `start` toward main
// signal `cil` before the line (the area loaded): clicking it asks for the
// route onto the line. 0 when there is no such route.
inline long DilPredTrati(uint16_t start, uint16_t cil) {
  if (!HledejCestu(start, NajdiSouseda2(cil), 1, 0)) return 0;
  const std::string cesta = KandidatniCesty[1].str();
  for (long g = long(cesta.size() / 4); g >= 1; --g) {
    const uint16_t kod = KodSkupiny(cesta, g);
    if (DruhKodu(kod) == 4) return IndexKodu(kod);
  }
  return 0;
}

class DorvikBeh : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = fs::temp_directory_path() / ("dorvik_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(slozka_);
    rozlozeni::Rozloz("dorvik", slozka_);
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
                               rozlozeni::Program("dorvik", "Dorvik").string() +
                               "' >/dev/null 2>stderr.txt";
    const int raw = std::system(prikaz.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // The area starts empty (an empty start-hour situation in its working
  // copy), for the tests that follow their own trains through it.
  void PrazdnyStart() { ZapisPrazdnyStart(slozka_ / "DATA__00"); }
  // The consent boxes taken out of the program's topology: the timetable
  // then puts a train straight onto its line.
  void BezSouhlasu() {
    const fs::path topo = slozka_ / "DATA__00" / "TOPO00.DAT";
    std::stringstream obsah(ObsahSouboru(topo));
    std::string radek, bez;
    bool souhlasy = false;
    while (std::getline(obsah, radek)) {
      const bool poznamka = radek.rfind(";", 0) == 0;
      if (poznamka) souhlasy = radek.rfind("; Souhlas", 0) == 0;
      if (souhlasy && !poznamka) continue;
      bez += radek + "\n";
    }
    std::ofstream(topo, std::ios::binary) << bez;
  }
  // The data check's sums made anew for the area's files as they now are.
  void NoveSoucty() {
    const std::string soucty = "'" + (fs::path(SIM_BINARY_DIR) / "sysvars").string() + "' '" + slozka_.string() +
                               "' 00 >/dev/null";
    ASSERT_EQ(std::system(soucty.c_str()), 0);
  }
  // The program folder for a run on the basic layout, in which the area
  // records' places are the panel's: the wide layout's file taken out and
  // the data check's sums made anew for the area's files as they then are
  // (so after every other change to them), with the settings at the speed
  // (ZapisNastaveni).
  void ZakladniRozlozeni(int rychlost = 1) {
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
    ZapisNastaveni(rychlost);
  }
  // The settings file: the speed, no extra trains, no entry delays, sounds
  // off; level crossings worked by the user and economical crossings as
  // asked (off unless said).
  void ZapisNastaveni(int rychlost, int prejezdy = 0, int hospodarne = 0) {
    std::ofstream(slozka_ / "DATA__00" / "Nast00.txt", std::ios::binary)
        << "ry=" << rychlost << "\r\nfr=0\r\nzv=0\r\ndi=1\r\npv=0\r\nvh=1\r\npr=" << prejezdy
        << "\r\npj=0\r\nnp=5\r\nhp=" << hospodarne << "\r\nzp=0\r\n";
  }
  std::string Denik() const { return ObsahSouboru(slozka_ / "DATA__00" / "denik.txt"); }
  std::string Chyby() const { return ObsahSouboru(slozka_ / "stderr.txt"); }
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
