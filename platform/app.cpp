// The application object, the main window and the timers; what both
// backends share.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/font.h"

namespace plat {

namespace detail {

namespace {

struct TimerRegistry {
  std::vector<Timer*> timers;
  uint64_t created = 0;
};

// Never destroyed: forms with timers may be static objects.
TimerRegistry& Timers() {
  static TimerRegistry* r = new TimerRegistry;
  return *r;
}

Timer* FindTimer(uint64_t order) {
  for (Timer* t : Timers().timers)
    if (t->order == order) return t;
  return nullptr;
}

int64_t Clock() {
  AppState& s = State();
  return s.backend ? s.backend->TickMs() : 0;
}

bool CanFire(const Timer& t) { return t.Enabled() && t.Interval() > 0 && !t.running; }

std::optional<uint32_t> ParseSeed(const char* text) {
  if (!text || !*text) return std::nullopt;
  uint64_t v = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    v = v * 10 + uint64_t(*p - '0');
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return uint32_t(v);
}

void Deliver(const Input& e) {
  AppState& s = State();
  Window& w = s.window;
  EventSink& sink = w.Sink();
  const unsigned mods = e.shift & (kShift | kAlt | kCtrl);
  auto bit = [](MouseButton b) {
    return b == MouseButton::Left ? kLeftButton : b == MouseButton::Right ? kRightButton : kMiddleButton;
  };
  switch (e.kind) {
    case Input::Kind::MouseMove:
      s.cursorX = e.x, s.cursorY = e.y;
      sink.MouseMove(e.x, e.y, e.shift | s.heldButtons);
      break;
    case Input::Kind::Wheel:
      s.cursorX = e.x, s.cursorY = e.y;
      sink.MouseWheel(e.x, e.y, e.notches, e.shift | s.heldButtons);
      break;
    case Input::Kind::MouseDown:
      s.cursorX = e.x, s.cursorY = e.y;
      s.heldShift = mods;
      s.heldButtons |= bit(e.button);
      sink.MouseDown(e.x, e.y, e.button, e.shift | s.heldButtons);
      break;
    case Input::Kind::MouseUp:
      s.cursorX = e.x, s.cursorY = e.y;
      s.heldButtons &= ~unsigned(bit(e.button));
      sink.MouseUp(e.x, e.y, e.button, e.shift | s.heldButtons);
      s.heldShift = 0;
      break;
    case Input::Kind::KeyDown:
      s.heldShift = mods;
      sink.KeyDown(e.key, e.shift);
      break;
    case Input::Kind::KeyPress:
      sink.KeyPress(e.ch);
      break;
    case Input::Kind::KeyUp:
      sink.KeyUp(e.key, e.shift);
      s.heldShift = 0;
      break;
    case Input::Kind::Activate:
      if (w.HasFocus()) break;
      w.SetFocused(true);
      sink.Activated();
      break;
    case Input::Kind::Deactivate:
      if (!w.HasFocus()) break;
      w.SetFocused(false);
      sink.Deactivated();
      break;
    case Input::Kind::Close:
      if (sink.CloseRequested()) app::Terminate(s.exitStatus);
      break;
  }
}

}  // namespace

bool ParseDesktopSize(std::string_view text, display::Mode& out) {
  int size[2] = {0, 0};
  size_t i = 0;
  for (int k = 0; k < 2; ++k) {
    if (k == 1) {
      if (i >= text.size() || text[i] != 'x') return false;
      ++i;
    }
    const size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      size[k] = size[k] * 10 + (text[i] - '0');
      if (size[k] > kLargestDesktopSide) return false;
    }
    if (i == first || size[k] == 0) return false;
  }
  if (i != text.size()) return false;
  out = display::Mode{size[0], size[1], 32};
  return true;
}

AppState& State() {
  static AppState* s = new AppState;
  return *s;
}

void Enqueue(const Input& e) { State().queue.push_back(e); }

void DeliverQueued() {
  AppState& s = State();
  while (!s.queue.empty() && !s.terminated) {
    const Input e = s.queue.front();
    s.queue.pop_front();
    Deliver(e);
  }
}

// The firing itself, once FireDueTimers has found a timer due by now.
void FireTimersDueBy(AppState& s, int64_t now) {
  std::vector<std::pair<int64_t, uint64_t>> due;
  for (Timer* t : Timers().timers)
    if (CanFire(*t) && t->due <= now) due.emplace_back(t->due, t->order);
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    if (s.terminated) return;
    Timer* t = FindTimer(order);
    now = Clock();
    if (!t || !CanFire(*t) || t->due > now) continue;
    // The next period follows the timer's own rhythm; periods missed while
    // the program was busy collapse into this one firing.
    const int64_t interval = t->Interval();
    t->due += interval * ((now - t->due) / interval + 1);
    std::function<void()> handler = t->onTimer;  // the handler may replace it
    if (!handler) continue;
    t->running = true;
    handler();
    if (Timer* still = FindTimer(order)) still->running = false;
  }
}

