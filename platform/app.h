// The application: the main window, the event queue, timers, message pumping,
// the wall clock, the cursor and the keyboard state, sound and message boxes.
//
// Everything runs on one thread. Two backends exist: "sdl" (a real window,
// audio and input) and "null" (no window and no audio; a virtual wall clock
// that moves only as the program sleeps or as its input script says). The
// backend is chosen at start from the environment (SIM_BACKEND, SIM_SCRIPT,
// SIM_SEED, SIM_START, SIM_DESKTOP).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace plat {

enum class Backend { Sdl, Null };

enum class MouseButton { Left, Right, Middle };

// Keyboard and mouse state bits, as the class library's shift state has them.
enum ShiftBit : unsigned {
  kShift = 1,
  kAlt = 2,
  kCtrl = 4,
  kLeftButton = 8,
  kRightButton = 16,
  kMiddleButton = 32,
};

// Windows virtual-key numbers of the keys the system looks at.
namespace vk {
constexpr uint16_t kBack = 0x08, kTab = 0x09, kReturn = 0x0D, kShift = 0x10, kControl = 0x11,
                   kMenu = 0x12, kPause = 0x13, kCapital = 0x14, kEscape = 0x1B, kSpace = 0x20,
                   kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24, kLeft = 0x25, kUp = 0x26,
                   kRight = 0x27, kDown = 0x28, kInsert = 0x2D, kDelete = 0x2E, kF1 = 0x70,
                   kF2 = 0x71, kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77,
                   kF9 = 0x78, kF10 = 0x79, kF11 = 0x7A, kF12 = 0x7B, kNumpad0 = 0x60,
                   kMultiply = 0x6A, kAdd = 0x6B, kSubtract = 0x6D, kDecimal = 0x6E, kDivide = 0x6F;
// '0'..'9' and 'A'..'Z' are their ASCII codes.
}  // namespace vk

// The local date and time.
struct WallTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 1;  // 1 Sunday .. 7 Saturday, as the platform counts
  double dateTime = 0;  // days since 1899-12-30 with the time as fraction
};

// A timer component: interval, enabled flag and handler. Changing the
// interval or enabling it starts a new period (setting the value it already
// has changes nothing, as with the class library's timer); an interval of 0
// never fires. A timer fires only while messages are pumped. A handler is
// never re-entered: while it runs, pumping messages does not fire the same
// timer again. A period missed while the program was busy fires once, not
// once per missed period, and the periods keep their rhythm.
class Timer {
 public:
  explicit Timer(unsigned intervalMs = 1000, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  void SetInterval(unsigned ms);
  unsigned Interval() const { return interval_; }

  std::function<void()> onTimer;

  // Used by the backends.
  int64_t due = 0;       // backend time (ms) of the next firing
  bool running = false;  // inside its handler
  uint64_t order = 0;    // creation order: equal due times fire in this order

 private:
  unsigned interval_;
  bool enabled_;
};

// The receiver of the main window's input. The forms layer implements it; the
// default does nothing but let the window be closed.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void MouseDown(int x, int y, MouseButton b, unsigned shift) { (void)x, (void)y, (void)b, (void)shift; }
  virtual void MouseUp(int x, int y, MouseButton b, unsigned shift) { (void)x, (void)y, (void)b, (void)shift; }
  virtual void MouseMove(int x, int y, unsigned shift) { (void)x, (void)y, (void)shift; }
  // The wheel turned over (x, y) by whole notches: positive toward the user
  // (the view moves on, down the page), negative away from the user.
  virtual void MouseWheel(int x, int y, int notches, unsigned shift) { (void)x, (void)y, (void)notches, (void)shift; }
  virtual void KeyDown(uint16_t key, unsigned shift) { (void)key, (void)shift; }
  virtual void KeyUp(uint16_t key, unsigned shift) { (void)key, (void)shift; }
  // A character typed (code page 1250).
  virtual void KeyPress(char c) { (void)c; }
  virtual void Activated() {}
  virtual void Deactivated() {}
  // The window manager (or the script) asks to close the window. Return false
  // to keep it open; true ends the application.
  virtual bool CloseRequested() { return true; }
  // Draws what lies over the canvas (the controls) into a copy of it.
  virtual void DrawOverlay(Canvas& composed) { (void)composed; }
};

// The main window: a borderless, always-on-top window whose client area is
// the canvas, of the logical size 800 or 960 x 600, scaled to fit the desktop.
class Window {
 public:
  Canvas& Surface() { return canvas_; }
  const Canvas& Surface() const { return canvas_; }

  // Sets the logical client size; the canvas keeps what fits and the new
  // area takes the window colour.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return canvas_.Width(); }
  int ClientHeight() const { return canvas_.Height(); }

  // The window colour: the background the window is erased with.
  void SetColor(Rgb c);
  Rgb Color() const { return color_; }
  // Erases the whole client area with the window colour.
  void Erase();

  // The caption, code page 1250.
  void SetTitle(std::string_view title);
  const std::string& Title() const { return title_; }

