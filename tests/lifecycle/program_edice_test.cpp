// Each edition run as the program is run: its own process, headless from a
// script, in a copy of its program folder as the build lays it out. Nothing
// is loaded beforehand by the test, so what the shots show is what a user
// sees: the data check's texts from the first frame, the run put aside by
// ESC standing still after its return until F10, and telvo3u's panel with
// and without "jen2tu".
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "edition/profil.h"
#include "panel/kresleni.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "tests/lifecycle/snimek_okna.h"
#include "tests/obsah_souboru.h"
#include "tests/platform/app_fixture.h"
#include "tests/profil_vtestu.h"
#include "tests/rozlozeni_programu.h"

namespace {

namespace fs = std::filesystem;

class ProgramEdiceZaklad : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(koren_); }

  // The program folder as the build lays it out, copied into `slozka` of the
  // test's own folder.
  void Priprav(const ProfilSestaveni& p, const std::string& slozka = "beh") {
    profil_ = &p;
    koren_ = fs::temp_directory_path() / ("edice_" + std::to_string(::getpid()) + "_" + p.program);
    slozka_ = koren_ / slozka;
    fs::remove_all(slozka_);
    rozlozeni::Rozloz(p.program, slozka_);
  }

  // Runs the program with the script and the first argument; its exit
  // status.
  int Spust(const std::string& skript, const std::string& argument = "") {
    std::ofstream(slozka_ / "skript.txt") << skript;
    const std::string prikaz = "cd '" + slozka_.string() +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SCRIPT=skript.txt "
                               "SIM_SEED=7 SIM_START='2026-03-10 13:47:00' '" +
                               rozlozeni::Program(profil_->program, profil_->program).string() + "' " + argument +
                               " >/dev/null 2>&1";
    const int raw = std::system(prikaz.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // A script of shots every 300 ms from 0.9 s to 9 s of the program's life
  // (the data check's texts each stand 0.66 s or longer), then the close.
  static std::string SkriptKontroly() {
    std::string s = "wait 900\n";
    for (int i = 0; i < kSnimku; ++i) s += "shot k" + std::to_string(i) + ".bmp\nwait 300\n";
    return s + "close\n";
  }
  // The shots of the check that the program took before it ended.
  std::vector<apptest::Bmp24> SnimkyKontroly() const {
    std::vector<apptest::Bmp24> snimky;
    for (int i = 0; i < kSnimku; ++i) {
      apptest::Bmp24 b;
      if (b.Load((slozka_ / ("k" + std::to_string(i) + ".bmp")).string())) snimky.push_back(b);
    }
    return snimky;
  }
  apptest::Bmp24 Snimek(const char* jmeno) const {
    apptest::Bmp24 b;
    EXPECT_TRUE(b.Load((slozka_ / jmeno).string())) << jmeno;
    return b;
  }

  static constexpr int kSnimku = 28;
  const ProfilSestaveni* profil_ = nullptr;
  fs::path koren_, slozka_;
};

class ProgramEdice : public ProgramEdiceZaklad, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override { Priprav(*GetParam()); }
};

// Whether the shot shows the text at (x, y) in the palette colour as the
// check draws it in "Fixedsys": every pixel of its letters, and letters there
// are.
bool Ukazuje(const apptest::Bmp24& snimek, int x, int y, int barva, std::string_view text) {
  const plat::Font& pismo = plat::FontByName("Fixedsys");
  plat::Canvas vzor(pismo.TextWidth(text), pismo.height, 0);
  const plat::Rgb inkoust = plat::RgbOf(255, 255, 255);
  vzor.Text(0, 0, inkoust, pismo, text);
  long bodu = 0;
  for (int r = 0; r < vzor.Height(); ++r)
    for (int s = 0; s < vzor.Width(); ++s) {
      if (vzor.Pixel(s, r) != inkoust) continue;
      ++bodu;
      if (snimek.Pixel(x + s, y + r) != VychoziPaleta()[barva]) return false;
    }
  return bodu > 0;
}

// Whether any of the shots shows every one of the texts at once.
struct Napis {
  int x, y, barva;
  std::string text;
};
bool NektereUkazuje(const std::vector<apptest::Bmp24>& snimky, const std::vector<Napis>& napisy) {
  for (const apptest::Bmp24& s : snimky) {
    bool vse = true;
    for (const Napis& n : napisy) vse = vse && Ukazuje(s, n.x, n.y, n.barva, n.text);
    if (vse) return true;
  }
  return false;
}

// The sample area passes: the banner of the build, then its timetable passing.
TEST_P(ProgramEdice, KontrolaUkazujeSveTextyOdPrvnihoSnimku) {
  const ProfilSestaveni& p = *GetParam();
  ASSERT_EQ(Spust(SkriptKontroly()), 0);
  const std::vector<apptest::Bmp24> snimky = SnimkyKontroly();
  ASSERT_EQ(snimky.size(), size_t(kSnimku));
  EXPECT_TRUE(NektereUkazuje(snimky, {{220, 540, 3, p.nadpisKontroly}}));
  EXPECT_TRUE(NektereUkazuje(snimky, {{300, 550, 15, "GVD_" + std::string(p.kodOblasti) + ".DAT"},
                                      {420, 550, 15, "V POŘÁDKU"}}));
  EXPECT_FALSE(NektereUkazuje(snimky, {{420, 550, 14, "CHYBA !"}}));
}