void FireDueTimers() {
  AppState& s = State();
  if (s.terminated) return;
  const int64_t now = Clock();
  // Pumping is frequent and usually finds nothing due: no allocation then,
  // and no more than this test.
  int64_t first = 0;
  if (!NextTimerDue(first) || first > now) return;
  FireTimersDueBy(s, now);
}

bool NextTimerDue(int64_t& due) {
  bool any = false;
  for (const Timer* t : Timers().timers) {
    if (!CanFire(*t)) continue;
    if (!any || t->due < due) due = t->due;
    any = true;
  }
  return any;
}

void RestartTimers() {
  const int64_t now = Clock();
  for (Timer* t : Timers().timers) {
    t->due = now + t->Interval();
    t->running = false;
  }
}

}  // namespace detail

using detail::Input;
using detail::State;

// ---- Timer ----

Timer::Timer(unsigned intervalMs, bool enabled) : interval_(intervalMs), enabled_(enabled) {
  auto& reg = detail::Timers();
  order = ++reg.created;
  due = detail::Clock() + interval_;
  reg.timers.push_back(this);
}

Timer::~Timer() {
  auto& v = detail::Timers().timers;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// As the class library's timer: only a change starts a new period.
void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) due = detail::Clock() + interval_;
}

void Timer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  due = detail::Clock() + interval_;
}

// ---- Window ----

namespace {
void Changed(const Window* w) {
  auto& s = State();
  if (w == &s.window && s.backend) s.backend->WindowChanged();
}
}  // namespace

void Window::SetClientSize(int width, int height) {
  width = std::clamp(width, 0, 8192);
  height = std::clamp(height, 0, 8192);
  if (width == canvas_.Width() && height == canvas_.Height()) return;
  Canvas next(width, height, color_);
  next.CopyRect(0, 0, canvas_, 0, 0, std::min(width, canvas_.Width()), std::min(height, canvas_.Height()));
  canvas_ = std::move(next);
  Changed(this);
}

void Window::SetColor(Rgb c) { color_ = c; }
void Window::Erase() { canvas_.Fill(color_); }

void Window::SetTitle(std::string_view title) {
  title_ = std::string(title);
  Changed(this);
}

void Window::Show() {
  if (visible_) return;
  visible_ = true;
  Changed(this);
  if (this == &State().window) detail::Enqueue({.kind = Input::Kind::Activate});
}

void Window::Hide() {
  if (!visible_) return;
  visible_ = false;
  Changed(this);
}

// A minimised window gives the focus away; restoring takes it back.
void Window::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  Changed(this);
  if (this == &State().window) detail::Enqueue({.kind = Input::Kind::Deactivate});
}

void Window::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  Changed(this);
  if (this == &State().window) detail::Enqueue({.kind = Input::Kind::Activate});
}

void Window::Compose(Canvas& out) {
  out = canvas_;
  Sink().DrawOverlay(out);
}

