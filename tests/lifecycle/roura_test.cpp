// A pipe (a fifo) in the place of a file that a program reads and did not
// make: the real programs run by a script in a copy of their folder, each
// refuses the pipe as a file that cannot be read and goes on or ends with
// its message, never waiting for a writer. Every run is bounded by
// `timeout`, so a program that waited ends with its status 124.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/lifecycle/soubezne_behy.h"
#include "tests/profil_vtestu.h"
#include "tests/ui/panel_nastaveni_mista.h"
#include "timetable/situace.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* slozka;
  const char* exe;
  const ProfilSestaveni* profil;
  const char* zaznamy;  // the slots' folder
};

const Program kDorvik = {"dorvik", "Dorvik", &kProfilDorvik, "DATA__00/ZAZN_00/"};
const Program kTelvo9 = {"telvo9", "telvo9", &kProfilTelvo9, "ZAZN/"};
const Program kTelvo3U = {"telvo3u", "telvo3u", &kProfilTelvo3U, "ZAZN/"};
const Program kTelvo3N = {"telvo3n", "telvo3n", &kProfilTelvo3N, "ZAZN/"};

// What the script does once the settings panel is up.
enum class Skript {
  Cekat,         // nothing: the area countdown and the data check run out
  Start,         // "Start", then a run past two autosaves
  NahratAStart,  // "Nahrát stav ze záznamu", then "Start"
};

struct Pripad {
  const char* nazev;
  const Program* program;
  std::vector<std::string> roury;  // in the program folder
  Skript skript;
  int status;
  const char* chyba;  // a line that standard error holds; "" none at all
  int nahrazeno;      // at least so many pipes are plain files at the end
};

// A slot's name under the program's build profile.
std::string Slot(const Program& p, char slot) {
  ProfilVTestu profil(*p.profil);
  const std::string kod = p.profil->kodOblasti[0] != '\0' ? p.profil->kodOblasti : "00";
  return std::string(p.zaznamy) + "ZAZ_" + kod + slot + "." + PripponaZaznamu();
}

// The universal program's autosaves, every one.
std::vector<std::string> Autosavy() {
  ProfilVTestu profil(kProfilDorvik);
  std::vector<std::string> soubory;
  for (char c = '0'; c <= '9'; ++c)
    soubory.push_back(std::string(kDorvik.zaznamy) + "00/ZAZ_00_" + c + "." + PripponaZaznamu());
  return soubory;
}

std::string Bod(panelnastaveni::Bod b) { return std::to_string(b.x) + " " + std::to_string(b.y); }

// The script's lines, clicking the settings panel where the program shows it.
std::vector<std::string> Radky(const Program& p, Skript s) {
  panelnastaveni::Mista m;
  {
    ProfilVTestu profil(*p.profil);
    m = panelnastaveni::NactiMista();
  }
  switch (s) {
    case Skript::Cekat: return {"wait 30000", "close"};
    case Skript::Start: return {"wait 20000", "click " + Bod(m.start), "wait 45000", "close"};
    case Skript::NahratAStart:
      return {"wait 20000", "click " + Bod(m.nahrat), "wait 300", "click " + Bod(m.start), "wait 3000", "close"};
  }
  return {};
}

// The program folder as the build lays it out, the slots' folder there; the
// universal program's in the basic layout, with its area remembered, the
// fastest clock and the autosaves' folder.
void Rozloz(const Program& p, const fs::path& slozka) {
  soubeznebehy::Rozloz(p.slozka, p.exe, slozka, p.zaznamy);
  if (p.profil == &kProfilDorvik) {
    fs::remove(slozka / "DATA__00" / "SO960_00.DAT");
    std::ofstream(slozka / "DATA__00" / "Nast00.txt", std::ios::binary) << "ry=3\r\n";
    std::ofstream(slozka / "moblast.txt", std::ios::binary) << "00\r\n";
    fs::create_directories(slozka / p.zaznamy / "00");
  }
}

