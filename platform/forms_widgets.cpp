/*
 * Paints the simple controls and turns mouse and key events into changes of their state. Each
 * Paint works in the control's own coordinates, with 0, 0 at its top left corner, and reads what
 * the setters and event methods left behind: down_ and over_ for a button, checked_ for a check
 * box, cells_ for the grid. The event methods call no Paint themselves; they end in Click(),
 * directly or through SetChecked. The grid keeps one rule between its methods: cells_ holds
 * exactly cols_ times rows_ texts, row by row.
 */
#include "platform/forms_widgets.h"

#include <algorithm>

#include "platform/forms_form.h"

namespace plat {

namespace {
// Where a text of the font stands centred in a w x h box.
void Centre(const FontSpec& f, std::string_view text, int w, int h, int& x, int& y) {
  // Text wider than the box gets a negative x and overhangs on both sides: 85 pixels of text in a
  // width of 75 gives x = -5.
  x = (w - f.TextWidth(text)) / 2;
  y = (h - f.LineHeight()) / 2;
}
}  // namespace

// ---- Panel ----

Panel::Panel(Container* parent) : Container(parent) {
  SetDefaultSize(185, 41);
  SetColor(colors::kFace);  // its own face colour, not the form's
}

void Panel::Paint(Painter& p) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, Color());
  p.Edge(r, colors::kHighlight, colors::kShadow);
  if (!Caption().empty()) {
    int x = 0, y = 0;
    Centre(Font(), Caption(), Width(), Height(), x, y);
    if (Enabled())
      p.Text(x, y, Caption(), Font(), Font().color);
    else
      p.DisabledText(x, y, Caption(), Font());
  }
}

// ---- Label ----

Label::Label(Container* parent, std::string_view caption) : Control(parent) {
  SetCaption(caption);
  SetDefaultSize(65, 13);
}

// Measured anew on each call while autoSize_ holds, so a changed caption or font needs no resize
// step. The size kept by Control counts only with autoSize_ off.
int Label::Width() const { return autoSize_ ? Font().TextWidth(Caption()) : Control::Width(); }
int Label::Height() const { return autoSize_ ? Font().LineHeight() : Control::Height(); }

void Label::Paint(Painter& p) {
  if (!ParentColor()) p.Fill({0, 0, Width(), Height()}, Color());
  if (Enabled())
    p.Text(0, 0, Caption(), Font(), Font().color);
  else
    p.DisabledText(0, 0, Caption(), Font());
}

// ---- Button ----

Button::Button(Container* parent, std::string_view caption) : Control(parent) {
  SetCaption(caption);
  SetDefaultSize(75, 25);
  SetTabStop(true);
}

void Button::Paint(Painter& p) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, colors::kFace);
  Rect face = r;
  const Form* f = OwnerForm();
  if (Focused() || (f && f->ReturnButton() == this)) {
    p.Frame(r, colors::kDarkShadow);
    // The bevel moves in by one pixel so that it does not paint over the dark frame.
    face = r.Inflate(-1);
  }
  const bool pressed = Pressed();
  if (pressed) {
    p.Frame(face, colors::kShadow);
  } else {
    p.RaisedBevel(face);
  }
  int x = 0, y = 0;
  Centre(Font(), Caption(), Width(), Height(), x, y);
  // The pressed caption shifts one pixel right and down. The ink test below uses the shifted
  // place, so on a tight button the focus mark can go while it is held down.
  if (pressed) ++x, ++y;
  if (Enabled())
    p.Text(x, y, Caption(), Font(), Font().color);
  else
    p.DisabledText(x, y, Caption(), Font());
  if (!Focused()) return;
  // The dotted focus mark is drawn only where it stays a pixel clear of the
  // caption's ink: on a button too small for that, the dark frame alone
  // shows the focus.
  const Rect ink = TextInk(Caption(), Font()).Offset(x, y);
  // For a 75 x 25 button the mark spans 4 to 71 by 4 to 21 and clear 6 to 69 by 6 to 19, so ink up
  // to 63 x 13 can keep its mark.
  const Rect mark = r.Inflate(-4), clear = mark.Inflate(-2);
  if (ink.Empty() || (ink.left >= clear.left && ink.top >= clear.top && ink.right <= clear.right &&
                      ink.bottom <= clear.bottom))
    p.DottedFrame(mark, colors::kDarkShadow);
}

void Button::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  if (b == MouseButton::Left) down_ = over_ = true;
  Control::MousePressed(x, y, b, shift);
}

void Button::MouseMoved(int x, int y, unsigned shift) {
  // Tracked with or without a button held. While down_ is set, leaving the button raises it and
  // coming back presses it again, since Pressed() needs both flags.
  over_ = x >= 0 && y >= 0 && x < Width() && y < Height();
  Control::MouseMoved(x, y, shift);
}

void Button::MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) {
  // Cleared before the base class gets the event, so whatever it runs in response finds the button
  // up.
  if (b == MouseButton::Left) down_ = over_ = false;
  Control::MouseReleased(x, y, b, shift, click);
}

bool Button::KeyPressed(uint16_t key, unsigned) {
  if (key != vk::kReturn && key != vk::kSpace) return false;
  Click();
  return true;
}

// ---- CheckBox ----

CheckBox::CheckBox(Container* parent, std::string_view caption) : Control(parent) {
  SetCaption(caption);
  SetDefaultSize(97, 17);
  SetTabStop(true);
}