void Window::Reset() {
  canvas_.Resize(800, 600, 0);
  color_ = 0;
  title_.clear();
  visible_ = minimized_ = focused_ = false;
  sink_ = nullptr;
}

// ---- The application ----

namespace app {

namespace {

std::string ProgramName(const std::vector<std::string>& args) {
  if (args.empty()) return "program";
  const std::string& a = args[0];
  const size_t slash = a.find_last_of('/');
  return slash == std::string::npos ? a : a.substr(slash + 1);
}

void ResetState() {
  auto& s = State();
  s.terminated = false;
  s.exitStatus = 0;
  s.played.clear();
  s.queue.clear();
  s.cursorX = s.cursorY = 0;
  s.heldShift = s.heldButtons = 0;
  s.modeSet = false;
  s.repaintHook = nullptr;
  s.window.Reset();
  s.seed = detail::ParseSeed(std::getenv("SIM_SEED"));
}

// Notes when the backend started, on the real clock and on its own. The
// real start is read from the coarse clock that file times are stamped from
// and cut to the whole second, so that a file written an instant after the
// start never has an earlier time (file systems stamp late by up to a tick
// and some keep whole seconds only).
void MarkClockStart() {
  auto& s = State();
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &ts);
  s.realStart = double(ts.tv_sec);
  s.clockStart = EpochSeconds(s.backend->Now());
}

bool Fail(int* exitCode, int code) {
  *exitCode = code;
  return false;
}

}  // namespace

bool Init(int argc, char** argv, int* exitCode) {
  auto& s = State();
  ResetState();
  // The backend is chosen here from the environment, whatever ran before.
  s.backend.reset();
  s.args.assign(argv, argv + argc);
  *exitCode = 0;
  const std::string name = ProgramName(s.args);

  const char* seed = std::getenv("SIM_SEED");
  if (seed && *seed && !s.seed)
    std::fprintf(stderr, "%s: SIM_SEED \"%s\" is not a decimal number below 2^32; the clock seeds instead\n",
                 name.c_str(), seed);

  const char* be = std::getenv("SIM_BACKEND");
  const std::string choice = be ? be : "";
  if (!choice.empty() && choice != "sdl" && choice != "null") {
    std::fprintf(stderr, "%s: SIM_BACKEND must be \"sdl\" or \"null\", not \"%s\"\n", name.c_str(), choice.c_str());
    return Fail(exitCode, 2);
  }

  const char* script = std::getenv("SIM_SCRIPT");
  const bool hasScript = script && *script;
  if (choice != "null") {
    const char* x11 = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const bool display = (x11 && *x11) || (wl && *wl);
    if (choice == "sdl" || display) {
      std::string error;
      s.backend = detail::MakeSdl(&error);
      if (!s.backend && choice == "sdl") {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", name.c_str(), error.c_str());
        return Fail(exitCode, 2);
      }
    }
    if (s.backend && hasScript)
      std::fprintf(stderr, "%s: SIM_SCRIPT is read by the null backend only; set SIM_BACKEND=null to run it\n",
                   name.c_str());
  }

  if (!s.backend) {
    if (!hasScript) {
      std::fprintf(stderr,
                   "%s: there is no window to run in.\n"
                   "Run it with a display (DISPLAY or WAYLAND_DISPLAY set, for example under xvfb-run),\n"
                   "or headless with an input script: SIM_BACKEND=null SIM_SCRIPT=FILE %s\n"
                   "Script lines: wait MS | click X Y [right|middle] [shift] [ctrl] [alt] | move X Y |\n"
                   "press X Y [right|middle] [shift] [ctrl] [alt] | release X Y (the same words) |\n"
                   "wheel X Y N (N notches, toward the user when positive) | key K [shift] [ctrl] [alt] |\n"
                   "type TEXT | shot FILE.bmp | close   (# starts a comment; a move while pressed drags)\n"
                   "SIM_START=\"YYYY-MM-DD hh:mm:ss\" sets the virtual clock, SIM_SEED the random seed,\n"
                   "SIM_DESKTOP=WIDTHxHEIGHT the size of the desktop, each from 1 to %d (default 1920x1080).\n",
                   name.c_str(), s.args.empty() ? "" : s.args[0].c_str(), detail::kLargestDesktopSide);
      return Fail(exitCode, 2);
    }
    WallTime start;
    const char* st = std::getenv("SIM_START");
    if (st && *st) {
      if (!detail::ParseStartTime(st, start)) {
        std::fprintf(stderr, "%s: SIM_START must read \"YYYY-MM-DD hh:mm:ss\", not \"%s\"\n", name.c_str(), st);
        return Fail(exitCode, 2);
      }
    } else {
      start = detail::RealLocalTime();
    }
    display::Mode desktop = detail::kNullDesktop;
    const char* ds = std::getenv("SIM_DESKTOP");
    if (ds && *ds && !detail::ParseDesktopSize(ds, desktop)) {
      std::fprintf(stderr,
                   "%s: SIM_DESKTOP must read WIDTHxHEIGHT, each from 1 to %d (such as 800x600), not \"%s\"\n",
                   name.c_str(), detail::kLargestDesktopSide, ds);
      return Fail(exitCode, 2);
    }
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(script, "rb");
    if (f) {
      char buf[4096];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
      const bool bad = std::ferror(f);
      std::fclose(f);
      if (bad) f = nullptr;
    }
    if (!f) {
      std::fprintf(stderr, "%s: cannot read the script %s\n", name.c_str(), script);
      return Fail(exitCode, 2);
    }
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
      if (b == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(char(b));
      }
    }
    if (!line.empty()) lines.push_back(line);
    s.backend = detail::MakeNull(true, std::move(lines), start, desktop);
  }
  s.mode = s.backend->Desktop();
  MarkClockStart();
  detail::RestartTimers();
  // The system's own faces are there before the program draws anything, as
  // an operating system's are; those of its own font files come as it
  // installs them.
  LoadSystemFonts();
  return true;
}