  // Showing the window activates it; minimising gives the focus away and
  // restoring takes it back (Activated / Deactivated reach the sink at the
  // next pump).
  void Show();
  void Hide();
  bool Visible() const { return visible_; }
  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }
  bool HasFocus() const { return focused_; }

  void SetSink(EventSink* sink) { sink_ = sink; }
  EventSink& Sink() { return sink_ ? *sink_ : defaultSink_; }

  // The canvas with the controls drawn over it: what the window shows.
  void Compose(Canvas& out);

  // Used by the backends.
  void SetFocused(bool f) { focused_ = f; }
  void SetMinimizedFlag(bool m) { minimized_ = m; }
  // Back to its state at start: 800 x 600 black, hidden, no title, no sink.
  void Reset();

 private:
  Canvas canvas_{800, 600};
  Rgb color_ = 0;
  std::string title_;
  bool visible_ = false;
  bool minimized_ = false;
  bool focused_ = false;
  EventSink* sink_ = nullptr;
  EventSink defaultSink_;
};

namespace app {

// Chooses the backend from the environment and opens it. For a program:
// with SIM_BACKEND=null and no SIM_SCRIPT it prints how to run and returns
// false with exitCode 2. Call once at start.
bool Init(int argc, char** argv, int* exitCode);
// Opens the null backend for tests: no script, virtual clock at SIM_START or
// a fixed default, the desktop SIM_DESKTOP or the default, nothing closes by
// itself. Resets the application state
// (timers stay registered with their owners).
void InitForTests();
Backend CurrentBackend();
// The command line, the program itself first.
const std::vector<std::string>& Arguments();

Window& MainWindow();

// The message loop: runs until Terminate. Returns the exit status. A
// scripted null run ends with status 3 when a script line was bad (unless
// the program chose a status of its own) and 4 when the window would not
// close within a minute of virtual time after the script ended.
int Run();
// Ends the application after the current handler; code after the call keeps
// running to the end of the handler. A later call may turn a status of 0
// into a failure status, never a failure status into another.
void Terminate(int exitStatus = 0);
bool Terminated();
int ExitStatus();

// Lets the window process its pending messages: input and due timers (not a
// timer whose handler is running); on the null backend also the script lines
// that are due. Re-entrant; does nothing once the application terminates.
void ProcessMessages();
// A modal loop: pumps messages and waits until done() is true or the
// application ends. On the null backend it moves the virtual clock from one
// due timer or script line to the next; without a script (tests) it returns
// when nothing is left that could make done() true.
void RunModal(const std::function<bool()>& done);
// Sleeps without processing messages.
void Sleep(unsigned ms);
// Shows the main window as it stands now, its title and its picture,
// without processing messages: a long handler that keeps the input and the
// timers waiting still lets the user see how far it got.
void Repaint();

WallTime Now();
// Seconds since the epoch (UTC, as file times count) of a local date and
// time, by the rules of the local time zone.
double EpochSeconds(const WallTime& local);
// A file time (seconds of the epoch, as listings give them) on the clock
// that Now reads: as it is on the real clock (to within a second); moved on
// the virtual clock by as far as that stood from the real one when the
// application started, so that a file's age against Now is its real age,
// whatever SIM_START says.
double FileTimeOnClock(double fileTime);
// When the application started (Init, InitForTests), in seconds of the epoch
// on the clock that Now reads: a file whose time on that clock is as late or
// later was written in this run.
double StartOnClock();
// Milliseconds of a monotonic clock (virtual on the null backend).
int64_t TickMs();
// SIM_SEED when it is set to a decimal number.
std::optional<uint32_t> SeedOverride();

// The cursor in client coordinates of the main window. Setting it moves the
// mouse over the window, which then gets a mouse move.
void GetCursorPos(int& x, int& y);
void SetCursorPos(int x, int y);
// Shift, Ctrl and Alt as they are now (kShift | kCtrl | kAlt).
unsigned ShiftState();

// Plays a WAV file asynchronously; a new one cuts the one playing. A file
// that cannot be read plays nothing.
void PlayWav(std::string_view path);
// Every file passed to PlayWav, in order (the null backend keeps them; tests
// read and clear the list).
std::vector<std::string>& PlayedSounds();

// A message box with an OK button (texts in code page 1250).
void MessageBox(std::string_view text, std::string_view caption);
// One line on standard error: the program's name, ": " and the text (code
// page 1250). For failures that must not pass unseen on any backend.
void ReportError(std::string_view text);

}  // namespace app

// Display modes. The real monitor mode is never changed: a mode change sets
// the logical size of the main window.
namespace display {
struct Mode {
  int width = 0, height = 0, bitsPerPixel = 32;
};
// The modes the platform offers, from index 0; false past the last:
// 800 x 600, 960 x 600 when the desktop the window is shown on has room for
// it, and the desktop (1920 x 1080 on the null backend unless SIM_DESKTOP
// says otherwise). 800 x 600 is always offered: nothing smaller exists, and
// on a smaller desktop the window is scaled to fit.
bool EnumMode(int index, Mode& mode);
// Gives the main window the logical client size of a panel mode; the
// desktop mode gives the desktop back and leaves the window's size. False
// for a size that is not in the list.
bool ChangeMode(int width, int height);
// The mode last changed to; the desktop at start and after a restore.
Mode Current();
// Restores the desktop (nothing to restore: the mode was never changed).
void RestoreDesktop();
}  // namespace display

}  // namespace plat
