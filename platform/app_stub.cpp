// Placeholder until the backends land: a window that closes at once.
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

namespace app {
namespace {
Window okno;
}
bool Init(int, char**, int* exitCode) { *exitCode = 0; return true; }
void InitForTests() {}
Window& MainWindow() { return okno; }
int Run() { return 0; }
// The forms need these; the backends replace them with this whole file.
void Terminate(int) {}
void RunModal(const std::function<bool()>&) {}
int64_t TickMs() { return 0; }
}  // namespace app

bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& out) {
  std::FILE* f = std::fopen(std::string(path).c_str(), "rb");
  if (!f) return false;
  out.clear();
  uint8_t buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}
}  // namespace plat