void InitForTests() {
  auto& s = State();
  ResetState();
  s.args.clear();
  WallTime start;
  const char* st = std::getenv("SIM_START");
  if (!st || !detail::ParseStartTime(st, start)) detail::ParseStartTime("2026-01-05 08:00:00", start);
  // A size that does not read leaves the default.
  display::Mode desktop = detail::kNullDesktop;
  if (const char* ds = std::getenv("SIM_DESKTOP")) detail::ParseDesktopSize(ds, desktop);
  s.backend = detail::MakeNull(false, {}, start, desktop);
  s.mode = s.backend->Desktop();
  MarkClockStart();
  detail::RestartTimers();
}

Backend CurrentBackend() {
  auto& s = State();
  return s.backend ? s.backend->Kind() : Backend::Null;
}

const std::vector<std::string>& Arguments() { return State().args; }

Window& MainWindow() { return State().window; }

int Run() {
  auto& s = State();
  if (!s.backend) return s.exitStatus;
  s.backend->Loop([] { return false; });
  return s.backend->Finish(s.exitStatus);
}

void Terminate(int exitStatus) {
  auto& s = State();
  // A failure status, once given, stays: an end that comes after it (the
  // window closed meanwhile) never turns it into success.
  if (!s.terminated || s.exitStatus == 0) s.exitStatus = exitStatus;
  s.terminated = true;
}

bool Terminated() { return State().terminated; }
int ExitStatus() { return State().exitStatus; }

void ProcessMessages() {
  auto& s = State();
  if (s.backend && !s.terminated) s.backend->Pump();
}

void RunModal(const std::function<bool()>& done) {
  auto& s = State();
  if (s.backend && !s.terminated) s.backend->Loop(done);
}

void Sleep(unsigned ms) {
  auto& s = State();
  if (s.backend) s.backend->Sleep(ms);
}

void Repaint() {
  auto& s = State();
  if (s.backend) s.backend->Repaint();
}

WallTime Now() {
  auto& s = State();
  return s.backend ? s.backend->Now() : detail::RealLocalTime();
}

