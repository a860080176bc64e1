// What the two backends of the application share: the input queue, the
// timers, the state of the application and the backend interface. Private to
// platform/.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"

namespace plat::detail {

// One piece of input for the main window, queued and delivered in order.
struct Input {
  enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, KeyPress, Activate, Deactivate, Close };
  Kind kind = Kind::MouseMove;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  int notches = 0;  // Wheel: positive toward the user
  uint16_t key = 0;
  unsigned shift = 0;
  char ch = 0;
};

class BackendImpl {
 public:
  virtual ~BackendImpl() = default;
  virtual Backend Kind() const = 0;
  virtual int64_t TickMs() = 0;
  virtual WallTime Now() = 0;
  virtual void Sleep(unsigned ms) = 0;
  // Input, due timers and (null) due script lines; the sdl backend also
  // presents the window.
  virtual void Pump() = 0;
  // Pumps and waits for more until done() is true or the application ends.
  virtual void Loop(const std::function<bool()>& done) = 0;
  virtual unsigned ShiftState() = 0;
  virtual void GetCursorPos(int& x, int& y) = 0;
  virtual void SetCursorPos(int x, int y) = 0;
  virtual void PlayWav(std::string_view path) = 0;
  virtual void MessageBox(std::string_view text, std::string_view caption) = 0;
  // The main window's title, size, visibility or minimised state changed.
  virtual void WindowChanged() {}
  virtual display::Mode Desktop() = 0;
  // The room the desktop the main window is shown on leaves for a window: a
  // panel mode larger than this cannot be switched to.
  virtual display::Mode Bounds() { return Desktop(); }
  // Shows the main window's title and picture as they are now, without
  // reading or handling any input.
  virtual void Repaint() {}
  // The exit status of Run, given the one the program asked for.
  virtual int Finish(int status) { return status; }
};

struct AppState {
  std::unique_ptr<BackendImpl> backend;
  std::vector<std::string> args;
  Window window;
  bool terminated = false;
  int exitStatus = 0;
  std::optional<uint32_t> seed;
  std::vector<std::string> played;
  std::deque<Input> queue;
  int cursorX = 0, cursorY = 0;
  unsigned heldShift = 0;  // modifiers of the key or button being held (null)
  unsigned heldButtons = 0;
  display::Mode mode;      // the mode the program believes the screen is in
  bool modeSet = false;
  std::function<void()> repaintHook;  // tests: called at each app::Repaint (null)
  // The moment the backend started: on the real clock and on the clock that
  // Now reads (seconds of the epoch), which file times are measured against.
  double realStart = 0;
  double clockStart = 0;
};

// The one application (never destroyed, so that timers of static forms can
// unregister at exit in any order).
AppState& State();

void Enqueue(const Input& e);
// Delivers the queued input one event at a time: a handler that pumps takes
// the events after its own.
void DeliverQueued();
// Fires, earliest first, every enabled timer that is due and not inside its
// handler. Each timer fires at most once per call.
void FireDueTimers();
// The earliest due time among the timers that can fire; false when none can.
bool NextTimerDue(int64_t& due);
// Every enabled timer starts a new period at the backend's current time.
void RestartTimers();

// The character a key types with the given shift state; 0 for none.
char CharOfKey(uint16_t vk, unsigned shift);

// One line of an input script.
struct ScriptCommand {
  enum class Op { None, Wait, Click, Press, Release, Move, Wheel, Key, Type, Shot, Close };
  Op op = Op::None;
  int64_t ms = 0;
  int x = 0, y = 0;
  int notches = 0;  // Wheel: positive toward the user
  MouseButton button = MouseButton::Left;
  unsigned shift = 0;
  uint16_t key = 0;
  std::string text;  // Type: code page 1250; Shot: the file
};
// A blank or comment line gives Op::None.
bool ParseScriptLine(std::string_view line, ScriptCommand& cmd, std::string* error);

// Local calendar arithmetic of the virtual clock (no daylight saving: the
// clock moves exactly as the program sleeps).
bool ParseStartTime(std::string_view text, WallTime& out);
WallTime AddMilliseconds(const WallTime& start, int64_t ms);

// The calendar of a virtual clock, read every tick: the start is turned
// into milliseconds once, and the date is worked out again only when the
// day changes. At(ms) gives the same as AddMilliseconds(start, ms).
class VirtualCalendar {
 public:
  explicit VirtualCalendar(const WallTime& start);
  WallTime At(int64_t ms);

 private:
  int64_t startMs_;
  bool dated_ = false;
  int64_t days_ = 0;  // the day whose date last_ holds
  WallTime last_;
};
WallTime RealLocalTime();

// The largest side of the null backend's desktop.
inline constexpr int kLargestDesktopSide = 32767;
// The size of the null backend's desktop, "WIDTHxHEIGHT", each side from 1
// to kLargestDesktopSide.
bool ParseDesktopSize(std::string_view text, display::Mode& out);
// The null backend's desktop when SIM_DESKTOP does not say otherwise.
inline constexpr display::Mode kNullDesktop{1920, 1080, 32};

// The backends. MakeNull takes the script's lines (none for tests), the
// start of its virtual clock and the size of its desktop.
std::unique_ptr<BackendImpl> MakeNull(bool scripted, std::vector<std::string> lines, const WallTime& start,
                                      const display::Mode& desktop);
// Null when no window can be opened; error says why.
std::unique_ptr<BackendImpl> MakeSdl(std::string* error);

}  // namespace plat::detail
