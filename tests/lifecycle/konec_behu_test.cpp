// The end of a run happens once. The real programs run by a script whose
// click on "Ukončení programu" lands in the millisecond of a tick, so that
// the tick's own message pump delivers it and the button's handler ends the
// run inside the tick: the end saves one slot, the diary names it, and the
// slot loads back; the tick that pumped the click adds nothing after it.
// A close of the window, as a window manager closes it, ends a started run
// in the same order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/lifecycle/soubezne_behy.h"
#include "tests/obsah_souboru.h"
#include "tests/profil_vtestu.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

// A program with its script: "Uložit stav při ukončení" ticked, "Start",
// the header's tab that opens the settings panel, and "Ukončení programu"
// after the last wait, which puts the click on a tick.
struct Program {
  const char* slozka;
  const char* exe;
  const ProfilSestaveni* profil;
  const char* zaznamy;  // the folder of the slots in the program folder
  const char* slot;     // a slot's name before its letter, and after it
  const char* pripona;
  const char* denik;
  int prvniCekani, cekaniPoStartu;
  int ulozitX, ulozitY, startX, startY, zalozkaX, konecX, konecY;
  int posledniCekani;  // lands the click in a tick's millisecond
};

const Program kProgramy[] = {
    {"dorvik", "Dorvik", &kProfilDorvik, "DATA__00/ZAZN_00", "ZAZ_00", ".109", "DATA__00/denik.txt",  //
     11000, 5000, 550, 394, 250, 436, 505, 591, 436, 1515},
    {"telvo3u", "telvo3u", &kProfilTelvo3U, "ZAZN", "ZAZ_3U", ".342", "denik.txt",  //
     9000, 4000, 476, 394, 172, 436, 478, 512, 436, 1505},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.exe; }

std::string Bod(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::vector<std::string> SkriptKonce(const Program& p, int posledniCekani) {
  return {"wait " + std::to_string(p.prvniCekani),
          "click " + Bod(p.ulozitX, p.ulozitY),
          "wait 300",
          "click " + Bod(p.startX, p.startY),
          "wait " + std::to_string(p.cekaniPoStartu),
          "click " + Bod(p.zalozkaX, 72),
          "wait " + std::to_string(posledniCekani),
          "click " + Bod(p.konecX, p.konecY),
          "wait 2000",
          "close"};
}

// "Nahrát stav ze záznamu" lies where the form puts it beside the save box.
std::string BodNahrat(const Program& p) {
  ProfilVTestu profil(*p.profil);
  plat::app::InitForTests();
  int dx = 0, dy = 0;
  {
    TTelvo f;
    const plat::Rect u = f.CheckBox8.WindowRect(), n = f.CheckBox9.WindowRect();
    dx = n.left - u.left;
    dy = n.top - u.top;
  }
  plat::app::InitForTests();
  return Bod(p.ulozitX + dx, p.ulozitY + dy);
}

using soubeznebehy::Beh;

// Runs the program in each folder with its script, all at once.
std::vector<Beh> SpustVsechny(const Program& p, const std::vector<fs::path>& slozky,
                              const std::vector<std::vector<std::string>>& skripty) {
  std::vector<soubeznebehy::Spusteni> behy;
  for (size_t i = 0; i < slozky.size(); ++i) behy.push_back({p.slozka, p.exe, slozky[i], skripty[i]});
  return soubeznebehy::SpustVsechny(behy);
}

Beh Spust(const Program& p, const fs::path& slozka, const std::vector<std::string>& skript) {
  return SpustVsechny(p, {slozka}, {skript}).front();
}

void Rozloz(const Program& p, const fs::path& slozka) { soubeznebehy::Rozloz(p.slozka, slozka, p.zaznamy); }

// The slots in the folder (the autosaves lie in a folder of their own or
// carry "_" before their digit).
std::map<std::string, std::string> Sloty(const Program& p, const fs::path& slozka) {
  std::map<std::string, std::string> sloty;
  for (const auto& e : fs::directory_iterator(slozka / p.zaznamy)) {
    const std::string jmeno = e.path().filename().string();
    if (e.is_regular_file() && jmeno.rfind("ZAZ_", 0) == 0 && jmeno.find('_', 4) == std::string::npos)
      sloty[jmeno] = ObsahSouboru(e.path());
  }
  return sloty;
}

std::string SystemovaCesta(const Program& p, const std::string& slot) {
  std::string cesta = std::string(p.zaznamy) + "/" + slot;
  for (char& c : cesta)
    if (c == '/') c = '\\';
  return cesta;
}

class KonecBehu : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    koren_ = fs::temp_directory_path() / ("konec_behu_" + std::to_string(::getpid()) + "_" + GetParam().exe);
    fs::remove_all(koren_);
    fs::create_directories(koren_);
  }
  void TearDown() override { fs::remove_all(koren_); }
  fs::path koren_;
};

