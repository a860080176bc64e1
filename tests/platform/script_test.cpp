// Input scripts: the lines, and the timeline that drives a window through
// the program's own waiting loops.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/app_internal.h"
#include "platform/drive.h"
#include "tests/platform/app_fixture.h"

namespace {

using apptest::AppTest;
using plat::MouseButton;
using Op = plat::detail::ScriptCommand::Op;
namespace app = plat::app;
namespace drive = plat::drive;
namespace fs = std::filesystem;

// Scripts are UTF-8 files; narrow literals here are code page 1250.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// One script line and the whole command it must give. The defaults matter as much as the values
// listed: the test compares every field, so a parser that filled in something a command does not
// use would fail.
struct GoodLine {
  std::string line;
  Op op;
  int64_t ms = 0;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  unsigned shift = 0;
  uint16_t key = 0;
  // Holds code page 1250 bytes, as the narrow literals of this file do, even where the line itself
  // is UTF-8.
  std::string text = "";
  int notches = 0;
};

TEST(ScriptLine, GoodLinesGiveTheirCommands) {
  // The modifiers are bits that add up, so shift, ctrl and alt together give 7, and they may stand
  // before or after the button. A single digit after "key" is the character, so "key 5" gives '5'
  // (0x35), while a longer number is the key code itself: "key 113" gives the same 0x71 as "key
  // F2".
  const GoodLine cases[] = {
      {"wait 500", Op::Wait, 500},
      {"  wait 0   # nothing at all", Op::Wait, 0},
      {"click 10 20", Op::Click, 0, 10, 20},
      {"CLICK 10 20 right shift ctrl alt", Op::Click, 0, 10, 20, MouseButton::Right, 7},
      {"click 1 2 middle\r", Op::Click, 0, 1, 2, MouseButton::Middle},
      {"click 1 2 alt left", Op::Click, 0, 1, 2, MouseButton::Left, plat::kAlt},
      {"move 799 599", Op::Move, 0, 799, 599},
      {"press 10 20", Op::Press, 0, 10, 20},
      {"PRESS 1 2 middle ctrl", Op::Press, 0, 1, 2, MouseButton::Middle, plat::kCtrl},
      {"release 3 4 right", Op::Release, 0, 3, 4, MouseButton::Right},
      {"wheel 400 300 2", Op::Wheel, 0, 400, 300, MouseButton::Left, 0, 0, "", 2},
      {"wheel 0 0 -1000  # all the way up", Op::Wheel, 0, 0, 0, MouseButton::Left, 0, 0, "", -1000},
      {"key F2", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x71},
      {"key f12 ctrl", Op::Key, 0, 0, 0, MouseButton::Left, plat::kCtrl, 0x7B},
      {"key 113", Op::Key, 0, 0, 0, MouseButton::Left, 0, 113},
      {"key a shift", Op::Key, 0, 0, 0, MouseButton::Left, plat::kShift, 'A'},
      {"key 5", Op::Key, 0, 0, 0, MouseButton::Left, 0, '5'},
      {"key CAPSLOCK", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x14},
      {"key capital", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x14},
      {"key ESC", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x1B},
      {"key space", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x20},
      {"key Enter", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x0D},
      {"key TAB", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x09},
      {"key BACK", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x08},
      {"key down", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x28},
      {"key numpad3", Op::Key, 0, 0, 0, MouseButton::Left, 0, 0x63},
      // The text is code page 1250 in the system, UTF-8 in the script; '#'
      // and trailing blanks belong to it.
      {Utf8(u8"type Žluťoučký kůň #1 "), Op::Type, 0, 0, 0, MouseButton::Left, 0, 0, "Žluťoučký kůň #1 "},
      {"shot out dir/a b.bmp  # the picture", Op::Shot, 0, 0, 0, MouseButton::Left, 0, 0, "out dir/a b.bmp"},
      {"close", Op::Close},
      {"# a comment", Op::None},
      {"", Op::None},
      {"   \r", Op::None},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    // A new command for each line, so that a field left unset cannot pass with the value of the
    // line before.
    plat::detail::ScriptCommand cmd;
    std::string error;
    ASSERT_TRUE(plat::detail::ParseScriptLine(c.line, cmd, &error)) << error;
    EXPECT_EQ(cmd.op, c.op);
    EXPECT_EQ(cmd.ms, c.ms);
    EXPECT_EQ(cmd.x, c.x);
    EXPECT_EQ(cmd.y, c.y);
    EXPECT_EQ(cmd.button, c.button);
    EXPECT_EQ(cmd.shift, c.shift);
    EXPECT_EQ(cmd.key, c.key);
    EXPECT_EQ(cmd.text, c.text);
    EXPECT_EQ(cmd.notches, c.notches);
  }
}

TEST(ScriptLine, BadLinesAreRefusedWithAReason) {
  // Several of these sit just past a limit or a rule that a good line keeps: 1000 notches are
  // accepted and 1001 refused, a wheel turn of 0 is refused in either spelling, a second button or
  // a repeated modifier is refused, and a key takes modifiers but no button. The text lines fail
  // because one is not valid UTF-8 and the other has characters that code page 1250 lacks.
  const std::string cases[] = {
      "wait",          "wait -5",           "wait 1.5",        "wait 5 6",      "wait 2000000000",
      "click 10",      "click 10 x",        "click -1 5",      "click 1 2 left right",
      "click 1 2 shift shift",              "click 1 2 double", "move 1 2 shift", "move 1",
      "key",           "key F25",           "key 255",         "key 00",        "key NOPE",
      "key A hyper",   "key A right",       "type",            "type \xff\xfe",  Utf8(u8"type 漢字"),
      "shot",          "shot   # nothing",  "close now",       "jump 1 2",
      "press 1",       "release 1 2 double", "wheel 1 2",      "wheel 1 2 0",   "wheel 1 2 -0",
      "wheel 1 2 +3",  "wheel 1 2 --1",     "wheel 1 2 -",     "wheel 1 2 1001", "wheel 1 2 3 shift",
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line);
    plat::detail::ScriptCommand cmd;
    std::string error;
    EXPECT_FALSE(plat::detail::ParseScriptLine(line, cmd, &error));
    // A refusal must also give its reason, not just return false.
    EXPECT_FALSE(error.empty());
  }
}

