// An edition's main form run in the test's own process on the null backend,
// as a scripted run has it: the program folder laid out from the sample
// area, the form up to its settings panel past the data check, and the
// Start button pressed, from the panel or from the newest saved slot.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/stav.h"
#include "edition/profil.h"
#include "lifecycle/obsluha.h"
#include "panel/kresleni.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/rozlozeni_programu.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace behedice {

// The program folder as the build lays it out: the edition's sample area
// and the build's sounds.
inline void RozlozSlozku(const ProfilSestaveni& p, const std::filesystem::path& slozka) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / p.program))
    fs::copy_file(e.path(), slozka / e.path().filename(), fs::copy_options::overwrite_existing);
  for (int n = 1; n <= 8; ++n) {
    const std::string zvuk = "zv" + std::to_string(n) + ".wav";
    fs::copy_file(rozlozeni::Rozlozeni(p.program) / zvuk, slozka / zvuk,
                  fs::copy_options::overwrite_existing);
  }
}

class BehEdice {
 protected:
  // Every state back to its start, the build's profile, a fresh backend.
  static void Priprav(const ProfilSestaveni& p) {
    telvotest::VynulujVse();
    NastavProfil(p);
    plat::app::InitForTests();
    PripravPaletu();
  }
  // Program `p` with the seed `seed` and the wall clock at `start`
  // ("YYYY-MM-DD hh:mm:ss"), its folder as the build lays it out copied
  // into `slozka`, every state back to its start. Ukonci gives the clock
  // and the seed up.
  static void PripravProgram(const ProfilSestaveni& p, const char* start, const std::filesystem::path& slozka,
                             const char* seed = "7") {
    ::setenv("SIM_SEED", seed, 1);
    ::setenv("SIM_START", start, 1);
    std::string jmeno = p.program;
    for (char& c : jmeno) c = char(std::tolower(static_cast<unsigned char>(c)));
    rozlozeni::Rozloz(jmeno, slozka);
    Priprav(p);
  }
  // telvo9 on its sample area as its scripted runs have it: the seed 38, the
  // wall clock at `hodina` o'clock of a Tuesday, the program folder laid out
  // in `slozka`, every state back to its start. Ukonci gives the clock and
  // the seed up.
  static void PripravTelvo9(int hodina, const std::filesystem::path& slozka) {
    ::setenv("SIM_SEED", "38", 1);
    char start[32];
    std::snprintf(start, sizeof start, "2026-03-10 %02d:00:00", hodina);
    ::setenv("SIM_START", start, 1);
    RozlozSlozku(kProfilTelvo9, slozka);
    Priprav(kProfilTelvo9);
  }
  void Zrus() {
    Telvo = nullptr;
    forma_.reset();
  }
  // The end of a test: the form gone, every state and the backend back to
  // their start, the wall clock and the seed of the run given up.
  void Ukonci() {
    Zrus();
    telvotest::VynulujVse();
    ::unsetenv("SIM_SEED");
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
  }
  // The program up to its settings panel, past the data check.
  void Spust() {
    forma_ = std::make_unique<TTelvo>();
    Telvo = forma_.get();
    PripojObsluhuBehu(*Telvo);
    Telvo->Show();
    plat::drive::Wait(0);
    plat::drive::Wait(20000);
    ASSERT_EQ(CekaNaStart, 1);
  }
  // No random entry delay, then Start. The panel hands its maximum delay to
  // the run; the value is set here as well so that the day's list does not
  // depend on when the hand-over is made.
  static void Start() {
    Telvo->SpinEdit8.SetValue(0);
    MaxZpozdeniVstupu = 0;
    StiskniStart();
  }
  // Start from the newest saved slot, which the panel offers as `polozka`.
  static void StartZNejnovejsihoSlotu(const std::string& polozka) {
    Telvo->CheckBox9.SetChecked(true);
    Telvo->CheckBox9Click();
    EXPECT_EQ(Telvo->ComboBox1.Items()[0], polozka);
    Telvo->ComboBox1.SetItemIndex(0);
    StiskniStart();
  }
  static void StiskniStart() {
    Klikni(Telvo->Button1);
    ASSERT_EQ(CekaNaStart, 0);
  }
  // A click on the middle of a control, taken at once.
  static void Klikni(const plat::Control& c) {
    const plat::Rect r = c.WindowRect();
    plat::drive::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    plat::drive::Wait(0);
  }

  std::unique_ptr<TTelvo> forma_;
};

}  // namespace behedice