// The one slot in the folder is named in the diary, and the next start
// continues from it. The loaded run brings the ticked save box back with
// it: unticked on the settings panel, the run ended by closing the window
// saves nothing.
void JedenSlotSeNacte(const Program& p, const fs::path& slozka) {
  const auto sloty = Sloty(p, slozka);
  ASSERT_EQ(sloty.size(), 1u);
  const std::string slot = sloty.begin()->first;
  const std::string denik = ObsahSouboru(slozka / p.denik);
  EXPECT_NE(denik.find("SITUACE ULOZENA DO SOUBORU " + SystemovaCesta(p, slot) + "\r\n"), std::string::npos)
      << denik;

  const Beh nacteni = Spust(p, slozka,
                            {"wait " + std::to_string(p.prvniCekani), "click " + BodNahrat(p), "wait 300",
                             "click " + Bod(p.startX, p.startY), "wait 3000", "click " + Bod(p.zalozkaX, 72),
                             "wait 300", "click " + Bod(p.ulozitX, p.ulozitY), "wait 300",
                             "click " + Bod(p.startX, p.startY), "wait 1000", "close"});
  EXPECT_EQ(nacteni.status, 0) << nacteni.chyby;
  const std::string dalsi = ObsahSouboru(slozka / p.denik);
  EXPECT_NE(dalsi.find("SITUACE NACTENA ZE SOUBORU " + SystemovaCesta(p, slot) + "\r\n"), std::string::npos) << dalsi;
  EXPECT_EQ(dalsi.find("NELZE NACIST"), std::string::npos) << dalsi;
  EXPECT_TRUE(Sloty(p, slozka) == sloty) << "the box unticked, closing the window saves nothing";
}

TEST_P(KonecBehu, JedenSlotKteryDenikJmenujeASeNacte) {
  const Program& p = GetParam();
  const fs::path slozka = koren_ / "beh";
  Rozloz(p, slozka);
  const Beh konec = Spust(p, slozka, SkriptKonce(p, p.posledniCekani));
  EXPECT_EQ(konec.status, 0) << konec.chyby;
  JedenSlotSeNacte(p, slozka);
}