using ScriptTest = AppTest;

TEST_F(ScriptTest, AKeyGoesDownTypesAndComesUpWithItsModifiersHeld) {
  std::string error;
  ASSERT_TRUE(drive::ScriptLine("key a shift", &error)) << error;
  ASSERT_TRUE(drive::ScriptLine("key 1", &error)) << error;
  ASSERT_TRUE(drive::ScriptLine("key f5 alt", &error)) << error;
  app::ProcessMessages();
  // Shift makes the typed character a capital 'A', while key 65 itself is the same with or without
  // it. F5 (116) types nothing, so no press stands between its down and up. No line waits, hence
  // the time 0 throughout.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"keydown 65 s1 now1@0", "press A@0", "keyup 65@0", "keydown 49 s0 now0@0",
                                                "press 1@0", "keyup 49@0", "keydown 116 s2 now2@0", "keyup 116@0"}));
  // The modifiers are held only for their own key and are up again afterwards.
  EXPECT_EQ(app::ShiftState(), 0u);
}

TEST_F(ScriptTest, ClickMovesTheCursorFirstAndSetCursorPosMovesTheMouse) {
  drive::Click(30, 40, MouseButton::Right, plat::kCtrl);
  app::SetCursorPos(7, 8);
  app::SetCursorPos(7, 8);  // already there: no second move
  // The position is already the new one before any message is processed; only the move event waits
  // for the pump.
  int x = 0, y = 0;
  app::GetCursorPos(x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  app::ProcessMessages();
  // The down event counts its own button among the held ones: 16 for the right button plus 4 for
  // ctrl gives s20. At the up event the button is no longer held, so only ctrl's 4 remains.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"move 30,40@0", "down 30,40 b1 s20@0", "up 30,40 s4@0", "move 7,8@0"}));
}

// A press and a release each move the mouse there first; the moves between
// them carry the held button, as a drag's moves do. The wheel turns where
// the mouse is taken to.
TEST_F(ScriptTest, PressMoveAndReleaseDragAndTheWheelTurnsWhereTheMouseIs) {
  for (const char* line : {"press 10 20", "move 30 40", "release 30 40", "move 50 60", "wheel 50 60 -2",
                           "wheel 70 80 3", "press 5 5 right", "release 6 5 right"}) {
    std::string error;
    ASSERT_TRUE(drive::ScriptLine(line, &error)) << line << ": " << error;
  }
  app::ProcessMessages();
  // A move is recorded only when the position changes: the release at 30,40 and the first wheel
  // turn at 50,60 find the mouse already there, while the second wheel turn has to take it to
  // 70,80 first.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"move 10,20@0", "down 10,20 b0 s8@0", "move 30,40@0", "up 30,40 s0@0",
                                                "move 50,60@0", "wheel 50,60 -2 s0@0", "move 70,80@0",
                                                "wheel 70,80 3 s0@0", "move 5,5@0", "down 5,5 b1 s16@0", "move 6,5@0",
                                                "up 6,5 s0@0"}));
  // One entry for each of the six moves in the log. Only the moves to 30,40 and to 6,5 happen
  // between a press and its release, so only they carry a button.
  EXPECT_EQ(sink.moveShifts, (std::vector<unsigned>{0, plat::kLeftButton, 0, 0, 0, plat::kRightButton}));
}

