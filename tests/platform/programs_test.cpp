// The four programs run headless from a script: each opens its window in a
// copy of its program folder, takes the script's shot and ends with status 0
// when the script closes it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/app_fixture.h"
#include "tests/rozlozeni_programu.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* folder;
  const char* exe;
};

const Program kPrograms[] = {{"dorvik", "Dorvik"}, {"telvo9", "telvo9"}, {"telvo3u", "telvo3u"}, {"telvo3n", "telvo3n"}};

// Runs a program with the given environment in a copy of its folder under
// `tmp`, laid out at its first run; its exit status. What it says on
// standard error goes to `errors`.
int RunProgram(const Program& p, const fs::path& tmp, const std::string& env,
               const fs::path& errors = "/dev/null") {
  const fs::path dir = tmp / p.folder;
  if (!fs::exists(dir)) rozlozeni::Rozloz(p.folder, dir);
  const std::string cmd = "cd '" + dir.string() +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SIM_SCRIPT -u SIM_START -u SIM_DESKTOP " + env +
                          " '" + rozlozeni::Program(p.folder, p.exe).string() + "' >/dev/null 2>'" +
                          errors.string() + "'";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

fs::path TempFolder() {
  const fs::path d = fs::temp_directory_path() / ("programs_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

TEST(Programs, EachRunsAScriptToItsEnd) {
  const fs::path tmp = TempFolder();
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.exe);
    const fs::path shot = tmp / (std::string(p.exe) + ".bmp");
    const fs::path script = tmp / (std::string(p.exe) + ".txt");
    std::ofstream(script) << "wait 500\nshot " << shot.string() << "\nclose\n";
    EXPECT_EQ(RunProgram(p, tmp, "SIM_BACKEND=null SIM_SCRIPT='" + script.string() + "'"), 0);
    apptest::Bmp24 bmp;
    ASSERT_TRUE(bmp.Load(shot.string()));
    EXPECT_EQ(bmp.Bits(), 24);
    EXPECT_EQ(bmp.Width(), 800);
    EXPECT_EQ(bmp.Height(), 600);
  }
  fs::remove_all(tmp);
}

TEST(Programs, ABadScriptOrNoScriptEndsWithAFailureStatus) {
  const fs::path tmp = TempFolder();
  const fs::path script = tmp / "bad.txt";
  std::ofstream(script) << "wait 100\nclick here\n";
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=null SIM_SCRIPT='" + script.string() + "'"), 3);
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=null"), 2);
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=null SIM_SCRIPT='" + (tmp / "none.txt").string() + "'"), 2);
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=null SIM_SCRIPT='" + script.string() + "' SIM_START=tomorrow"), 2);
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=null SIM_SCRIPT='" + script.string() + "' SIM_DESKTOP=800"), 2);
  // A size past the largest desktop is refused with the limit named.
  const fs::path errors = tmp / "errors.txt";
  EXPECT_EQ(RunProgram(kPrograms[0], tmp,
                       "SIM_BACKEND=null SIM_SCRIPT='" + script.string() + "' SIM_DESKTOP=99999x99999", errors),
            2);
  std::ifstream said(errors);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>()),
            "Dorvik: SIM_DESKTOP must read WIDTHxHEIGHT, each from 1 to 32767 (such as 800x600), not \"99999x99999\"\n");
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=vga"), 2);
  // No display and no choice: null, which without a script has nothing to do.
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "-u SIM_BACKEND"), 2);
  fs::remove_all(tmp);
}

// The programs started on desktops of several sizes: a desktop without
// room for 960 x 600 gives Dorvik the basic layout at its full size, the
// very pictures (the settings panel, and the panel after Start) that the
// area without its wide layout file gives; one with room for it (1024 x
// 768) the wide layout, as the default desktop does. The editions have the
// basic layout only and keep it, without a word about the display.
TEST(Programs, TheWideLayoutOnlyOnADesktopWithRoomForIt) {
  const fs::path tmp = TempFolder();
  const fs::path script = tmp / "start.txt";
  const fs::path errors = tmp / "errors.txt";
  std::ofstream(script) << "wait 20000\nshot " << (tmp / "settings.bmp").string() << "\nkey ENTER\nwait 1000\nshot "
                        << (tmp / "panel.bmp").string() << "\nclose\n";
  const std::string env = "SIM_BACKEND=null SIM_SEED=7 SIM_START='2026-03-10 13:47:00' SIM_SCRIPT='" +
                          script.string() + "'";
  // The two pictures of a run on a desktop ("" the default one), in a
  // folder laid out anew; `basic`: without the area's wide layout file.
  struct Shots {
    apptest::Bmp24 settings, panel;
    bool operator==(const Shots& o) const { return settings.bytes == o.settings.bytes && panel.bytes == o.panel.bytes; }
  };
  auto run = [&](const Program& p, const std::string& desktop, bool basic = false) {
    SCOPED_TRACE(desktop);
    Shots shots;
    fs::remove(tmp / "settings.bmp");
    fs::remove(tmp / "panel.bmp");
    fs::remove_all(tmp / p.folder);
    rozlozeni::Rozloz(p.folder, tmp / p.folder);
    if (basic) fs::remove(tmp / p.folder / "DATA__00" / "SO960_00.DAT");
    EXPECT_EQ(RunProgram(p, tmp, env + (desktop.empty() ? "" : " SIM_DESKTOP=" + desktop), errors), 0);
    EXPECT_TRUE(shots.settings.Load((tmp / "settings.bmp").string()));
    EXPECT_TRUE(shots.panel.Load((tmp / "panel.bmp").string()));
    std::ifstream f(errors);
    const std::string said((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said.find("obrazovky"), std::string::npos) << said;
    return shots;
  };
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.exe);
    const bool dorvik = std::string(p.folder) == "dorvik";
    const Shots usual = run(p, "");
    EXPECT_EQ(usual.panel.Width(), dorvik ? 960 : 800);
    const Shots small = run(p, "800x600");
    EXPECT_EQ(small.panel.Width(), 800);
    if (dorvik) {
      EXPECT_TRUE(run(p, "1024x768") == usual);
      EXPECT_TRUE(run(p, "", true) == small);
    } else {
      EXPECT_TRUE(small == usual);
    }
  }
  fs::remove_all(tmp);
}

// Without a sound device (forced here with an empty sound configuration,
// so that the case holds on a machine with a sound card too) the program
// says once in its own words that it runs without sound, and nothing of the
// sound library reaches the terminal. The window is the sdl backend's on
// its memory driver; with no area to choose, the program ends after the
// area countdown, and says that too.
TEST(Programs, WithoutASoundDeviceOneLineOfItsOwn) {
  const fs::path tmp = TempFolder();
  std::ofstream(tmp / "moblast.txt") << "";
  std::ofstream(tmp / "alsa.conf") << "";
  const std::string cmd = "cd '" + tmp.string() +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SIM_SCRIPT -u SIM_START SIM_BACKEND=sdl "
                          "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH='" +
                          (tmp / "alsa.conf").string() + "' '" + rozlozeni::Program("dorvik", "Dorvik").string() +
                          "' 2>&1 >/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string err;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) err.append(buf, n);
  const int raw = ::pclose(p);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
  const std::string own = "Dorvik: no sound device can be opened (";
  ASSERT_EQ(err.rfind(own, 0), 0u) << err;
  EXPECT_NE(err.find("); the program runs without sound\n"), std::string::npos) << err;
  EXPECT_NE(err.find("\nDorvik: no area chosen and moblast.txt holds no area's code; the program ends\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  fs::remove_all(tmp);
}

}  // namespace
