// The null backend: no window, no audio, a virtual clock that moves only as
// the program sleeps or as its script (or a test) lets time pass. The script
// is a timeline: its lines run in order at the current virtual time, and a
// "wait" holds the next line back until that much time has passed, in the
// main loop or in any waiting loop of the program.
#include <cstdio>

#include "platform/app_internal.h"
#include "platform/cp1250.h"
#include "platform/bmp.h"
#include "platform/drive.h"

namespace plat {

namespace detail {

namespace {

// How long a window that refused to close at the end of the script may
// keep running (virtual time) before the program is ended anyway.
constexpr int64_t kCloseGraceMs = 60000;
// Meanwhile the close is asked for again this often, as a user asks again
// when the program goes on: a window of the program in front takes a
// request for itself and closes alone.
constexpr int64_t kCloseAgainMs = 1000;

// Exit statuses of a scripted run that did not end as the script meant.
constexpr int kBadScriptStatus = 3;
constexpr int kNotClosedStatus = 4;

std::string ProgramName() {
  const auto& args = State().args;
  if (args.empty()) return "program";
  const size_t slash = args[0].find_last_of('/');
  return slash == std::string::npos ? args[0] : args[0].substr(slash + 1);
}

bool Execute(const ScriptCommand& cmd, std::string* error) {
  switch (cmd.op) {
    case ScriptCommand::Op::None:
    case ScriptCommand::Op::Wait:
      return true;
    case ScriptCommand::Op::Click:
      drive::Click(cmd.x, cmd.y, cmd.button, cmd.shift);
      return true;
    case ScriptCommand::Op::Press:
      drive::MouseDown(cmd.x, cmd.y, cmd.button, cmd.shift);
      return true;
    case ScriptCommand::Op::Release:
      drive::MouseUp(cmd.x, cmd.y, cmd.button, cmd.shift);
      return true;
    case ScriptCommand::Op::Move:
      drive::Move(cmd.x, cmd.y);
      return true;
    case ScriptCommand::Op::Wheel:
      drive::Wheel(cmd.x, cmd.y, cmd.notches);
      return true;
    case ScriptCommand::Op::Key:
      drive::Key(cmd.key, cmd.shift);
      return true;
    case ScriptCommand::Op::Type:
      drive::Type(cmd.text);
      return true;
    case ScriptCommand::Op::Shot:
      if (drive::Shot(cmd.text)) return true;
      if (error) *error = "cannot write the picture " + cmd.text;
      return false;
    case ScriptCommand::Op::Close:
      drive::Close();
      return true;
  }
  return false;
}

class NullBackend final : public BackendImpl {
 public:
  NullBackend(bool scripted, std::vector<std::string> lines, const WallTime& start, const display::Mode& desktop)
      : calendar_(start), scripted_(scripted), lines_(std::move(lines)), desktop_(desktop) {}

  Backend Kind() const override { return Backend::Null; }
  int64_t TickMs() override { return now_; }
  WallTime Now() override { return calendar_.At(now_); }
  void Sleep(unsigned ms) override { now_ += ms; }

  void Pump() override {
    // The timeline starts at the first pump, before anything is handled.
    if (!started_) {
      started_ = true;
      RunScript();
    }
    DeliverQueued();
    FireDueTimers();
    // Pumped several times a tick: with no script line waiting there is
    // nothing to run.
    if (ScriptPending()) RunScript();
    if (CloseAgainDue()) CloseAgain();
  }

  void Loop(const std::function<bool()>& done) override {
    AppState& s = State();
    while (!s.terminated && !done()) {
      Pump();
      if (s.terminated || done()) break;
      if (scripted_ && scriptDone_ && now_ - endedAt_ >= kCloseGraceMs) {
        NotClosed();
        break;
      }
      if (!Advance(false, 0)) {
        // Nothing will ever happen again.
        if (scripted_) NotClosed();
        break;
      }
    }
  }

  unsigned ShiftState() override { return State().heldShift; }

  void GetCursorPos(int& x, int& y) override {
    x = State().cursorX;
    y = State().cursorY;
  }

  // Moving the cursor moves the mouse over the window, as it does on the
  // desktop: the window gets a mouse move (none when it stays where it is).
  void SetCursorPos(int x, int y) override {
    AppState& s = State();
    if (x == s.cursorX && y == s.cursorY) return;
    s.cursorX = x, s.cursorY = y;
    Enqueue({.kind = Input::Kind::MouseMove, .x = x, .y = y});
  }

