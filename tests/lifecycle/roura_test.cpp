// A pipe (a fifo), or a file far larger than any of its kind, in the place
// of a file that a program reads and did not make: the real programs run by
// a script in a copy of their folder, each refuses it as a file that cannot
// be read and goes on or ends with its message, never waiting for a writer
// nor reading 100 GB. Every run is bounded by `timeout`, so a program that
// waited ends with its status 124, and one that ran out of memory aborts.
// The saved
// slots besides: a pipe or a device is no slot to continue from, and a slot
// that cannot be read once chosen is said, and the run starts anew.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/velikosti.h"
#include "tests/lifecycle/snimek_okna.h"
#include "tests/lifecycle/soubezne_behy.h"
#include "tests/necitelny_soubor.h"
#include "tests/obsah_souboru.h"
#include "tests/platform/app_fixture.h"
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
  Cekat,               // nothing: the area countdown and the data check run out
  Start,               // "Start", then a run past two autosaves
  NahratAStart,        // "Nahrát stav ze záznamu", then "Start"
  StartDlouho,         // "Start", then a run past two simulated minutes
  NahratAStartSnimek,  // "Nahrát stav ze záznamu", "Start", and a shot zprava.bmp of the run
};

struct Pripad {
  const char* nazev;
  const Program* program;
  std::vector<std::string> roury;  // in the program folder
  Skript skript;
  int status;
  const char* chyba;  // a line that standard error holds; "" none at all
  int nahrazeno;      // at least so many pipes are plain files at the end
  // What stands in the files' places: a pipe, or a file far larger than any
  // of its kind, which no reader may read whole.
  necitelny::Druh druh = necitelny::Druh::Roura;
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
    case Skript::StartDlouho: return {"wait 20000", "click " + Bod(m.start), "wait 130000", "close"};
    case Skript::NahratAStartSnimek:
      return {"wait 20000", "click " + Bod(m.nahrat), "wait 300", "click " + Bod(m.start), "wait 1000",
              "shot zprava.bmp", "wait 2000", "close"};
  }
  return {};
}

// The program folder as the build lays it out, the slots' folder there; the
// universal program's in the basic layout, with its area remembered, the
// fastest clock and the autosaves' folder.
void Rozloz(const Program& p, const fs::path& slozka) {
  soubeznebehy::Rozloz(p.slozka, slozka, p.zaznamy);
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
      // A sparse file of 100 GB is refused by every reader as it is opened,
      // as the pipe is; the settings' save replaces it.
      {"settings Dorvik 100 GB", &kDorvik, {"DATA__00/Nast00.txt"}, Skript::Start, 0, "", 1, necitelny::Druh::Obri},
      {"settings telvo9 100 GB", &kTelvo9, {"Nast09.txt"}, Skript::Start, 0, "", 1, necitelny::Druh::Obri},
      {"graph ini 100 GB", &kDorvik, {"DATA_NJR/dvkgvd.ini"}, Skript::Start, 0, "", 0, necitelny::Druh::Obri},
      {"dispatch schedule 100 GB", &kDorvik, {"DATA__00/HDKV00.TXT"}, Skript::Start, 0, "", 0,
       necitelny::Druh::Obri},
      {"automatic signals 100 GB", &kTelvo9, {"AS_09.txt"}, Skript::Start, 0, "", 0, necitelny::Druh::Obri},
      {"start situations 100 GB", &kTelvo3N, {"stsitu3N.txt"}, Skript::Start, 0, "", 0, necitelny::Druh::Obri},
  };
  const fs::path koren = fs::temp_directory_path() / ("roura_" + std::to_string(::getpid()));
  fs::remove_all(koren);
  std::vector<fs::path> slozky;
  for (size_t i = 0; i < pripady.size(); ++i) {
    slozky.push_back(koren / std::to_string(i));
    Rozloz(*pripady[i].program, slozky.back());
    for (const std::string& r : pripady[i].roury)
      ASSERT_TRUE(necitelny::Poloz(slozky.back() / r, pripady[i].druh)) << pripady[i].nazev << " " << r;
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
    // A whole-file save puts a plain file of its own in a pipe's place, or
    // in that of the file too large; nothing else touches them.
    int nahrazeno = 0;
    for (const std::string& r : p.roury) {
      const fs::path f = slozky[i] / r;
      nahrazeno += fs::is_regular_file(fs::symlink_status(f)) && fs::file_size(f) < (uintmax_t(1) << 30);
    }
    EXPECT_GE(nahrazeno, p.nahrazeno);
    EXPECT_EQ(nahrazeno > 0, p.nahrazeno > 0);
  }
  fs::remove_all(koren);
}

// A file as the program names it, with '\' between the names.
std::string Systemove(std::string cesta) {
  std::replace(cesta.begin(), cesta.end(), '/', '\\');
  return cesta;
}

// The diary of the run in the folder.
std::string Denik(const Program& p, const fs::path& slozka) {
  return ObsahSouboru(slozka / (p.profil == &kProfilDorvik ? "DATA__00/denik.txt" : "denik.txt"));
}

// The folder of the program's autosaves.
fs::path SlozkaAutosavu(const Program& p, const fs::path& slozka) {
  return slozka / p.zaznamy / (p.profil == &kProfilDorvik ? "00" : "");
}