TEST_F(ScriptTest, ShowingActivatesMinimisingDeactivatesAndReactivateDoesBoth) {
  plat::Window& w = app::MainWindow();
  w.Show();
  // Showing a window that is already active adds no second activation to the log.
  w.Show();
  app::ProcessMessages();
  EXPECT_TRUE(w.HasFocus());
  w.Minimize();
  app::ProcessMessages();
  EXPECT_FALSE(w.HasFocus());
  drive::Reactivate();  // not focused: only the activation counts
  drive::Reactivate();
  app::ProcessMessages();
  // The first two entries come from Show and Minimize, the third from the first Reactivate, and
  // the last pair from the second one, which finds the window focused.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"activated@0", "deactivated@0", "activated@0", "deactivated@0",
                                                "activated@0"}));
}

// The program's start-up waits in its own loop for a click; the script's
// click arrives there, its picture is taken after the click was handled,
// and the end of the script closes the window.
struct WaitingProgram : apptest::RecordingSink {
  // inLoop is true only while Activated is waiting; the click handler copies it to clickedInLoop,
  // so the test can tell a click delivered inside that loop from one delivered after it.
  bool inLoop = false, clickedInLoop = false, clicked = false;
  void Activated() override {
    Note("activated");
    inLoop = true;
    // Checking Terminated as well lets the loop end if the program is stopped before a click
    // comes. Each round moves the virtual clock by 50 ms, so a click scripted at 200 arrives in
    // the fourth round.
    while (!clicked && !app::Terminated()) {
      app::Sleep(50);
      app::ProcessMessages();
    }
    inLoop = false;
  }
  void MouseDown(int x, int y, MouseButton b, unsigned shift) override {
    RecordingSink::MouseDown(x, y, b, shift);
    clickedInLoop = inLoop;
    clicked = true;
    app::ProcessMessages();  // the shot on the next line waits for this handler
    // Painted only after the nested pump. A picture taken during that pump would lack this pixel,
    // and the test looks for it in the saved file.
    app::MainWindow().Surface().SetPixel(x, y, plat::RgbOf(1, 2, 3));
  }
};

std::string TempName(const std::string& stem) {
  // The process id keeps test processes running at the same time from sharing a file.
  return (fs::temp_directory_path() / (stem + std::to_string(::getpid()))).string();
}

