// The sdl backend: one borderless, always-on-top window that shows the
// canvas at its logical size scaled to fit the desktop, input mapped to
// client coordinates and Windows virtual-key numbers, timers on a monotonic
// clock in the event loop, and one audio stream for the sounds.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <thread>

#include "platform/app_internal.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/window_picture.h"

#if defined(__SANITIZE_ADDRESS__)
// The session bus library that SDL opens keeps a buffer until the process
// ends; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace plat::detail {

namespace {

// The longest the loop sleeps in one wait for events.
constexpr int kMaxWaitMs = 100;
// Pumping from inside handlers reads the display's events at most this often.
constexpr int64_t kPumpEveryMs = 4;
// The window is presented at most once in this many milliseconds (60 frames
// a second), and only when its picture changed; a long handler that pumps
// has the picture brought up to date no more often.
constexpr int64_t kFrameMs = 17;

unsigned Modifiers(Uint16 mod) {
  unsigned s = 0;
  if (mod & KMOD_SHIFT) s |= kShift;
  if (mod & KMOD_CTRL) s |= kCtrl;
  if (mod & KMOD_ALT) s |= kAlt;
  return s;
}

// The Windows virtual-key number of a key; 0 for keys the system never sees.
uint16_t VirtualKey(const SDL_Keysym& k) {
  const SDL_Keycode sym = k.sym;
  const SDL_Scancode sc = k.scancode;
  // Letters follow the layout (a QWERTZ keyboard gives Z where it says Z);
  // a layout whose key gives no Latin letter falls back on the position.
  if (sym >= SDLK_a && sym <= SDLK_z) return uint16_t('A' + (sym - SDLK_a));
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return uint16_t('A' + (sc - SDL_SCANCODE_A));
  // The number row is digits whatever it types (Czech keyboards type letters).
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return uint16_t('1' + (sc - SDL_SCANCODE_1));
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return uint16_t(vk::kF1 + (sc - SDL_SCANCODE_F1));
  if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return uint16_t(vk::kF1 + 12 + (sc - SDL_SCANCODE_F13));
  // The keypad gives digits with Num Lock on and moves the cursor without.
  const bool num = (k.mod & KMOD_NUM) != 0;
  switch (sc) {
    case SDL_SCANCODE_KP_0: return num ? uint16_t(vk::kNumpad0) : vk::kInsert;
    case SDL_SCANCODE_KP_1: return num ? uint16_t(vk::kNumpad0 + 1) : vk::kEnd;
    case SDL_SCANCODE_KP_2: return num ? uint16_t(vk::kNumpad0 + 2) : vk::kDown;
    case SDL_SCANCODE_KP_3: return num ? uint16_t(vk::kNumpad0 + 3) : vk::kNext;
    case SDL_SCANCODE_KP_4: return num ? uint16_t(vk::kNumpad0 + 4) : vk::kLeft;
    case SDL_SCANCODE_KP_5: return num ? uint16_t(vk::kNumpad0 + 5) : uint16_t(0x0C);
    case SDL_SCANCODE_KP_6: return num ? uint16_t(vk::kNumpad0 + 6) : vk::kRight;
    case SDL_SCANCODE_KP_7: return num ? uint16_t(vk::kNumpad0 + 7) : vk::kHome;
    case SDL_SCANCODE_KP_8: return num ? uint16_t(vk::kNumpad0 + 8) : vk::kUp;
    case SDL_SCANCODE_KP_9: return num ? uint16_t(vk::kNumpad0 + 9) : vk::kPrior;
    case SDL_SCANCODE_KP_PERIOD: return num ? vk::kDecimal : vk::kDelete;
    case SDL_SCANCODE_KP_MULTIPLY: return vk::kMultiply;
    case SDL_SCANCODE_KP_PLUS: return vk::kAdd;
    case SDL_SCANCODE_KP_MINUS: return vk::kSubtract;
    case SDL_SCANCODE_KP_DIVIDE: return vk::kDivide;
    case SDL_SCANCODE_KP_ENTER: return vk::kReturn;
    case SDL_SCANCODE_RETURN: return vk::kReturn;
    case SDL_SCANCODE_ESCAPE: return vk::kEscape;
    case SDL_SCANCODE_BACKSPACE: return vk::kBack;
    case SDL_SCANCODE_TAB: return vk::kTab;
    case SDL_SCANCODE_SPACE: return vk::kSpace;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return vk::kShift;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return vk::kControl;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return vk::kMenu;
    case SDL_SCANCODE_LGUI: return 0x5B;
    case SDL_SCANCODE_RGUI: return 0x5C;
    case SDL_SCANCODE_APPLICATION: return 0x5D;
    case SDL_SCANCODE_CAPSLOCK: return vk::kCapital;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 0x90;
    case SDL_SCANCODE_SCROLLLOCK: return 0x91;
    case SDL_SCANCODE_PAUSE: return vk::kPause;
    case SDL_SCANCODE_PRINTSCREEN: return 0x2C;
    case SDL_SCANCODE_INSERT: return vk::kInsert;
    case SDL_SCANCODE_DELETE: return vk::kDelete;
    case SDL_SCANCODE_HOME: return vk::kHome;
    case SDL_SCANCODE_END: return vk::kEnd;
    case SDL_SCANCODE_PAGEUP: return vk::kPrior;
    case SDL_SCANCODE_PAGEDOWN: return vk::kNext;
    case SDL_SCANCODE_LEFT: return vk::kLeft;
    case SDL_SCANCODE_RIGHT: return vk::kRight;
    case SDL_SCANCODE_UP: return vk::kUp;
    case SDL_SCANCODE_DOWN: return vk::kDown;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_EQUALS: return 0xBB;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_MINUS: return 0xBD;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0xE2;
    default: return 0;
  }
}

// The sound library under SDL writes its own complaints straight to standard
// error ("ALSA lib ..." lines, eight of them on a machine without a sound
// card). Its error handler is pointed at one that says nothing; the program
// says in its own words that it runs without sound. The library stays
// loaded while the backend lives, so that SDL finds it with the handler set.
void QuietHandler(const char*, int, const char*, int, const char*, ...) {}

void* QuietenSoundLibrary() {
  void* lib = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return nullptr;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (void* set = ::dlsym(lib, "snd_lib_error_set_handler")) reinterpret_cast<SetHandler>(set)(&QuietHandler);
  return lib;
}

constexpr Uint32 kButtonMask = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK;

MouseButton ButtonOf(Uint8 b, bool& known) {
  known = true;
  if (b == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  known = false;
  return MouseButton::Left;
}

class SdlBackend final : public BackendImpl {
 public:
  ~SdlBackend() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    if (soundLibrary_) ::dlclose(soundLibrary_);
  }

  bool Open(std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL's own software renderer, drawing straight into the window's shared
    // memory: without a graphics card (virtual machines, thin clients) the
    // GL renderer SDL would pick runs on a software rasteriser and costs
    // about four times as much a frame (on a 1280 x 1024 screen 8 ms of a
    // core against 2, composing included), and the software renderer
    // through a GL window texture costs twice that again. The window is
    // presented only when its picture changed, so a machine with a graphics
    // card loses little by it. SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A close of the window comes as a window event only.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      *error = SDL_GetError();
      SDL_Quit();
      return false;
    }
    // Without a reachable display SDL falls back on drivers that draw into
    // memory; that is no window for a user (unless asked for by name).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
      *error = "no display is reachable";
      return false;
    }
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0) desktop_ = display::Mode{dm.w, dm.h, 32};
    const Window& w = State().window;
    window_ = SDL_CreateWindow(Cp1250ToUtf8(w.Title()).c_str(), 0, 0, desktop_.width, desktop_.height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_ && window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window_ || !renderer_) {
      *error = SDL_GetError();
      return false;
    }
    OpenAudio();
    start_ = std::chrono::steady_clock::now();
    SDL_StartTextInput();
    return true;
  }

  Backend Kind() const override { return Backend::Sdl; }

  int64_t TickMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }

  WallTime Now() override { return RealLocalTime(); }

  void Sleep(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  void Pump() override {
    // Handlers pump many times in one tick; asking the display for news
    // more often than every few milliseconds finds none and costs a round
    // of system calls each time.
    if (TickMs() - lastPump_ >= kPumpEveryMs) ReadEvents(false);
    DeliverQueued();
    FireDueTimers();
    // A handler that has worked for a frame or longer shows how far it got,
    // a frame at a time; a short one is shown when its pass ends.
    stale_ = true;
    const int64_t now = TickMs();
    if (now - passStart_ >= kFrameMs && now - lastUpdate_ >= kFrameMs) Present(true);
  }

  void Loop(const std::function<bool()>& done) override {
    AppState& s = State();
    while (!s.terminated && !done()) {
      int timeout = kMaxWaitMs;
      int64_t due;
      if (!s.queue.empty()) {
        timeout = 0;
      } else if (NextTimerDue(due)) {
        const int64_t left = due - TickMs();
        timeout = left <= 0 ? 0 : left < kMaxWaitMs ? int(left) : kMaxWaitMs;
      }
      // A change that came too soon after the last frame is shown as soon
      // as the next frame may be.
      if (Pending()) timeout = std::min(timeout, int(std::max<int64_t>(0, lastFrame_ + kFrameMs - TickMs())));
      ReadEvents(true, timeout);
      passStart_ = TickMs();
      // Only input and timers run the system's code: a pass without either
      // leaves the picture as it was.
      int64_t first = 0;
      const bool busy = !s.queue.empty() || (NextTimerDue(first) && first <= TickMs());
      DeliverQueued();
      FireDueTimers();
      Present(busy);
    }
  }

  // Takes what the display has sent (waiting for it up to timeout ms when
  // asked to) and translates it into the input queue.
  void ReadEvents(bool wait, int timeout = 0) {
    SDL_Event ev;
    const bool any = wait ? SDL_WaitEventTimeout(&ev, timeout) != 0 : SDL_PollEvent(&ev) != 0;
    lastPump_ = TickMs();
    if (!any) return;
    Translate(ev);
    // The rest of what came with it is queued already.
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Translate(ev);
  }

  unsigned ShiftState() override { return Modifiers(Uint16(SDL_GetModState())); }

  void GetCursorPos(int& x, int& y) override {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    x = int(lx), y = int(ly);
  }

  void SetCursorPos(int x, int y) override {
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer_, float(x) + 0.5f, float(y) + 0.5f, &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
    State().cursorX = x, State().cursorY = y;
  }

  void PlayWav(std::string_view path) override {
    if (!audio_) return;
    const std::string host = HostPath(path);
    auto it = sounds_.find(host);
    if (it == sounds_.end()) {
      std::vector<uint8_t> pcm;
      if (!LoadWav(host, pcm)) return;  // not cached: the file may come later
      it = sounds_.emplace(host, std::move(pcm)).first;
    }
    // A new sound cuts the one playing.
    SDL_ClearQueuedAudio(audio_);
    if (!it->second.empty()) SDL_QueueAudio(audio_, it->second.data(), Uint32(it->second.size()));
  }

  void MessageBox(std::string_view text, std::string_view caption) override {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Cp1250ToUtf8(caption).c_str(),
                             Cp1250ToUtf8(text).c_str(), window_);
  }

  void WindowChanged() override {
    const Window& w = State().window;
    const std::string title = Cp1250ToUtf8(w.Title());
    if (title != title_) {
      SDL_SetWindowTitle(window_, title.c_str());
      title_ = title;
    }
    if (w.Visible() != shown_) {
      shown_ = w.Visible();
      exposed_ = true;
      if (shown_) {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
      } else {
        SDL_HideWindow(window_);
      }
    }
    const bool minimized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (w.Minimized() && !minimized) SDL_MinimizeWindow(window_);
    if (!w.Minimized() && minimized) {
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
      exposed_ = true;
    }
    // A window shown or restored is drawn at once. A new title changes
    // nothing in the picture, and a new size comes with the canvas's change
    // mark.
    if (exposed_) Present(true);
  }

  display::Mode Desktop() override { return desktop_; }

  // What the desktop of the display the window is on leaves free of task
  // bars and panels; the whole desktop where that cannot be told.
  display::Mode Bounds() override {
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_Rect r{};
    if (index >= 0 && SDL_GetDisplayUsableBounds(index, &r) == 0 && r.w > 0 && r.h > 0)
      return display::Mode{r.w, r.h, 32};
    return desktop_;
  }

  void Repaint() override {
    WindowChanged();
    Present(true, true);
  }

 private:
  // Without a sound device the program runs silent, and says so once.
  void OpenAudio() {
    soundLibrary_ = QuietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 1024;
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    }
    if (audio_) {
      SDL_PauseAudioDevice(audio_, 0);
      return;
    }
    const std::string why = SDL_GetError();
    // Without a device the sound system has nothing to do; left running, it
    // would look for devices coming and going every few seconds.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    app::ReportError(std::string("no sound device can be opened") + (!why.empty() ? " (" + why + ")" : "") +
                     "; the program runs without sound");
  }

  // The samples of a WAV file in the device's format. The file is read as
  // every file of the system is, so that a pipe of its name is refused
  // rather than waited on.
  bool LoadWav(const std::string& host, std::vector<uint8_t>& out) {
    // The system's sounds are short signals of a few seconds.
    constexpr int64_t kLargestSound = int64_t(64) << 20;
    std::vector<uint8_t> file;
    if (!ReadWholeFile(host, file, kLargestSound)) return false;
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) return false;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, have_.format, have_.channels,
                                        have_.freq);
    bool ok = built >= 0;
    if (ok && built == 0) {
      out.assign(buf, buf + len);
    } else if (ok) {
      std::vector<uint8_t> work(size_t(len) * size_t(cvt.len_mult));
      std::copy(buf, buf + len, work.begin());
      cvt.buf = work.data();
      cvt.len = int(len);
      ok = SDL_ConvertAudio(&cvt) == 0;
      if (ok) out.assign(work.begin(), work.begin() + cvt.len_cvt);
    }
    SDL_FreeWAV(buf);
    return ok;
  }

  void Translate(const SDL_Event& ev) {
    AppState& s = State();
    const Canvas& c = s.window.Surface();
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < c.Width() && y < c.Height(); };
    switch (ev.type) {
      case SDL_QUIT:
        Enqueue({.kind = Input::Kind::Close});
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_CLOSE: Enqueue({.kind = Input::Kind::Close}); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: Enqueue({.kind = Input::Kind::Activate}); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: Enqueue({.kind = Input::Kind::Deactivate}); break;
          case SDL_WINDOWEVENT_MINIMIZED: s.window.SetMinimizedFlag(true); break;
          case SDL_WINDOWEVENT_RESTORED: s.window.SetMinimizedFlag(false); break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
          default: break;
        }
        break;
      // The renderer has turned the mouse coordinates into logical ones.
      // While a button is held the moves and the release come wherever the
      // mouse is, off the picture too (a drag goes on to its end there, and
      // the release always ends the press).
      case SDL_MOUSEMOTION:
        if (inside(ev.motion.x, ev.motion.y) || (ev.motion.state & kButtonMask))
          Enqueue({.kind = Input::Kind::MouseMove, .x = ev.motion.x, .y = ev.motion.y,
                   .shift = Modifiers(Uint16(SDL_GetModState()))});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool known;
        const MouseButton b = ButtonOf(ev.button.button, known);
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        if (!known || (down && !inside(ev.button.x, ev.button.y))) break;
        Enqueue({.kind = down ? Input::Kind::MouseDown : Input::Kind::MouseUp, .x = ev.button.x, .y = ev.button.y,
                 .button = b, .shift = Modifiers(Uint16(SDL_GetModState()))});
        break;
      }
      // Where the wheel turns is where the mouse stands; a wheel that turns
      // by fractions of a notch (a touchpad) adds them up to whole ones.
      case SDL_MOUSEWHEEL: {
        wheel_ -= ev.wheel.preciseY;  // SDL counts away from the user
        const int notches = int(wheel_);
        wheel_ -= float(notches);
        int x = 0, y = 0;
        GetCursorPos(x, y);
        if (notches != 0 && inside(x, y))
          Enqueue({.kind = Input::Kind::Wheel, .x = x, .y = y, .notches = notches,
                   .shift = Modifiers(Uint16(SDL_GetModState()))});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const uint16_t key = VirtualKey(ev.key.keysym);
        if (!key) break;
        const unsigned mods = Modifiers(ev.key.keysym.mod);
        const bool down = ev.type == SDL_KEYDOWN;
        Enqueue({.kind = down ? Input::Kind::KeyDown : Input::Kind::KeyUp, .key = key, .shift = mods});
        // Keys that type control characters give no text input.
        if (down) {
          const char ch = CharOfKey(key, mods);
          if (ch && (static_cast<unsigned char>(ch) < 0x20)) Enqueue({.kind = Input::Kind::KeyPress, .ch = ch});
        }
        break;
      }
      case SDL_TEXTINPUT: {
        std::string text;
        // Characters the code page lacks are dropped one by one.
        const std::string_view utf8(ev.text.text);
        size_t i = 0;
        while (i < utf8.size()) {
          size_t n = 1;
          while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
          bool complete = false;
          const std::string one = Utf8ToCp1250(utf8.substr(i, n), '?', &complete);
          if (complete) text += one;
          i += n;
        }
        for (const char ch : text) Enqueue({.kind = Input::Kind::KeyPress, .ch = ch});
        break;
      }
      default:
        break;
    }
  }

  // Something the window does not show yet: a changed part of the picture
  // waiting for its frame, or a window to be drawn again; never while the
  // window is hidden.
  bool Pending() const { return (!waiting_.Empty() || exposed_) && State().window.Visible(); }

  // Brings the picture up to date when the system's code ran (ran) or the
  // canvas was drawn on since the last time, and shows what changed: only
  // the changed part goes into the texture, and the window is drawn from
  // it. Frames come no closer than kFrameMs; a change that comes sooner
  // waits for the next frame (the loop wakes for it), unless it is to be
  // shown at once.
  void Present(bool ran, bool atOnce = false) {
    Window& w = State().window;
    if (ran || !w.Surface().Changed().Empty()) stale_ = true;
    if (!w.Visible()) return;
    const int64_t now = TickMs();
    if (stale_) {
      waiting_ = waiting_.Union(picture_.Update(w));
      stale_ = false;
      lastUpdate_ = now;
    }
    if (!Pending() || (!atOnce && now - lastFrame_ < kFrameMs)) return;
    lastFrame_ = now;
    const Canvas& shown = picture_.Picture();
    const int cw = shown.Width(), ch = shown.Height();
    Rect changed = waiting_;
    waiting_ = {};
    exposed_ = false;
    if (cw <= 0 || ch <= 0) return;
    if (!texture_ || cw != textureW_ || ch != textureH_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, cw, ch);
      textureW_ = cw, textureH_ = ch;
      if (!texture_) {
        // The next change tries again with the whole picture.
        textureW_ = textureH_ = 0;
        return;
      }
      SDL_RenderSetLogicalSize(renderer_, cw, ch);
      changed = {0, 0, cw, ch};
    }
    changed = changed.Intersect({0, 0, cw, ch});
    if (!changed.Empty()) {
      const SDL_Rect area{changed.left, changed.top, changed.Width(), changed.Height()};
      SDL_UpdateTexture(texture_, &area,
                        shown.Pixels().data() + size_t(changed.top) * size_t(cw) + size_t(changed.left), cw * 4);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  void* soundLibrary_ = nullptr;
  SDL_AudioSpec have_{};
  std::map<std::string, std::vector<uint8_t>> sounds_;
  std::chrono::steady_clock::time_point start_;
  int64_t lastFrame_ = -1000;   // when the window was last presented
  int64_t lastUpdate_ = -1000;  // when the picture was last brought up to date
  int64_t lastPump_ = -1000;    // when the display's events were last read
  int64_t passStart_ = 0;       // when the loop's pass began to run the system's code
  float wheel_ = 0;  // a part of a notch turned, toward the user
  display::Mode desktop_{1024, 768, 32};
  WindowPicture picture_;
  bool stale_ = true;     // the picture may have changed since it was brought up to date
  Rect waiting_;          // changed in the picture, not yet in the texture
  bool exposed_ = false;  // the window has to be drawn again
  std::string title_;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<BackendImpl> MakeSdl(std::string* error) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->Open(error)) return nullptr;
  return b;
}

}  // namespace plat::detail
