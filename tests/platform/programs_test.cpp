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
// `tmp`, laid out at its first run; its exit status.
int RunProgram(const Program& p, const fs::path& tmp, const std::string& env) {
  const fs::path dir = tmp / p.folder;
  if (!fs::exists(dir)) rozlozeni::Rozloz(p.folder, dir);
  const std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SIM_SCRIPT -u SIM_START " +
                          env + " '" + rozlozeni::Program(p.folder, p.exe).string() + "' >/dev/null 2>&1";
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
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "SIM_BACKEND=vga"), 2);
  // No display and no choice: null, which without a script has nothing to do.
  EXPECT_EQ(RunProgram(kPrograms[0], tmp, "-u SIM_BACKEND"), 2);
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
