// Panels, labels, buttons, check boxes, the paint box, images and the string
// grid. See platform/forms.h for the rules that hold for every control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms_control.h"

namespace plat {

// A container with a raised edge and an optional centred caption.
class Panel : public Container {
 public:
  explicit Panel(Container* parent);
  bool IsWindowed() const override { return true; }
  void Paint(Painter& p) override;
};

// A line of text. With AutoSize (the default) its size is that of its text.
class Label : public Control {
 public:
  explicit Label(Container* parent, std::string_view caption = "");
  int Width() const override;
  int Height() const override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a) { autoSize_ = a; }
  // A label draws only its text unless it was given a colour of its own.
  void Paint(Painter& p) override;

 private:
  bool autoSize_ = true;
};

// A push button: OnClick on a left release over it, or on Enter or Space
// while it has the focus. A default button also clicks on Enter in any
// other control that does not take Enter for itself (platform/forms.h), and
// its dark frame shows it while Enter would click it.
class Button : public Control {
 public:
  explicit Button(Container* parent, std::string_view caption = "");
  bool Default() const { return default_; }
  void SetDefault(bool d) { default_ = d; }
  bool IsWindowed() const override { return true; }
  bool WantsReturn() const override { return true; }
  bool FocusOnPress() const override { return true; }
  bool TakesDoubleClicks() const override { return false; }
  void Paint(Painter& p) override;
  void MousePressed(int x, int y, MouseButton b, unsigned shift) override;
  void MouseMoved(int x, int y, unsigned shift) override;
  void MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) override;
  void MouseCancelled() override { down_ = over_ = false; }
  bool KeyPressed(uint16_t key, unsigned shift) override;
  bool Pressed() const { return down_ && over_; }

 private:
  bool default_ = false;
  bool down_ = false;
  bool over_ = false;
};

// A check box: the box at the left, the caption at its right. A left
// release over it or Space while it has the focus toggles it.
class CheckBox : public Control {
 public:
  explicit CheckBox(Container* parent, std::string_view caption = "");
  bool IsWindowed() const override { return true; }
  bool FocusOnPress() const override { return true; }
  bool TakesDoubleClicks() const override { return false; }

  bool Checked() const { return checked_; }
  // Fires OnClick when the state changes (from code as from the user).
  void SetChecked(bool c);

  void Paint(Painter& p) override;
  void MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) override;
  bool KeyPressed(uint16_t key, unsigned shift) override;

 private:
  bool checked_ = false;
};

// The drawing surface: by default the canvas of the window its form is
// attached to (else the main window's), which lies under every control, so
// the paint box itself draws nothing over it.
class PaintBox : public Control {
 public:
  explicit PaintBox(Container* parent);
  // The canvas the system draws on.
  plat::Canvas& Canvas();
  // Draws on another canvas instead (shown where the paint box lies).
  void SetCanvas(plat::Canvas* c) { canvas_ = c; }
  void Paint(Painter& p) override;

 private:
  plat::Canvas& WindowSurface() const;
  plat::Canvas* canvas_ = nullptr;
};

// A picture shown at its natural size at the image's position, clipped to
// the image.
class Image : public Control {
 public:
  explicit Image(Container* parent);
  // The picture; an empty one takes the image's size when first used.
  plat::Canvas& Canvas();
  const plat::Canvas& Picture() const { return picture_; }
  void SetPictureSize(int w, int h, Rgb fill = colors::kWindow) { picture_.Resize(w, h, fill); }
  void Paint(Painter& p) override;

 private:
  plat::Canvas picture_;
};

// A grid of text cells.
class StringGrid : public Control {
 public:
  explicit StringGrid(Container* parent);
  bool IsWindowed() const override { return true; }
  bool FocusOnPress() const override { return true; }

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int n) { fixedCols_ = n < 0 ? 0 : n; }
  void SetFixedRows(int n) { fixedRows_ = n < 0 ? 0 : n; }
  int DefaultColWidth() const { return colWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultColWidth(int w) { colWidth_ = w; }
  void SetDefaultRowHeight(int h) { rowHeight_ = h; }
  // A cell outside the grid reads empty and takes nothing.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);

  void Paint(Painter& p) override;

 private:
  void Reshape();
  int cols_ = 5, rows_ = 5;
  int fixedCols_ = 1, fixedRows_ = 1;
  int colWidth_ = 64, rowHeight_ = 24;
  std::vector<std::string> cells_;  // row by row
};

}  // namespace plat