void CheckBox::SetChecked(bool c) {
  if (checked_ == c) return;
  // Stored before Click(), so a handler that asks Checked() sees the new state. A handler that
  // sets the opposite state enters this method again.
  checked_ = c;
  Click();
}

void CheckBox::Paint(Painter& p) {
  constexpr int kBox = 13;
  const int top = (Height() - kBox) / 2;
  const Rect box{0, top, kBox, top + kBox};
  p.Fill(box, Enabled() ? colors::kWindow : colors::kFace);
  p.SunkenBevel(box);
  if (checked_) {
    // A tick of three-pixel strokes.
    const Rgb c = Enabled() ? colors::kWindowText : colors::kGrayText;
    // The stroke tops go down from top + 5 to top + 7 for x = 3 to 5, then up from top + 6 to top
    // + 3 for x = 6 to 9.
    for (int i = 0; i < 7; ++i) {
      const int x = 3 + i;
      const int y = top + (i < 3 ? 5 + i : 9 - i);
      p.VLine(x, y, y + 2, c);
    }
  }
  const FontSpec& f = Font();
  const int tx = kBox + 4, ty = (Height() - f.LineHeight()) / 2;
  if (!Caption().empty()) {
    if (Enabled())
      p.Text(tx, ty, Caption(), f, f.color);
    else
      p.DisabledText(tx, ty, Caption(), f);
  }
  if (Focused()) {
    const Rect focus = Caption().empty()
                           ? box.Inflate(1)
                           : Rect{tx - 1, ty - 1, tx + f.TextWidth(Caption()) + 1, ty + f.LineHeight() + 1};
    p.DottedFrame(focus, colors::kDarkShadow);
  }
}

void CheckBox::MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) {
  // The toggle is the click: SetChecked fires OnClick.
  if (click) SetChecked(!checked_);
  // Raised here because the base method is not called; it comes after the toggle and its OnClick.
  if (OnMouseUp) OnMouseUp(b, shift, x, y);
}

bool CheckBox::KeyPressed(uint16_t key, unsigned) {
  if (key != vk::kSpace) return false;
  SetChecked(!checked_);
  return true;
}

// ---- PaintBox ----

PaintBox::PaintBox(Container* parent) : Control(parent) { SetDefaultSize(105, 105); }

plat::Canvas& PaintBox::WindowSurface() const {
  const Form* f = OwnerForm();
  return f && f->AttachedWindow() ? f->AttachedWindow()->Surface() : app::MainWindow().Surface();
}

plat::Canvas& PaintBox::Canvas() { return canvas_ ? *canvas_ : WindowSurface(); }

void PaintBox::Paint(Painter& p) {
  // The window's own surface is not blitted: that would copy the window's top left corner into the
  // box.
  if (canvas_ && canvas_ != &WindowSurface()) p.Blit(0, 0, *canvas_);
}

// ---- Image ----

Image::Image(Container* parent) : Control(parent) { SetDefaultSize(105, 105); }

plat::Canvas& Image::Canvas() {
  // Happens only while the picture is 0 x 0; a later change of the control's size leaves the
  // picture alone.
  if (picture_.Width() == 0 && picture_.Height() == 0) picture_.Resize(Width(), Height(), colors::kWindow);
  return picture_;
}

void Image::Paint(Painter& p) { p.Blit(0, 0, picture_); }

// ---- StringGrid ----

StringGrid::StringGrid(Container* parent) : Control(parent) {
  SetDefaultSize(320, 120);
  SetTabStop(true);
  Reshape();
}

// Resizing keeps texts in place only while cols_ is unchanged, as the index depends on it. That is
// why SetColCount moves the cells itself.
void StringGrid::Reshape() { cells_.resize(size_t(cols_) * size_t(rows_)); }

void StringGrid::SetColCount(int n) {
  // Cells keep their column and row.
  n = std::max(1, n);
  std::vector<std::string> cells(size_t(n) * size_t(rows_));
  // From 5 to 3 columns, the text at column 1, row 2 moves from index 11 to index 7; columns past
  // the new count are dropped.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < std::min(n, cols_); ++c) cells[size_t(r) * n + c] = std::move(cells_[size_t(r) * cols_ + c]);
  cols_ = n;
  cells_ = std::move(cells);
}

void StringGrid::SetRowCount(int n) {
  rows_ = std::max(1, n);
  Reshape();
}

std::string StringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
  return cells_[size_t(row) * cols_ + col];
}

void StringGrid::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  cells_[size_t(row) * cols_ + col] = std::string(text);
}

void StringGrid::Paint(Painter& p) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, colors::kWindow);
  p.SunkenBevel(r);
  Painter inner = p.Part(2, 2, Width() - 4, Height() - 4);
  const FontSpec& f = Font();
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      // Each cell is followed by one pixel for its grid line: at a width of 64, column 2 spans 130
      // to 194 and its line stands at x = 194.
      const Rect cell{col * (colWidth_ + 1), row * (rowHeight_ + 1), col * (colWidth_ + 1) + colWidth_,
                      row * (rowHeight_ + 1) + rowHeight_};
      if (col < fixedCols_ || row < fixedRows_) {
        inner.Fill(cell, colors::kFace);
        inner.Edge(cell, colors::kHighlight, colors::kShadow);
      }
      inner.HLine(cell.left, cell.right, cell.bottom, colors::kFace);
      inner.VLine(cell.right, cell.top, cell.bottom, colors::kFace);
      Painter text = inner.Part(cell);
      text.Text(2, (rowHeight_ - f.LineHeight()) / 2, cells_[size_t(row) * cols_ + col], f, f.color);
    }
  }
}

}  // namespace plat