TEST(RouraMistoSouboru, ProgramNecekaAJdeDalNeboKonciSeSvouZpravou) {
  const std::vector<Pripad> pripady = {
      // The newest saved slot, in every program: the run starts anew.
      {"slot Dorvik", &kDorvik, {Slot(kDorvik, 'A')}, Skript::NahratAStart, 0, "", 0},
      {"slot telvo9", &kTelvo9, {Slot(kTelvo9, 'A')}, Skript::NahratAStart, 0, "", 0},
      {"slot telvo3u", &kTelvo3U, {Slot(kTelvo3U, 'A')}, Skript::NahratAStart, 0, "", 0},
      {"slot telvo3n", &kTelvo3N, {Slot(kTelvo3N, 'A')}, Skript::NahratAStart, 0, "", 0},
      // The remembered area: none, and the countdown ends the program.
      {"moblast", &kDorvik, {"moblast.txt"}, Skript::Cekat, 1,
       "Dorvik: no area chosen and moblast.txt cannot be read (not a plain file); the program ends\n", 0},
      // The settings: their defaults, and their save at the start puts a
      // file in the pipe's place.
      {"settings Dorvik", &kDorvik, {"DATA__00/Nast00.txt"}, Skript::Start, 0, "", 1},
      {"settings telvo9", &kTelvo9, {"Nast09.txt"}, Skript::Start, 0, "", 1},
      // Every autosave: each save puts a file in a pipe's place.
      {"autosave", &kDorvik, Autosavy(), Skript::Start, 0, "", 2},
      // Data files: one the data check covers ends the program; others are
      // missing to their readers.
      {"topology", &kDorvik, {"DATA__00/TOPO00.DAT"}, Skript::Cekat, 1,
       "Dorvik: data check failed: DATA__00/TOPO00.DAT cannot be read (not a plain file); the program cannot start\n",
       0},
      {"graph ini", &kDorvik, {"DATA_NJR/dvkgvd.ini"}, Skript::Start, 0, "", 0},
      {"sums", &kDorvik, {"sysvars.txt"}, Skript::Cekat, 1,
       "Dorvik: data check failed: sysvars.txt cannot be read (not a plain file); the program cannot start\n", 0},
      {"automatic signals", &kTelvo9, {"AS_09.txt"}, Skript::Start, 0, "", 0},
      {"start situations", &kTelvo3N, {"stsitu3N.txt"}, Skript::Start, 0, "", 0},
  };
  const fs::path koren = fs::temp_directory_path() / ("roura_" + std::to_string(::getpid()));
  fs::remove_all(koren);
  std::vector<fs::path> slozky;
  for (size_t i = 0; i < pripady.size(); ++i) {
    slozky.push_back(koren / std::to_string(i));
    Rozloz(*pripady[i].program, slozky.back());
    for (const std::string& r : pripady[i].roury) {
      fs::remove(slozky.back() / r);
      ASSERT_EQ(::mkfifo((slozky.back() / r).c_str(), 0644), 0) << pripady[i].nazev << " " << r;
    }
  }
  // Every case at once, each at most a minute long.
  std::vector<soubeznebehy::Spusteni> spusteni;
  for (size_t i = 0; i < pripady.size(); ++i) {
    const Program& p = *pripady[i].program;
    spusteni.push_back({p.slozka, p.exe, slozky[i], Radky(p, pripady[i].skript)});
  }
  const std::vector<soubeznebehy::Beh> behy = soubeznebehy::SpustVsechny(spusteni, "timeout 60");
  for (size_t i = 0; i < pripady.size(); ++i) {
    const Pripad& p = pripady[i];
    SCOPED_TRACE(p.nazev);
    EXPECT_EQ(behy[i].status, p.status) << behy[i].chyby;
    if (*p.chyba == '\0') {
      EXPECT_EQ(behy[i].chyby, "");
    } else {
      EXPECT_NE(behy[i].chyby.find(p.chyba), std::string::npos) << behy[i].chyby;
    }
    // A whole-file save puts a plain file of its own in a pipe's place;
    // nothing else touches the pipes.
    int nahrazeno = 0;
    for (const std::string& r : p.roury) nahrazeno += fs::is_regular_file(fs::symlink_status(slozky[i] / r));
    EXPECT_GE(nahrazeno, p.nahrazeno);
    EXPECT_EQ(nahrazeno > 0, p.nahrazeno > 0);
  }
  fs::remove_all(koren);
}

}  // namespace
