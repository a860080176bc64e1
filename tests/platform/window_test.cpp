// The main window, display modes, shots, sounds and the environment that a
// test run reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <unistd.h>

#include "platform/app_internal.h"
#include "platform/drive.h"
#include "tests/platform/app_fixture.h"

namespace {

using apptest::AppTest;
namespace app = plat::app;
namespace display = plat::display;
namespace drive = plat::drive;
namespace fs = std::filesystem;

using WindowTest = AppTest;

// The list is the fixed panel sizes followed by the desktop's own size, here 1920 x 1080. Changing
// to a panel size resizes the window with it, while going to the desktop size moves only the
// display.
TEST_F(WindowTest, ModesStartWithThePanelSizesAndChangingOneSizesTheWindow) {
  std::vector<std::pair<int, int>> modes;
  display::Mode m;
  // EnumMode fills m and returns false past the last index, which ends the loop; a negative index
  // is refused the same way.
  for (int i = 0; display::EnumMode(i, m); ++i) modes.emplace_back(m.width, m.height);
  EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{{800, 600}, {960, 600}, {1920, 1080}}));
  EXPECT_FALSE(display::EnumMode(-1, m));

  plat::Window& w = app::MainWindow();
  w.SetColor(plat::RgbOf(0, 0, 9));
  // The last pixel of the 800 x 600 canvas, so it shows whether the old content survives the
  // growth to 960.
  w.Surface().SetPixel(799, 599, 5);
  ASSERT_TRUE(display::ChangeMode(960, 600));
  EXPECT_EQ(w.ClientWidth(), 960);
  EXPECT_EQ(display::Current().width, 960);
  EXPECT_EQ(w.Surface().Pixel(799, 599), 5u);  // what fits is kept
  EXPECT_EQ(w.Surface().Pixel(959, 0), plat::RgbOf(0, 0, 9));  // the new area takes the window colour

  // Back to the desktop: the window keeps its size.
  ASSERT_TRUE(display::ChangeMode(1920, 1080));
  EXPECT_EQ(w.ClientWidth(), 960);
  EXPECT_EQ(display::Current().width, 1920);
  // A size that is not in the list is refused even though the desktop would hold it.
  EXPECT_FALSE(display::ChangeMode(1024, 768));
  // The window goes to 800 first, so that the checks after RestoreDesktop can tell the two apart:
  // the display is back at 1080 lines, the window still 800 wide.
  ASSERT_TRUE(display::ChangeMode(800, 600));
  display::RestoreDesktop();
  EXPECT_EQ(display::Current().height, 1080);
  EXPECT_EQ(w.ClientWidth(), 800);
}

