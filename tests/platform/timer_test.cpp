// Timers, pumping, sleeping, modal loops and termination on the null backend.
#include <gtest/gtest.h>

#include "platform/drive.h"
#include "tests/platform/app_fixture.h"

namespace {

using apptest::AppTest;
using plat::Timer;
namespace app = plat::app;
namespace drive = plat::drive;

using TimerTest = AppTest;

TEST_F(TimerTest, DueTimersFireInTimeOrderAndEqualTimesInCreationOrder) {
  std::vector<std::string> fired;
  // Records the timer's name with the virtual time of the call, such as "b20".
  auto note = [&](char name) { fired.push_back(std::string(1, name).append(std::to_string(app::TickMs()))); };
  Timer a(30), b(20), c(20);
  a.onTimer = [&] { note('a'); };
  b.onTimer = [&] { note('b'); };
  c.onTimer = [&] { note('c'); };
  drive::Wait(60);
  // At 60 all three are due together, and a goes first because it was created first, although its
  // interval is the longest.
  EXPECT_EQ(fired, (std::vector<std::string>{"b20", "c20", "a30", "b40", "c40", "a60", "b60", "c60"}));
  EXPECT_EQ(app::TickMs(), 60);
}

TEST_F(TimerTest, ChangingIntervalOrEnablingStartsANewPeriod) {
  std::vector<int64_t> at;
  Timer t(100);
  t.onTimer = [&] { at.push_back(app::TickMs()); };
  drive::Wait(50);
  // The new period starts at the current time, 50, so the call comes at 50 + 40 = 90; the old one
  // would have come at 100.
  t.SetInterval(40);  // due at 90
  drive::Wait(45);
  t.SetEnabled(false);
  drive::Wait(100);
  t.SetEnabled(true);  // at 195: due at 235
  drive::Wait(40);
  drive::Wait(20);
  // At 255 a restarted period would end at 295; the call recorded at 275 shows that neither setter
  // disturbed it.
  t.SetInterval(40);  // the same value: the period goes on
  t.SetEnabled(true);
  drive::Wait(20);
  EXPECT_EQ(at, (std::vector<int64_t>{90, 235, 275}));

  // An interval of 0 keeps a timer silent even though it is enabled.
  Timer disabled(10, false), zero(0);
  int count = 0;
  disabled.onTimer = zero.onTimer = [&] { ++count; };
  drive::Wait(100);
  EXPECT_EQ(count, 0);
}

TEST_F(TimerTest, ARunningHandlerIsNotReenteredWhenItPumps) {
  int depth = 0, maxDepth = 0, tFired = 0, uFiredInside = 0;
  Timer t(10), u(10);
  t.onTimer = [&] {
    ++tFired;
    maxDepth = std::max(maxDepth, ++depth);
    app::Sleep(25);
    app::ProcessMessages();  // t is due again, u is due: only u fires
    --depth;
  };
  u.onTimer = [&] {
    if (depth > 0) ++uFiredInside;
  };
  app::Sleep(10);
  app::ProcessMessages();
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(tFired, 1);
  // Checked before the next pump, because t's handler then sleeps and pumps again and could count
  // u once more.
  EXPECT_EQ(uFiredInside, 1);
  // The periods t missed while it ran fire once at the next pump.
  app::ProcessMessages();
  EXPECT_EQ(tFired, 2);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(TimerTest, MissedPeriodsFireOnceAndKeepTheRhythm) {
  std::vector<int64_t> at;
  Timer t(10);
  t.onTimer = [&] { at.push_back(app::TickMs()); };
  app::Sleep(55);  // five periods pass without pumping
  app::ProcessMessages();
  app::ProcessMessages();
  drive::Wait(5);
  // The next call is due at 60, on the grid counted from 0; a period restarted at 55 would have
  // given 65.
  EXPECT_EQ(at, (std::vector<int64_t>{55, 60}));
}

TEST_F(TimerTest, SleepNeitherDeliversInputNorFiresTimersButPumpingDoes) {
  int fired = 0;
  Timer t(50);
  t.onTimer = [&] { ++fired; };
  drive::Click(5, 6);
  app::Sleep(100);
  EXPECT_EQ(app::TickMs(), 100);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(sink.log.empty());
  app::ProcessMessages();
  EXPECT_EQ(fired, 1);
  // Events carry the time of their delivery, 100, not the time 0 at which the click was queued.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"move 5,6@100", "down 5,6 b0 s8@100", "up 5,6 s0@100"}));
}

TEST_F(TimerTest, ATimerMayBeDestroyedOrReplacedByItsOwnHandler) {
  int second = 0;
  auto t = std::make_unique<Timer>(10);
  Timer other(10);
  other.onTimer = [&] { ++second; };
  // The handler still uses its captured t after replacing onTimer, so whatever fires timers must
  // keep the running function alive until it returns.
  t->onTimer = [&] {
    t->onTimer = [] {};
    t.reset();
  };
  drive::Wait(10);
  EXPECT_EQ(t, nullptr);
  // The other timer, due at the same moment, still fires after the first one is gone.
  EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, RunModalPumpsUntilDoneAndMovesTheVirtualClock) {
  int count = 0;
  Timer t(100);
  t.onTimer = [&] { ++count; };
  app::RunModal([&] { return count >= 3; });
  EXPECT_EQ(count, 3);
  EXPECT_EQ(app::TickMs(), 300);

  // Nothing could ever end it: without a script it returns.
  t.SetEnabled(false);
  // With no timer enabled the condition can never change, and the clock stays where it was.
  app::RunModal([] { return false; });
  EXPECT_EQ(app::TickMs(), 300);
}

TEST_F(TimerTest, TerminateEndsAfterTheHandlerAndStopsThePumping) {
  bool after = false;
  int fired = 0;
  Timer t(10);
  t.onTimer = [&] {
    ++fired;
    app::Terminate(5);
    // Terminate returns to its caller, so the rest of the handler still runs.
    after = true;
    drive::Click(1, 1);
    app::ProcessMessages();  // does nothing any more
  };
  drive::Wait(100);
  EXPECT_TRUE(after);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(app::Terminated());
  EXPECT_EQ(app::ExitStatus(), 5);
  EXPECT_EQ(app::TickMs(), 10);  // the wait returned early
  // The click queued after Terminate is never delivered.
  EXPECT_TRUE(sink.log.empty());
  EXPECT_EQ(app::Run(), 5);
}

TEST_F(TimerTest, VirtualClockStartsOnAMondayMorningAndMovesOnlyBySleeping) {
  plat::WallTime t = app::Now();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.dayOfWeek, 2);  // Sunday counts 1
  // The whole part counts days and the fraction is the time of day, so eight in the morning adds a
  // third.
  EXPECT_DOUBLE_EQ(t.dateTime, 46027.0 + 8.0 / 24);
  // Sixteen hours from 8:00 reach midnight exactly; the remaining 1234 ms show as 1 second and 234
  // milliseconds of the next day.
  app::Sleep(16 * 3600 * 1000 + 1234);
  t = app::Now();
  EXPECT_EQ(t.day, 6);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 1);
  EXPECT_EQ(t.millisecond, 234);
  EXPECT_EQ(t.dayOfWeek, 3);
}

}  // namespace