// A changed byte of the topology: "CHYBA !" beside its name, then "PROGRAM
// NELZE SPUSTIT", and the program ends with a failure.
TEST_P(ProgramEdice, ZmenenyBajtUkazeChybuAKonec) {
  const ProfilSestaveni& p = *GetParam();
  const fs::path topologie = slozka_ / ("topo" + std::string(p.kodOblasti) + ".dat");
  std::string obsah = ObsahSouboru(topologie);
  const size_t radek = obsah.find("\n4001,");
  ASSERT_NE(radek, std::string::npos);
  char& bajt = obsah[radek + 6];  // the first digit of its x; by 2, as the sum is halved
  bajt = char(bajt <= '7' ? bajt + 2 : bajt - 2);
  std::ofstream(topologie, std::ios::binary) << obsah;

  EXPECT_EQ(Spust(SkriptKontroly()), 1);
  const std::vector<apptest::Bmp24> snimky = SnimkyKontroly();
  const std::string soubor = "TOPO" + std::string(p.kodOblasti) + ".DAT";
  EXPECT_TRUE(NektereUkazuje(snimky, {{300, 550, 15, soubor}, {420, 550, 14, "CHYBA !"}}));
  EXPECT_TRUE(NektereUkazuje(snimky, {{310, 570, 12, "PROGRAM NELZE SPUSTIT"}}));
}

// ESC puts the run aside paused and F11 brings the window back: the run
// stays paused on its return, and F10 lets the clock run again.
TEST_P(ProgramEdice, PoEscAF11HodinyStojiAzDoF10) {
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 100\nshot start.bmp\nwait 2000\nkey ESC\nwait 500\nkey F11\n"
                  "wait 500\nshot pauza1.bmp\nwait 3000\nshot pauza2.bmp\nkey F10\nwait 3000\nshot beh.bmp\nclose\n"),
            0);
  const apptest::Bmp24 start = Snimek("start.bmp"), pauza1 = Snimek("pauza1.bmp"), pauza2 = Snimek("pauza2.bmp"),
                       beh = Snimek("beh.bmp");
  EXPECT_FALSE(snimky::StejneHodiny(start, pauza1)) << "the run had gone on";
  EXPECT_TRUE(snimky::StejneHodiny(pauza1, pauza2));
  EXPECT_FALSE(snimky::StejneHodiny(pauza2, beh));
}

class Telvo3uJen2tu : public ProgramEdiceZaklad {};

// The boxes in which line section `cislo` of the topology is drawn: its
// stub at its own place and each line of its chain of background lines.
struct Obdelnik {
  int x1, y1, x2, y2;
  bool Obsahuje(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};
std::vector<Obdelnik> KresbaUseku(const std::string& topologie, int cislo) {
  std::map<std::string, std::vector<int>> radky;
  std::istringstream text(topologie);
  for (std::string radek; std::getline(text, radek);) {
    std::istringstream pole(radek);
    std::string klic, hodnota;
    std::getline(pole, klic, ',');
    std::vector<int> cisla;
    while (std::getline(pole, hodnota, ',')) cisla.push_back(std::atoi(hodnota.c_str()));
    radky[klic] = cisla;
  }
  const std::vector<int>& u = radky.at(std::to_string(3000 + cislo));
  std::vector<Obdelnik> boxy = {{u[0], u[1], u[0] + 4, u[1]}};
  for (int cara = u[4]; cara != 0;) {
    char klic[8];
    std::snprintf(klic, sizeof klic, "L%03d", cara);
    const std::vector<int>& c = radky.at(klic);
    boxy.push_back({std::min(c[0], c[2]), std::min(c[1], c[3]), std::max(c[0], c[2]), std::max(c[1], c[3])});
    cara = c[5];
  }
  return boxy;
}

// "telvo3u jen2tu": the panel after Start differs from the one without the
// option exactly where sections 2 and 3 of the sample area's lines are
// drawn, and in each of them.
TEST_F(Telvo3uJen2tu, UsekyDvaATriZmiziZPanelu) {
  const std::string skript = "wait 20000\nkey ENTER\nwait 1000\nshot panel.bmp\nclose\n";
  apptest::Bmp24 panely[2];
  for (int s = 0; s < 2; ++s) {
    Priprav(kProfilTelvo3U, s ? "jen2tu" : "bez");
    ASSERT_EQ(Spust(skript, s ? "jen2tu" : ""), 0);
    panely[s] = Snimek("panel.bmp");
  }
  const std::string topologie = ObsahSouboru(slozka_ / "topo3U.dat");
  const std::vector<Obdelnik> useky[2] = {KresbaUseku(topologie, 2), KresbaUseku(topologie, 3)};
  long jinde = 0, vUseku[2] = {0, 0};
  for (int y = 0; y < panely[0].Height(); ++y)
    for (int x = 0; x < panely[0].Width(); ++x) {
      if (panely[0].Pixel(x, y) == panely[1].Pixel(x, y)) continue;
      bool nalezen = false;
      for (int u = 0; u < 2; ++u)
        for (const Obdelnik& o : useky[u])
          if (!nalezen && o.Obsahuje(x, y)) {
            ++vUseku[u];
            nalezen = true;
          }
      if (!nalezen) ++jinde;
    }
  EXPECT_EQ(jinde, 0);
  EXPECT_GT(vUseku[0], 0);
  EXPECT_GT(vUseku[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Edice, ProgramEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