  void PlayWav(std::string_view path) override { State().played.emplace_back(path); }

  void MessageBox(std::string_view text, std::string_view caption) override {
    std::fprintf(stderr, "%s: [%s] %s\n", ProgramName().c_str(), Cp1250ToUtf8(caption).c_str(),
                 Cp1250ToUtf8(text).c_str());
  }

  // The stand-in for the desktop is all room: no task bar takes any of it.
  display::Mode Desktop() override { return desktop_; }

  // Nothing is shown; a test sees the moment (and takes its shot there).
  void Repaint() override {
    if (const std::function<void()> hook = State().repaintHook) hook();
  }

  int Finish(int status) override { return failed_ && status == 0 ? kBadScriptStatus : status; }

  // Lets ms of virtual time pass, stepping from one due timer or script
  // line to the next.
  void WaitFor(int64_t ms) {
    AppState& s = State();
    const int64_t target = now_ + ms;
    while (!s.terminated) {
      Pump();
      if (s.terminated) return;
      if (!Advance(true, target)) break;
    }
    if (now_ < target) now_ = target;
    Pump();
  }

 private:
  bool ScriptPending() const { return scripted_ && !scriptDone_; }

  // A line whose input is being handled holds back the lines after it until
  // time moves: the picture of "click" then "shot" is the one after the
  // click was handled.
  bool HeldBack() const { return inLine_ && lineTime_ == now_; }

  // Moves the clock to the next moment when something happens; false when
  // nothing ever will (or not before limit).
  bool Advance(bool limited, int64_t limit) {
    if (!State().queue.empty()) return true;
    int64_t next = 0;
    bool any = NextTimerDue(next);
    if (ScriptPending()) {
      int64_t t = scriptAt_ > now_ ? scriptAt_ : now_;
      if (HeldBack() && t == now_) t = now_ + 1;
      if (!any || t < next) next = t;
      any = true;
    } else if (scripted_) {
      // After the script: the next close request, or the end of the grace
      // for closing while a timer may still end the program.
      if (nextClose_ < endedAt_ + kCloseGraceMs && (!any || nextClose_ < next)) {
        next = nextClose_;
        any = true;
      } else if (any && endedAt_ + kCloseGraceMs < next) {
        next = endedAt_ + kCloseGraceMs;
      }
    }
    if (!any || (limited && next > limit)) return false;
    if (next > now_) now_ = next;
    return true;
  }

  void RunScript() {
    AppState& s = State();
    while (ScriptPending() && !s.terminated && now_ >= scriptAt_ && !HeldBack()) {
      if (next_ >= lines_.size()) {
        EndScript(false);
        return;
      }
      const size_t index = next_++;
      ScriptCommand cmd;
      std::string error;
      bool ok = ParseScriptLine(lines_[index], cmd, &error);
      if (ok && cmd.op == ScriptCommand::Op::Wait) {
        scriptAt_ = now_ + cmd.ms;
        continue;
      }
      if (ok && cmd.op != ScriptCommand::Op::None) {
        const bool outerIn = inLine_;
        const int64_t outerTime = lineTime_;
        inLine_ = true;
        lineTime_ = now_;
        ok = Execute(cmd, &error);
        if (ok) DeliverQueued();
        inLine_ = outerIn;
        lineTime_ = outerTime;
      }
      if (!ok) {
        std::fprintf(stderr, "%s: SIM_SCRIPT line %zu: %s; the script stops\n", ProgramName().c_str(), index + 1,
                     error.c_str());
        EndScript(true);
        return;
      }
    }
  }

  // The script is over: the window is closed as a window manager closes it.
  void EndScript(bool failed) {
    scriptDone_ = true;
    failed_ = failed;
    endedAt_ = now_;
    nextClose_ = now_ + kCloseAgainMs;
    Enqueue({.kind = Input::Kind::Close});
    DeliverQueued();
  }

  bool CloseAgainDue() const {
    return scripted_ && scriptDone_ && !State().terminated && now_ >= nextClose_ &&
           nextClose_ < endedAt_ + kCloseGraceMs;
  }

  void CloseAgain() {
    nextClose_ += kCloseAgainMs;
    Enqueue({.kind = Input::Kind::Close});
    DeliverQueued();
  }