// The wide mode is offered, and can be switched to, only where the desktop
// (SIM_DESKTOP on the null backend) has room for all of it; the basic mode
// always, as the least the panel is drawn in. A size that does not read
// leaves the default desktop.
TEST_F(WindowTest, TheWideModeOnlyWhereTheDesktopHasRoomForIt) {
  using Modes = std::vector<std::pair<int, int>>;
  // The last entry of each list is the desktop itself, even where it repeats a panel size:
  // "960x600" gives 960 x 600 twice, once as the wide mode and once as the desktop. One pixel less
  // in either direction drops the wide mode.
  const struct {
    const char* desktop;
    Modes modes;
  } cases[] = {
      {"800x600", {{800, 600}, {800, 600}}},
      {"959x600", {{800, 600}, {959, 600}}},
      {"960x599", {{800, 600}, {960, 599}}},
      {"960x600", {{800, 600}, {960, 600}, {960, 600}}},
      {"1024x768", {{800, 600}, {960, 600}, {1024, 768}}},
      {"640x480", {{800, 600}, {640, 480}}},
      {"800X600", {{800, 600}, {960, 600}, {1920, 1080}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    ::setenv("SIM_DESKTOP", c.desktop, 1);
    // The desktop size is taken up at initialisation, so the variable has to be set before this
    // call.
    app::InitForTests();
    Modes modes;
    display::Mode m;
    for (int i = 0; display::EnumMode(i, m); ++i) modes.emplace_back(m.width, m.height);
    EXPECT_EQ(modes, c.modes);
    // The search leaves out the last entry, since that is the desktop and not an offered wide
    // mode; end() - 1 is both the bound and the "not found" result.
    const bool wide = std::find(modes.begin(), modes.end() - 1, std::pair{960, 600}) != modes.end() - 1;
    EXPECT_EQ(display::ChangeMode(960, 600), wide);
    EXPECT_EQ(app::MainWindow().ClientWidth(), wide ? 960 : 800);
    // After a refused change the display stays at the desktop size, for example 959 in the second
    // row, and the window keeps its 800.
    EXPECT_EQ(display::Current().width, wide ? 960 : modes.back().first);
    EXPECT_TRUE(display::ChangeMode(800, 600));
    EXPECT_EQ(display::Current().width, 800);
  }
  ::unsetenv("SIM_DESKTOP");
  // Started again without the variable, so that the desktop set by the last row does not outlive
  // this test.
  app::InitForTests();
}

// Both numbers must lie in 1 to 32767, joined by a small x with nothing before, between or after
// them.
TEST(Environment, DesktopSizesReadAsWidthByHeight) {
  display::Mode m;
  ASSERT_TRUE(plat::detail::ParseDesktopSize("1024x768", m));
  EXPECT_EQ(m.width, 1024);
  EXPECT_EQ(m.height, 768);
  ASSERT_TRUE(plat::detail::ParseDesktopSize("32767x1", m));
  for (const char* bad : {"", "800", "800x", "x600", "0x600", "800x0", "800X600", "800 x 600", "800x600 ", "-800x600",
                          "32768x600", "99999999999x600", "800x600x32"})
    EXPECT_FALSE(plat::detail::ParseDesktopSize(bad, m)) << bad;
}

// Paints the top left 2 x 2 pixels over whatever the canvas holds there, so a shot and the canvas
// must disagree at (0, 0).
struct OverlaySink : plat::EventSink {
  void DrawOverlay(plat::Canvas& c) override { c.FillRect(0, 0, 2, 2, plat::RgbOf(200, 100, 50)); }
};

TEST_F(WindowTest, AShotIsA24BitPictureOfTheCanvasWithTheControlsOverIt) {
  OverlaySink overlay;
  plat::Window& w = app::MainWindow();
  w.SetSink(&overlay);
  display::ChangeMode(960, 600);
  w.Surface().SetPixel(959, 599, plat::RgbOf(1, 2, 3));
  w.Surface().SetPixel(0, 0, plat::RgbOf(9, 9, 9));
  // The process id keeps test processes that run side by side from writing the same file.
  const std::string path = (fs::temp_directory_path() / ("shot" + std::to_string(::getpid()) + ".bmp")).string();
  ASSERT_TRUE(drive::Shot(path));
  apptest::Bmp24 bmp;
  ASSERT_TRUE(bmp.Load(path));
  EXPECT_EQ(bmp.Width(), 960);
  EXPECT_EQ(bmp.Height(), 600);
  EXPECT_EQ(bmp.Bits(), 24);
  // 54 bytes of headers, then the rows: 960 * 3 = 2880 bytes is already a multiple of four, so no
  // row needs padding.
  EXPECT_EQ(bmp.bytes.size(), 54u + 960u * 3 * 600);
  EXPECT_EQ(bmp.Pixel(959, 599), plat::RgbOf(1, 2, 3));
  EXPECT_EQ(bmp.Pixel(0, 0), plat::RgbOf(200, 100, 50));
  EXPECT_EQ(w.Surface().Pixel(0, 0), plat::RgbOf(9, 9, 9));  // the controls never reach the canvas
  fs::remove(path);

  EXPECT_FALSE(drive::Shot("/nonexistent-folder/x.bmp"));
}

TEST_F(WindowTest, SoundsAreRecordedInOrderOnTheNullBackend) {
  app::PlayWav("zv2.wav");
  // The name is recorded just as it was passed, backslash included.
  app::PlayWav("missing\\zv9.wav");
  EXPECT_EQ(app::PlayedSounds(), (std::vector<std::string>{"zv2.wav", "missing\\zv9.wav"}));
  app::PlayedSounds().clear();
  app::InitForTests();
  EXPECT_TRUE(app::PlayedSounds().empty());
}

TEST(Environment, SeedAndStartComeFromTheEnvironmentWhenWellFormed) {
  struct Case {
    const char* seed;
    std::optional<uint32_t> want;
  };
  // 4294967295 is the largest value 32 bits hold; one more gives no seed instead of wrapping round
  // to 0.
  const Case seeds[] = {{"12345", 12345u}, {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
                        {"-1", std::nullopt}, {"12a", std::nullopt},      {"", std::nullopt}};
  for (const Case& c : seeds) {
    SCOPED_TRACE(c.seed);
    ::setenv("SIM_SEED", c.seed, 1);
    app::InitForTests();
    EXPECT_EQ(app::SeedOverride(), c.want);
  }
  ::unsetenv("SIM_SEED");

  ::setenv("SIM_START", "2024-02-29 23:59:59", 1);
  app::InitForTests();
  app::Sleep(1500);
  // 23:59:59 and 1.5 seconds make 00:00:00.500 of the next day, which is 1 March because 29
  // February ends the month in a leap year.
  plat::WallTime t = app::Now();
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.millisecond, 500);
  EXPECT_EQ(t.dayOfWeek, 6);  // a Friday
  ::unsetenv("SIM_START");
  app::InitForTests();
  EXPECT_EQ(app::Now().day, 5);
}

TEST(Environment, StartTimesMustBeRealDates) {
  // Fields have a fixed width, and a day must exist in its own year: 2023 has no 29 February.
  const char* bad[] = {"2023-02-29 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00", "2026-01-01 00:60:00",
                       "2026-1-01 00:00:00",  "2026-01-01T00:00:00", "2026-01-01 00:00:00 ", ""};
  for (const char* text : bad) {
    plat::WallTime t;
    EXPECT_FALSE(plat::detail::ParseStartTime(text, t)) << text;
  }
  plat::WallTime t;
  ASSERT_TRUE(plat::detail::ParseStartTime("1899-12-30 12:00:00", t));
  // dateTime counts days from midnight of 1899-12-30, with the time as a fraction, so noon of that
  // day is 0.5.
  EXPECT_DOUBLE_EQ(t.dateTime, 0.5);
  // 13 hours back from noon is 23:00 of the day before.
  EXPECT_EQ(plat::detail::AddMilliseconds(t, -13 * 3600 * 1000).day, 29);
}

// The virtual clock's calendar keeps the last date: read forward over
// midnight, back again, and over a month's end, it gives what the full
// arithmetic gives.
TEST(Environment, VirtualCalendarMatchesTheFullArithmetic) {
  plat::WallTime start;
  ASSERT_TRUE(plat::detail::ParseStartTime("2024-02-28 23:59:59", start));
  plat::detail::VirtualCalendar kalendar(start);
  const int64_t kDen = 86400000;
  // The order matters, as one calendar serves all the reads and each meets the date kept by the
  // one before. From 28 February 23:59:59, 999 stays in the day, 1000 is midnight of the 29th, 500
  // goes back to the 28th and kDen + 1000 reaches 1 March.
  for (const int64_t ms : {int64_t(0), int64_t(999), int64_t(1000), int64_t(1001), kDen, int64_t(500), kDen + 1000,
                           -kDen, int64_t(-1), 2 * kDen + 1, int64_t(1001)}) {
    const plat::WallTime a = kalendar.At(ms), b = plat::detail::AddMilliseconds(start, ms);
    EXPECT_EQ(std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second, a.millisecond, a.dayOfWeek),
              std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond, b.dayOfWeek))
        << ms;
    // Compared exactly, without a tolerance: both ways must give the same double.
    EXPECT_EQ(a.dateTime, b.dateTime) << ms;
  }
}

}  // namespace