// The window closed as a window manager closes it (its Alt+F4, the task
// bar's close: the script's "close" line, or the end of a script without
// one) ends a started run as Alt+F4 does: with the save box ticked, one
// slot that loads back; unticked, or before "Start", none. A save that
// fails (a file where the slots' folder should be) makes the end a failure.
TEST_P(KonecBehu, ZavreniOknaKonciBehJakoAltF4) {
  const Program& p = GetParam();
  const struct {
    const char* nazev;
    bool ulozit, start, radekClose, zaznamyJsouSouborem;
    size_t slotu;
    int status;
  } pripady[] = {
      {"ulozit", true, true, true, false, 1, 0},
      {"konec_skriptu", true, true, false, false, 1, 0},
      {"bez_ulozeni", false, true, true, false, 0, 0},
      {"pred_startem", true, false, true, false, 0, 0},
      {"ulozeni_selhalo", true, true, true, true, 0, 1},
  };
  std::vector<fs::path> slozky;
  std::vector<std::vector<std::string>> skripty;
  for (const auto& c : pripady) {
    slozky.push_back(koren_ / c.nazev);
    Rozloz(p, slozky.back());
    if (c.zaznamyJsouSouborem) {
      fs::remove_all(slozky.back() / p.zaznamy);
      std::ofstream(slozky.back() / p.zaznamy) << "soubor";
    }
    std::vector<std::string> s = {"wait " + std::to_string(p.prvniCekani)};
    if (c.ulozit) s.insert(s.end(), {"click " + Bod(p.ulozitX, p.ulozitY), "wait 300"});
    if (c.start) s.insert(s.end(), {"click " + Bod(p.startX, p.startY), "wait " + std::to_string(p.cekaniPoStartu)});
    if (c.radekClose) s.push_back("close");
    skripty.push_back(s);
  }
  const std::vector<Beh> behy = SpustVsechny(p, slozky, skripty);
  for (size_t i = 0; i < std::size(pripady); ++i) {
    const auto& c = pripady[i];
    SCOPED_TRACE(c.nazev);
    EXPECT_EQ(behy[i].status, c.status) << behy[i].chyby;
    if (c.zaznamyJsouSouborem) {
      EXPECT_EQ(ObsahSouboru(slozky[i] / p.zaznamy), "soubor");
      continue;
    }
    EXPECT_EQ(Sloty(p, slozky[i]).size(), c.slotu);
    if (c.slotu == 1 && c.radekClose) JedenSlotSeNacte(p, slozky[i]);
  }
}

// The click moved millisecond by millisecond through a whole tick's
// interval, so that it meets the tick at every phase: one slot each time.
TEST_P(KonecBehu, PosunKliknutiOMilisekundyDaVzdyJedenSlot) {
  const Program& p = GetParam();
  const int interval = int(p.profil->intervalTiku);
  std::vector<fs::path> slozky;
  std::vector<std::vector<std::string>> skripty;
  for (int ms = p.posledniCekani - interval / 2; ms < p.posledniCekani - interval / 2 + interval; ++ms) {
    slozky.push_back(koren_ / std::to_string(ms));
    Rozloz(p, slozky.back());
    skripty.push_back(SkriptKonce(p, ms));
  }
  const std::vector<Beh> behy = SpustVsechny(p, slozky, skripty);
  for (size_t i = 0; i < slozky.size(); ++i) {
    EXPECT_EQ(behy[i].status, 0) << slozky[i].filename() << behy[i].chyby;
    EXPECT_EQ(Sloty(p, slozky[i]).size(), 1u) << "last wait " << slozky[i].filename();
  }
}

// All 26 slots taken: the end puts its save over the oldest and leaves the
// other 25 as they were.
TEST_P(KonecBehu, PlneSlotyPrepiseJenNejstarsi) {
  const Program& p = GetParam();
  const fs::path slozka = koren_ / "plne";
  Rozloz(p, slozka);
  const std::string kod = p.slot, pripona = p.pripona;
  const auto nyni = fs::file_time_type::clock::now();
  for (char c = 'A'; c <= 'Z'; ++c) {
    const fs::path soubor = slozka / p.zaznamy / (kod + c + pripona);
    std::ofstream(soubor, std::ios::binary) << "stary " << c;
    // K the oldest, L the next: the rest newer by the hour.
    const auto stari = c == 'K' ? std::chrono::hours(50) : c == 'L' ? std::chrono::hours(49) : std::chrono::hours(1);
    fs::last_write_time(soubor, nyni - stari);
  }
  const auto pred = Sloty(p, slozka);
  const Beh beh = Spust(p, slozka, SkriptKonce(p, p.posledniCekani));
  EXPECT_EQ(beh.status, 0) << beh.chyby;
  auto po = Sloty(p, slozka);
  ASSERT_EQ(po.size(), 26u);
  const std::string nejstarsi = kod + 'K' + pripona;
  EXPECT_GT(po[nejstarsi].size(), 1000u);
  po[nejstarsi] = pred.at(nejstarsi);
  EXPECT_EQ(po, pred);
}

INSTANTIATE_TEST_SUITE_P(Programy, KonecBehu, ::testing::ValuesIn(kProgramy),
                         [](const ::testing::TestParamInfo<Program>& i) { return std::string(i.param.exe); });

}  // namespace