double EpochSeconds(const WallTime& local) {
  tm t{};
  t.tm_year = local.year - 1900;
  t.tm_mon = local.month - 1;
  t.tm_mday = local.day;
  t.tm_hour = local.hour;
  t.tm_min = local.minute;
  t.tm_sec = local.second;
  t.tm_isdst = -1;  // the zone's rules decide whether summer time applies
  return double(::mktime(&t)) + local.millisecond / 1000.0;
}

double FileTimeOnClock(double fileTime) {
  const auto& s = State();
  // The real clock gives it back as it is (within the clocks' rounding).
  return fileTime - s.realStart + s.clockStart;
}

double StartOnClock() { return State().clockStart; }

int64_t TickMs() { return detail::Clock(); }

std::optional<uint32_t> SeedOverride() { return State().seed; }

void GetCursorPos(int& x, int& y) {
  auto& s = State();
  if (s.backend) {
    s.backend->GetCursorPos(x, y);
  } else {
    x = s.cursorX, y = s.cursorY;
  }
}

void SetCursorPos(int x, int y) {
  auto& s = State();
  if (s.backend) s.backend->SetCursorPos(x, y);
}

unsigned ShiftState() {
  auto& s = State();
  return s.backend ? s.backend->ShiftState() : 0;
}

void PlayWav(std::string_view path) {
  auto& s = State();
  if (s.backend) s.backend->PlayWav(path);
}

std::vector<std::string>& PlayedSounds() { return State().played; }

void MessageBox(std::string_view text, std::string_view caption) {
  auto& s = State();
  if (s.backend) {
    s.backend->MessageBox(text, caption);
  } else {
    std::fprintf(stderr, "%s: %s\n", Cp1250ToUtf8(caption).c_str(), Cp1250ToUtf8(text).c_str());
  }
}

void ReportError(std::string_view text) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(State().args).c_str(), Cp1250ToUtf8(text).c_str());
  std::fflush(stderr);
}

}  // namespace app

// ---- Display modes ----

namespace display {

namespace {

Mode Desktop() {
  auto& s = State();
  if (s.backend) return s.backend->Desktop();
  return detail::kNullDesktop;
}

// The basic panel mode is always offered; the wide one only where it is
// shown whole. A mode the desktop has no room for is not switched to: the
// window would be shrunk to fit, and the panel's small texts would no
// longer read.
std::vector<Mode> Modes() {
  auto& s = State();
  const Mode room = s.backend ? s.backend->Bounds() : Desktop();
  std::vector<Mode> modes = {Mode{800, 600, 32}};
  const Mode wide{960, 600, 32};
  if (wide.width <= room.width && wide.height <= room.height) modes.push_back(wide);
  modes.push_back(Desktop());
  return modes;
}

bool Same(const Mode& a, const Mode& b) { return a.width == b.width && a.height == b.height; }

}  // namespace

bool EnumMode(int index, Mode& mode) {
  const std::vector<Mode> modes = Modes();
  if (index < 0 || index >= int(modes.size())) return false;
  mode = modes[size_t(index)];
  return true;
}

bool ChangeMode(int width, int height) {
  const Mode want{width, height, 32};
  const std::vector<Mode> modes = Modes();
  auto& s = State();
  // The panel modes size the window; switching back to the desktop gives
  // the desktop back and leaves the window as it is.
  for (size_t i = 0; i + 1 < modes.size(); ++i) {
    if (!Same(modes[i], want)) continue;
    s.window.SetClientSize(width, height);
    s.mode = modes[i];
    s.modeSet = true;
    return true;
  }
  if (Same(modes.back(), want)) {
    RestoreDesktop();
    return true;
  }
  return false;
}

Mode Current() {
  auto& s = State();
  return s.modeSet ? s.mode : Desktop();
}

void RestoreDesktop() {
  auto& s = State();
  s.mode = Desktop();
  s.modeSet = false;
}

}  // namespace display

}  // namespace plat
