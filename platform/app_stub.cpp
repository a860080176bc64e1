// Placeholder until the backends land: a window that closes at once, a
// virtual wall clock, recorded sounds and a fixed list of display modes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/files.h"

namespace plat {

void Window::SetClientSize(int w, int h) { canvas_.Resize(w, h, color_); }
void Window::SetColor(Rgb c) { color_ = c; }
void Window::Erase() { canvas_.Fill(color_); }
void Window::SetTitle(std::string_view t) { title_ = std::string(t); }
void Window::Show() { visible_ = true; }
void Window::Hide() { visible_ = false; }
void Window::Minimize() { minimized_ = true; }
void Window::Restore() { minimized_ = false; }
void Window::Compose(Canvas& out) { out = canvas_; Sink().DrawOverlay(out); }

namespace {

// Days since 1970-01-01 of a civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(int64_t(yoe) + era * 400 + (m <= 2));
}

Window okno;
int64_t startMs = 0;  // local time at the start, ms since 1970-01-01
int64_t elapsedMs = 0;
std::vector<std::string> played;

int64_t ParseStart(const char* text) {
  int y = 2026, mo = 1, d = 5, h = 8, mi = 0, s = 0;
  if (text) std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  return ((DaysFromCivil(y, unsigned(mo), unsigned(d)) * 24 + h) * 60 + mi) * 60000 + int64_t(s) * 1000;
}

}  // namespace

namespace app {
bool Init(int, char**, int* exitCode) { *exitCode = 0; return true; }
void InitForTests() {
  startMs = ParseStart(std::getenv("SIM_START"));
  elapsedMs = 0;
  played.clear();
}
Window& MainWindow() { return okno; }
int Run() { return 0; }
void ProcessMessages() {}
void Sleep(unsigned ms) { elapsedMs += ms; }
int64_t TickMs() { return elapsedMs; }

WallTime Now() {
  const int64_t ms = startMs + elapsedMs;
  const int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
  const int64_t inDay = ms - days * 86400000;
  WallTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = int(inDay / 3600000);
  t.minute = int(inDay / 60000 % 60);
  t.second = int(inDay / 1000 % 60);
  t.millisecond = int(inDay % 1000);
  t.dayOfWeek = int(((days + 4) % 7 + 7) % 7) + 1;
  t.dateTime = double(days + 25569) + double(inDay) / 86400000.0;
  return t;
}

std::optional<uint32_t> SeedOverride() {
  const char* s = std::getenv("SIM_SEED");
  if (!s || !*s) return std::nullopt;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s, &end, 10);
  if (*end || v > 0xFFFFFFFFull) return std::nullopt;
  return uint32_t(v);
}

void PlayWav(std::string_view path) { played.emplace_back(path); }
std::vector<std::string>& PlayedSounds() { return played; }
}  // namespace app

namespace display {
bool EnumMode(int index, Mode& mode) {
  static const Mode modes[] = {{800, 600, 32}, {960, 600, 32}, {1920, 1080, 32}};
  if (index < 0 || index >= 3) return false;
  mode = modes[index];
  return true;
}
bool ChangeMode(int width, int height) {
  app::MainWindow().SetClientSize(width, height);
  return true;
}
Mode Current() { return {app::MainWindow().ClientWidth(), app::MainWindow().ClientHeight(), 32}; }
void RestoreDesktop() {}
}  // namespace display

bool Exists(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace plat