TEST(ScriptTimeline, AClickReachesTheProgramsWaitingLoopAndTheEndClosesTheWindow) {
  const std::string shot = TempName("timeline_shot") + ".bmp";
  drive::StartScript({"# start-up waits for a click", "wait 200", "click 10 20", "shot " + shot, "wait 100"});
  WaitingProgram program;
  app::MainWindow().SetSink(&program);
  app::MainWindow().Show();
  EXPECT_EQ(app::Run(), 0);
  EXPECT_TRUE(program.clickedInLoop);
  // The script's waits add up: the click comes at 200 and the close, asked for when the lines run
  // out, at 200 + 100 = 300.
  EXPECT_EQ(program.log, (std::vector<std::string>{"activated@0", "move 10,20@200", "down 10,20 b0 s8@200",
                                                   "up 10,20 s0@200", "close@300"}));
  apptest::Bmp24 picture;
  ASSERT_TRUE(picture.Load(shot));
  EXPECT_EQ(picture.Pixel(10, 20), plat::RgbOf(1, 2, 3));
  fs::remove(shot);
  // These tests have no fixture, so each one calls this itself, while its sink still exists.
  app::InitForTests();
}

TEST(ScriptTimeline, ABadLineStopsTheScriptClosesTheWindowAndFailsTheRun) {
  // The third line is no command. The click before it is still delivered, the one after it never
  // is, and the close comes at 10, where the script stopped.
  drive::StartScript({"wait 10", "click 1 2", "frobnicate", "click 3 4"});
  apptest::RecordingSink sink;
  app::MainWindow().SetSink(&sink);
  EXPECT_EQ(app::Run(), 3);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"move 1,2@10", "down 1,2 b0 s8@10", "up 1,2 s0@10", "close@10"}));
  app::InitForTests();
}

TEST(ScriptTimeline, AWindowThatRefusesToCloseMayFinishItsWorkOrIsEnded) {
  {
    // It refuses, then ends itself a second later.
    drive::StartScript({"wait 10"});
    apptest::RecordingSink sink;
    sink.allowClose = false;
    plat::Timer later(1000);
    later.onTimer = [] { app::Terminate(0); };
    app::MainWindow().SetSink(&sink);
    EXPECT_EQ(app::Run(), 0);
    // The timer counts from its creation at 0, not from the refused close at 10, so the run ends
    // at 1000, just before the close would be asked for again at 1010.
    EXPECT_EQ(app::TickMs(), 1000);
    app::InitForTests();
  }
  {
    // It never closes, though asked again every second: a minute later the
    // run is ended.
    drive::StartScript({"close", "wait 10"});
    apptest::RecordingSink sink;
    sink.allowClose = false;
    // The timer does no work; it only keeps something due every 20 ms. The repeated requests fall
    // between its ticks, at 1010 for example, so they do not depend on it.
    plat::Timer tick(20);
    tick.onTimer = [] {};
    app::MainWindow().SetSink(&sink);
    EXPECT_EQ(app::Run(), 4);
    std::vector<std::string> closes = {"close@0", "close@10"};
    // The last request is at 10 + 59 * 1000 = 59010. At 60010 the run ends with status 4 instead
    // of asking once more.
    for (int s = 1; s < 60; ++s) closes.push_back("close@" + std::to_string(10 + 1000 * s));
    EXPECT_EQ(sink.log, closes);
    EXPECT_EQ(app::TickMs(), 60010);
    app::InitForTests();
  }
}

// A window of the program in front takes the close at the script's end
// for itself (the sink refuses it once); the close asked again a second
// later ends the program, with no timer left to wait for.
TEST(ScriptTimeline, TheEndAsksAgainUntilTheWindowBehindCloses) {
  struct FrontWindow : apptest::RecordingSink {
    bool front = true;
    bool CloseRequested() override {
      Note("close");
      // The old value is kept before the flag is cleared, so the first request returns false and
      // every later one true.
      const bool was = front;
      front = false;
      return !was;
    }
  };
  drive::StartScript({"wait 10"});
  FrontWindow sink;
  app::MainWindow().SetSink(&sink);
  // A close that was refused at first leaves no trace in the status once a later one is accepted.
  EXPECT_EQ(app::Run(), 0);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"close@10", "close@1010"}));
  app::InitForTests();
}

}  // namespace
