// The real program in a program folder on a full disk: the run goes on, but
// the settings and the remembered area that it cannot save are reported and
// make the end a failure, and the files it could not replace stay whole.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/plny_disk.h"
#include "tests/obsah_souboru.h"
#include "tests/rozlozeni_programu.h"

namespace {

namespace fs = std::filesystem;

// Runs Dorvik in the folder with the script; its exit status, and what it
// wrote on standard error (through a pipe: nothing can be written there).
int Spust(const fs::path& slozka, const std::string& skript, std::string& chyby) {
  const std::string prikaz = "cd '" + slozka.string() +
                             "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SCRIPT='" + skript +
                             "' SIM_START='2026-03-02 10:00:00' '" +
                             rozlozeni::Program("dorvik", "Dorvik").string() + "' 2>&1 >/dev/null";
  FILE* p = ::popen(prikaz.c_str(), "r");
  if (!p) return -1;
  char buf[512];
  chyby.clear();
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) chyby.append(buf, n);
  const int raw = ::pclose(p);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(PlnyDisk, DorvikNaPlnemDiskuKonciSelhanimANechaNastaveniIOblast) {
  PlnyDisk disk;
  if (!disk.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  // The program folder as the build lays it out.
  const fs::path slozka = disk.Cesta() / "dorvik";
  rozlozeni::Rozloz("dorvik", slozka);
  const std::string nastaveni = "ry=2\r\nfr=5\r\nzv=0\r\ndi=1\r\npv=1\r\nvh=1\r\npr=1\r\npj=0\r\nnp=3\r\nhp=0\r\nzp=20\r\n";
  std::ofstream(slozka / "DATA__00" / "Nast00.txt", std::ios::binary) << nastaveni;
  std::ofstream(slozka / "moblast.txt", std::ios::binary) << "00\r\n";
  // The script lies off the full disk.
  const fs::path skript = fs::temp_directory_path() / ("plnydisk_skript_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(skript) << "wait 20000\nkey ENTER\nwait 3000\nclose\n";

  disk.Zaplnit();
  std::string chyby;
  const int status = Spust(slozka, skript.string(), chyby);
  disk.Uvolnit();
  fs::remove(skript);

  EXPECT_NE(status, 0) << chyby;
  EXPECT_EQ(ObsahSouboru(slozka / "DATA__00" / "Nast00.txt"), nastaveni);
  EXPECT_EQ(ObsahSouboru(slozka / "moblast.txt"), "00\r\n");
  EXPECT_NE(chyby.find("Dorvik: DATA__00/Nast00.txt not written (No space left on device)"), std::string::npos)
      << chyby;
  EXPECT_NE(chyby.find("Dorvik: moblast.txt not written (No space left on device)"), std::string::npos) << chyby;
  // The diary could be opened but not written: said once.
  const std::string denik = "Dorvik: cannot write the diary DATA__00/denik.txt (No space left on device)";
  ASSERT_NE(chyby.find(denik), std::string::npos) << chyby;
  EXPECT_EQ(chyby.find(denik, chyby.find(denik) + 1), std::string::npos) << chyby;
  for (const auto& e : fs::recursive_directory_iterator(slozka))
    EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
}

}  // namespace
