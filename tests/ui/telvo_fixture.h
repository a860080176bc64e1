// The main form in a program folder of its own, on the null backend: the
// state of every folder put back, the form created, attached to the main
// window and given the handlers of the run as the main block does it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "../prazdny_start.h"
#include "../rozlozeni_programu.h"
#include "core/kontrola.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "gvdwindow/stav.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "lifecycle/obsluha.h"
#include "lifecycle/tik.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace telvotest {

inline void VynulujVse() {
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavRozhrani();
  VynulujStavJizdnihoRadu();
  VynulujStavPohybu();
  VynulujStavZabezpeceni();
  VynulujStavOknaGVD();
  SimulacniCas = 0;
  NastavProfil(kProfilDorvik);
}

// The whole text of a file ("" when it cannot be read).
inline std::string Obsah(const std::string& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class TelvoTest : public ::testing::Test {
 protected:
  // The program folder holds the sample area "00" as the build lays it out,
  // with the data check's sums (sysvars.txt, once the build has them), but
  // in the basic layout: its wide layout file is left out. The area is
  // remembered from the last run unless a test says otherwise.
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path program = rozlozeni::Rozlozeni("dorvik");
    std::error_code chyba;
    fs::copy(program / "DATA__00", adresar_.Cesta() / "DATA__00", fs::copy_options::recursive, chyba);
    fs::copy_file(program / "sysvars.txt", adresar_.Cesta() / "sysvars.txt", chyba);
    fs::remove(adresar_.Cesta() / "DATA__00" / "SO960_00.DAT", chyba);
    adresar_.Zapis("DATA__00/.keep", "");
    adresar_.Zapis("moblast.txt", "00\r\n");
    VynulujVse();
  }
  void TearDown() override {
    Zrus();
    VynulujVse();
    plat::app::InitForTests();
  }

  // The area starts empty (an empty start-hour situation in its folder).
  void PrazdnyStart() { ZapisPrazdnyStart(adresar_.Cesta() / "DATA__00"); }
  // Opens the null backend (with a script when lines are given) and creates
  // the form; nothing is shown yet.
  void Vytvor(std::vector<std::string> skript = {}) {
    if (skript.empty())
      plat::app::InitForTests();
    else
      plat::drive::StartScript(std::move(skript));
    forma_ = std::make_unique<TTelvo>();
    Telvo = forma_.get();
    PripojObsluhuBehu(*Telvo);
  }
  // Shows the form: its activation runs the start-up, area choice included.
  void Spust() {
    Vytvor();
    Telvo->Show();
    plat::drive::Wait(0);
  }
  // Runs a scripted program to its end as the main block does; the status.
  int Prehraj(std::vector<std::string> skript) {
    Vytvor(std::move(skript));
    Telvo->Show();
    const int status = plat::app::Run();
    Telvo->FormDestroy();
    return status;
  }
  void Zrus() {
    Telvo = nullptr;
    forma_.reset();
  }

  // Centre of a control in window coordinates, for script lines.
  static std::string Stred(const plat::Control& c) {
    const plat::Rect r = c.WindowRect();
    return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
  }
  // Centre of a control of the area panel where that panel is shown.
  std::string StredNaPaneluOblasti(const plat::Control& c) {
    Telvo->Panel4.SetLeft((800 - Telvo->Panel4.Width()) / 2);
    Telvo->Panel4.SetTop(80);
    return Stred(c);
  }
  void Klikni(const plat::Control& c) {
    const plat::Rect r = c.WindowRect();
    plat::drive::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  std::string Denik() const { return Obsah((adresar_.Cesta() / "DATA__00" / "denik.txt").string()); }

  DocasnyAdresar adresar_;
  std::unique_ptr<TTelvo> forma_;
};

// A run of the program in its folder as a scripted run has it: the build's
// sounds beside it, the generator's seed fixed; a test sets the wall
// clock's start (SIM_START) before it starts the program.
class TelvoBehTest : public TelvoTest {
 protected:
  explicit TelvoBehTest(const char* seed) : seed_(seed) {}
  void SetUp() override {
    namespace fs = std::filesystem;
    ::setenv("SIM_SEED", seed_, 1);
    TelvoTest::SetUp();
    const fs::path program = rozlozeni::Rozlozeni("dorvik");
    for (int n = 1; n <= 8; ++n) {
      const std::string zvuk = "zv" + std::to_string(n) + ".wav";
      fs::copy_file(program / zvuk, adresar_.Cesta() / zvuk, fs::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    TelvoTest::TearDown();
    ::unsetenv("SIM_SEED");
    ::unsetenv("SIM_START");
  }

 private:
  const char* seed_;
};

}  // namespace telvotest
