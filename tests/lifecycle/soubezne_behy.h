// Runs of the built programs by a script, several at once, each in a copy of
// its program folder: the exit status and standard error of each.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/rozlozeni_programu.h"

namespace soubeznebehy {

namespace fs = std::filesystem;

struct Beh {
  int status = -1;
  std::string chyby;  // standard error
};

// One run: the program (its folder under run/ and its name), the folder it
// runs in and its script's lines.
struct Spusteni {
  std::string slozkaProgramu, exe;
  fs::path slozka;
  std::vector<std::string> skript;
};

// The program folder as the build lays it out, and the slots' folder in it.
inline void Rozloz(const std::string& slozkaProgramu, const fs::path& slozka, const std::string& zaznamy) {
  rozlozeni::Rozloz(slozkaProgramu, slozka);
  fs::create_directories(slozka / zaznamy);
}

// Starts every run at once, each headless with a fixed seed and start time;
// `omezeni` goes before the program on its command line (a `timeout`, so
// that a run that would wait for ever ends with status 124).
inline std::vector<Beh> SpustVsechny(const std::vector<Spusteni>& behy, const std::string& omezeni = "") {
  std::vector<FILE*> roury;
  for (const Spusteni& b : behy) {
    const fs::path skript = b.slozka.string() + ".skript";
    {
      std::ofstream s(skript);
      for (const std::string& r : b.skript) s << r << "\n";
    }
    const std::string prikaz = "cd '" + b.slozka.string() +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SEED=7 SIM_SCRIPT='" +
                               skript.string() + "' SIM_START='2026-12-14 08:00:00' " + omezeni + " '" +
                               rozlozeni::Program(b.slozkaProgramu, b.exe).string() +
                               "' 2>&1 >/dev/null";
    roury.push_back(::popen(prikaz.c_str(), "r"));
  }
  std::vector<Beh> vysledky(behy.size());
  for (size_t i = 0; i < roury.size(); ++i) {
    if (!roury[i]) continue;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, roury[i])) vysledky[i].chyby.append(buf, n);
    const int raw = ::pclose(roury[i]);
    vysledky[i].status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return vysledky;
}

}  // namespace soubeznebehy