// A pipe and a link to a device, both newer than the one good slot: the list
// offers neither, so "Nejnovější" continues from the good slot, in every
// program.
TEST(RouraMistoSouboru, NejnovejsiJeDobrySlotNeRouraAniZarizeni) {
  const std::vector<const Program*> programy = {&kDorvik, &kTelvo9, &kTelvo3U, &kTelvo3N};
  const fs::path koren = fs::temp_directory_path() / ("sloty_" + std::to_string(::getpid()));
  fs::remove_all(koren);
  std::vector<fs::path> slozky;
  std::vector<soubeznebehy::Spusteni> beh1, beh2;
  for (size_t i = 0; i < programy.size(); ++i) {
    slozky.push_back(koren / std::to_string(i));
    Rozloz(*programy[i], slozky.back());
    beh1.push_back({programy[i]->slozka, programy[i]->exe, slozky[i], Radky(*programy[i], Skript::StartDlouho)});
    beh2.push_back({programy[i]->slozka, programy[i]->exe, slozky[i], Radky(*programy[i], Skript::NahratAStart)});
  }
  // The first run leaves its autosaves; one becomes the good slot A, an hour
  // old.
  const std::vector<soubeznebehy::Beh> prvni = soubeznebehy::SpustVsechny(beh1, "timeout 120");
  for (size_t i = 0; i < programy.size(); ++i) {
    const Program& p = *programy[i];
    SCOPED_TRACE(p.exe);
    ASSERT_EQ(prvni[i].status, 0) << prvni[i].chyby;
    fs::path autosave;
    for (const auto& e : fs::directory_iterator(SlozkaAutosavu(p, slozky[i])))
      if (e.is_regular_file() && e.path().filename().string().find('_', 4) != std::string::npos) autosave = e.path();
    ASSERT_FALSE(autosave.empty()) << "no autosave";
    const fs::path a = slozky[i] / Slot(p, 'A');
    fs::copy_file(autosave, a);
    fs::last_write_time(a, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_EQ(::mkfifo((slozky[i] / Slot(p, 'B')).c_str(), 0644), 0);
    fs::create_symlink("/dev/null", slozky[i] / Slot(p, 'C'));
  }
  const std::vector<soubeznebehy::Beh> druhy = soubeznebehy::SpustVsechny(beh2, "timeout 60");
  for (size_t i = 0; i < programy.size(); ++i) {
    const Program& p = *programy[i];
    SCOPED_TRACE(p.exe);
    EXPECT_EQ(druhy[i].status, 0);
    EXPECT_EQ(druhy[i].chyby, "");
    const std::string denik = Denik(p, slozky[i]);
    EXPECT_NE(denik.find("SITUACE NACTENA ZE SOUBORU " + Systemove(Slot(p, 'A'))), std::string::npos) << denik;
  }
  fs::remove_all(koren);
}

// The newest slot is a plain file that cannot be read once it is chosen
// (far larger than any slot, or not readable by the program's user): in
// every program the run starts anew from the clock, and the user is told on
// the message line, in the diary and in one line on standard error; the
// program ends as it would have, with status 0.
TEST(RouraMistoSouboru, NecitelnySlotSeOhlasiABehZacneZnova) {
  struct Pripad {
    const Program* program;
    necitelny::Pripad druh;
  };
  std::vector<Pripad> pripady;
  for (const necitelny::Pripad& n : necitelny::Pripady(kNejvetsiZaznam))
    if (n.druh == necitelny::Druh::Obri || n.druh == necitelny::Druh::BezPrava)
      for (const Program* p : {&kDorvik, &kTelvo9, &kTelvo3U, &kTelvo3N}) pripady.push_back({p, n});
  const fs::path koren = fs::temp_directory_path() / ("necitelny_" + std::to_string(::getpid()));
  fs::remove_all(koren);
  std::vector<fs::path> slozky;
  std::vector<soubeznebehy::Spusteni> spusteni;
  for (size_t i = 0; i < pripady.size(); ++i) {
    const Program& p = *pripady[i].program;
    slozky.push_back(koren / std::to_string(i));
    Rozloz(p, slozky.back());
    ASSERT_TRUE(necitelny::Poloz(slozky[i] / Slot(p, 'A'), pripady[i].druh.druh));
    spusteni.push_back({p.slozka, p.exe, slozky[i], Radky(p, Skript::NahratAStartSnimek)});
  }
  const std::vector<soubeznebehy::Beh> behy = soubeznebehy::SpustVsechny(spusteni, "timeout 60");
  for (size_t i = 0; i < pripady.size(); ++i) {
    const Program& p = *pripady[i].program;
    SCOPED_TRACE(std::string(p.exe) + " " + pripady[i].druh.nazev);
    EXPECT_EQ(behy[i].status, 0);
    EXPECT_EQ(behy[i].chyby, std::string(p.exe) + ": saved situation " + Slot(p, 'A') + " cannot be read (" +
                                 pripady[i].druh.proc + "); the run starts anew\n");
    const std::string denik = Denik(p, slozky[i]);
    EXPECT_NE(denik.find("SOUBOR " + Systemove(Slot(p, 'A')) + " NELZE NACIST\r\n"), std::string::npos) << denik;
    EXPECT_EQ(denik.find("SITUACE NACTENA"), std::string::npos) << denik;
    apptest::Bmp24 snimek;
    ASSERT_TRUE(snimek.Load((slozky[i] / "zprava.bmp").string()));
    EXPECT_TRUE(snimky::UkazujeHlaseni(snimek, "SOUBOR " + Systemove(Slot(p, 'A')) + " NELZE NAČÍST."));
  }
  fs::remove_all(koren);
}

}  // namespace
