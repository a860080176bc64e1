// Placeholder until the backends land: a window that closes at once.
#include "platform/app.h"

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
}  // namespace app
}  // namespace plat