  void NotClosed() {
    std::fprintf(stderr, "%s: the script has ended but the window did not close; the program is ended\n",
                 ProgramName().c_str());
    app::Terminate(failed_ ? kBadScriptStatus : kNotClosedStatus);
  }

  int64_t now_ = 0;
  VirtualCalendar calendar_;
  bool scripted_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  int64_t scriptAt_ = 0;
  bool scriptDone_ = false;
  bool failed_ = false;
  int64_t endedAt_ = 0;
  int64_t nextClose_ = 0;  // the next close request after the script's end
  bool inLine_ = false;
  int64_t lineTime_ = 0;
  bool started_ = false;
  display::Mode desktop_;
};

NullBackend* Null() { return dynamic_cast<NullBackend*>(State().backend.get()); }

// The mouse goes where a press, a release or the wheel acts.
void MoveThere(int x, int y) {
  AppState& s = State();
  if (x != s.cursorX || y != s.cursorY) {
    s.cursorX = x, s.cursorY = y;
    Enqueue({.kind = Input::Kind::MouseMove, .x = x, .y = y});
  }
}

void Mouse(Input::Kind kind, int x, int y, MouseButton b, unsigned shift) {
  MoveThere(x, y);
  Enqueue({.kind = kind, .x = x, .y = y, .button = b, .shift = shift});
}

}  // namespace

std::unique_ptr<BackendImpl> MakeNull(bool scripted, std::vector<std::string> lines, const WallTime& start,
                                      const display::Mode& desktop) {
  return std::make_unique<NullBackend>(scripted, std::move(lines), start, desktop);
}

}  // namespace detail

namespace drive {

using detail::Enqueue;
using detail::Input;

void StartScript(std::vector<std::string> lines) {
  app::InitForTests();
  auto& s = detail::State();
  const WallTime start = s.backend->Now();
  const display::Mode desktop = s.backend->Desktop();
  s.backend = detail::MakeNull(true, std::move(lines), start, desktop);
  detail::RestartTimers();
}

void Wait(int64_t ms) {
  if (auto* nb = detail::Null()) nb->WaitFor(ms < 0 ? 0 : ms);
}

void Click(int x, int y, MouseButton b, unsigned shift) {
  detail::Mouse(Input::Kind::MouseDown, x, y, b, shift);
  detail::Mouse(Input::Kind::MouseUp, x, y, b, shift);
}

void MouseDown(int x, int y, MouseButton b, unsigned shift) { detail::Mouse(Input::Kind::MouseDown, x, y, b, shift); }

void MouseUp(int x, int y, MouseButton b, unsigned shift) { detail::Mouse(Input::Kind::MouseUp, x, y, b, shift); }

void Wheel(int x, int y, int notches) {
  detail::MoveThere(x, y);
  Enqueue({.kind = Input::Kind::Wheel, .x = x, .y = y, .notches = notches});
}

void Move(int x, int y) {
  auto& s = detail::State();
  s.cursorX = x, s.cursorY = y;
  Enqueue({.kind = Input::Kind::MouseMove, .x = x, .y = y});
}

void Key(uint16_t vk, unsigned shift) {
  Enqueue({.kind = Input::Kind::KeyDown, .key = vk, .shift = shift});
  if (const char c = detail::CharOfKey(vk, shift)) Enqueue({.kind = Input::Kind::KeyPress, .ch = c});
  Enqueue({.kind = Input::Kind::KeyUp, .key = vk, .shift = shift});
}

void Type(std::string_view cp1250) {
  for (const char c : cp1250) Enqueue({.kind = Input::Kind::KeyPress, .ch = c});
}

bool Shot(std::string_view path) {
  Canvas picture;
  app::MainWindow().Compose(picture);
  return SaveBmp24(path, picture);
}

void Close() { Enqueue({.kind = Input::Kind::Close}); }

void OnRepaint(std::function<void()> hook) { detail::State().repaintHook = std::move(hook); }

void Reactivate() {
  Enqueue({.kind = Input::Kind::Deactivate});
  Enqueue({.kind = Input::Kind::Activate});
}

bool ScriptLine(std::string_view line, std::string* error) {
  detail::ScriptCommand cmd;
  if (!detail::ParseScriptLine(line, cmd, error)) return false;
  if (cmd.op == detail::ScriptCommand::Op::Wait) {
    Wait(cmd.ms);
    return true;
  }
  return detail::Execute(cmd, error);
}

}  // namespace drive

}  // namespace plat
