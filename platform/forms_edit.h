// The text controls: edit, spin edit, combo box (with its drop-down list)
// and memo. See platform/forms.h for the rules that hold for every control,
// among them which setters fire change handlers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/forms_control.h"

namespace plat {

// The text and caret of a one-line field.
struct LineEditor {
  std::string text;
  size_t caret = 0;

  // Caret keys (Left, Right, Home, End) and, when editable, Back and Delete.
  // True when the key belongs to the field; changed tells whether the text
  // changed.
  bool Key(uint16_t key, bool editable, bool& changed);
  // Inserts a printable character at the caret unless the text holds
  // maxLength characters already (0: no limit). True when inserted.
  bool Insert(char c, size_t maxLength);
  void Set(std::string_view t) {
    text = std::string(t);
    caret = text.size();
  }
};

// A one-line text field.
class Edit : public Control {
 public:
  explicit Edit(Container* parent);
  bool IsWindowed() const override { return true; }
  bool FocusOnPress() const override { return true; }

  const std::string& Text() const { return ed_.text; }
  // Fires OnChange when the text differs.
  void SetText(std::string_view text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }  // 0: no limit
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r) { readOnly_ = r; }
  int SelStart() const { return int(ed_.caret); }

  std::function<void()> OnChange;

  void Paint(Painter& p) override;
  void MousePressed(int x, int y, MouseButton b, unsigned shift) override;
  bool KeyPressed(uint16_t key, unsigned shift) override;
  void CharTyped(char c) override;
  void FocusChanged(bool gained) override;

 protected:
  virtual bool Editable() const { return !readOnly_; }
  virtual int FieldWidth() const { return Width(); }
  void Changed() {
    if (OnChange) OnChange();
  }
  void PaintField(Painter& p, int fieldWidth);

  LineEditor ed_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

// A number field with up and down arrows. The arrows (and the Up and Down
// keys) step the value by Increment within MinValue..MaxValue; a typed value
// is clamped when the field is left or Enter is pressed.
class SpinEdit : public Edit {
 public:
  explicit SpinEdit(Container* parent);

  // The text as a number, clamped to the range; MinValue when the text is
  // no number. With MinValue equal to MaxValue there is no range.
  int Value() const;
  // Sets the text to the clamped value; fires OnChange when the text changes.
  void SetValue(int v);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetMinValue(int v) { min_ = v; }
  void SetMaxValue(int v) { max_ = v; }
  int Increment() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  // Whether the value can be typed; the arrows work either way.
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool e) { editorEnabled_ = e; }

  // What the arrows do.
  void StepUp() { SetValue(Value() + increment_); }
  void StepDown() { SetValue(Value() - increment_); }

  void Paint(Painter& p) override;
  bool TakesDoubleClicks() const override { return false; }
  void MousePressed(int x, int y, MouseButton b, unsigned shift) override;
  bool KeyPressed(uint16_t key, unsigned shift) override;
  void CharTyped(char c) override;
  void FocusChanged(bool gained) override;

 protected:
  bool Editable() const override { return editorEnabled_ && !readOnly_; }
  int FieldWidth() const override { return Width() - kButtonWidth; }

 private:
  static constexpr int kButtonWidth = 15;
  int Clamp(int v) const;
  void ApplyTyped();

  int min_ = 0, max_ = 0, increment_ = 1;
  bool editorEnabled_ = true;
};

enum class ComboStyle {
  DropDown,      // an editable text with a list
  DropDownList,  // a choice from the list only
};

// A combo box with its drop-down list.
class ComboBox : public Control {
 public:
  explicit ComboBox(Container* parent, ComboStyle style = ComboStyle::DropDown);
  bool IsWindowed() const override { return true; }
  bool FocusOnPress() const override { return true; }

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle s) { style_ = s; }
  std::vector<std::string>& Items() { return items_; }
  const std::vector<std::string>& Items() const { return items_; }
  // The selected item, -1 for none (also when the items no longer reach it).
  int ItemIndex() const;
  // Selects an item (-1 none) and shows its text; never fires OnChange.
  void SetItemIndex(int i);
  // The shown text: an editable box's own text, else the selected item's.
  std::string Text() const;
  // Never fires OnChange. An editable box shows the text (the selection is
  // kept only when the text is the selected item's); a list box selects the
  // first item equal to the text.
  void SetText(std::string_view text);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n) { dropDownCount_ = n < 1 ? 1 : n; }
  bool DroppedDown() const { return dropped_; }
  // Opening fires OnDropDown first.
  void SetDroppedDown(bool d);

  // OnChange and OnClick fire when the user selects an item (OnClick first);
  // OnChange also when the user edits the text, which clears the selection.
  std::function<void()> OnChange;
  std::function<void()> OnDropDown;

  void Paint(Painter& p) override;
  void MousePressed(int x, int y, MouseButton b, unsigned shift) override;
  // A combo box's OnClick is the choice of an item, not a release over it.
  void MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) override;
  bool KeyPressed(uint16_t key, unsigned shift) override;
  void CharTyped(char c) override;
  void FocusChanged(bool gained) override;

  bool PopupOpen() const override { return dropped_; }
  bool WantsReturn() const override { return dropped_; }
  Rect PopupRect() const override;
  void PaintPopup(Painter& window) override;
  void PopupPressed(int wx, int wy) override;
  void PopupMoved(int wx, int wy) override;
  void ClosePopup() override { dropped_ = false; }

 private:
  static constexpr int kButtonWidth = 17;
  int ItemHeight() const;
  int Rows() const;
  bool ListScrolls() const { return int(items_.size()) > Rows(); }
  ScrollBar ListBar(const Rect& popup) const;
  void SelectByUser(int i);
  void MoveHot(int to);

  ComboStyle style_;
  std::vector<std::string> items_;
  int index_ = -1;
  LineEditor ed_;  // the text of an editable box
  int dropDownCount_ = 8;
  bool dropped_ = false;
  int hot_ = -1;      // the highlighted item of the open list
  int listTop_ = 0;   // the first item shown in the open list
};

enum class ScrollStyle { None, Horizontal, Vertical, Both };

// A multi-line text that the user reads and scrolls.
class Memo : public Control {
 public:
  explicit Memo(Container* parent);
  bool IsWindowed() const override { return true; }
  bool FocusOnPress() const override { return true; }

  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return int(lines_.size()); }
  void Clear();
  void Add(std::string_view line);
  // Replaces the lines with a text split at CR LF, LF or CR; a line end at
  // the end of the text adds no empty line.
  void SetText(std::string_view text);
  // Loads a text file (code page 1250 bytes as they are). False when it
  // cannot be read; the lines are then left as they were.
  // False, the lines left as they were, for a file that cannot be read or
  // has more than `largest` bytes.
  bool LoadFromFile(std::string_view path, int64_t largest = kAnySize);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r) { readOnly_ = r; }
  ScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(ScrollStyle s) { scrollBars_ = s; }

  // The first line shown; scrolling never goes past the point where the
  // last line stands at the bottom.
  int TopLine() const { return std::clamp(topLine_, 0, MaxTopLine()); }
  void SetTopLine(int line);
  // What the vertical scroll bar's line-down and line-up messages do.
  void ScrollLineDown() { SetTopLine(TopLine() + 1); }
  void ScrollLineUp() { SetTopLine(TopLine() - 1); }
  int VisibleLines() const;
  int MaxTopLine() const;
  // The first character column shown.
  int LeftColumn() const { return std::clamp(leftColumn_, 0, MaxLeftColumn()); }
  void SetLeftColumn(int col);
  int MaxLeftColumn() const;

  void Paint(Painter& p) override;
  void MousePressed(int x, int y, MouseButton b, unsigned shift) override;
  void MouseMoved(int x, int y, unsigned shift) override;
  void MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) override;
  void MouseCancelled() override { thumbDrag_ = ThumbDrag::None; }
  bool WheelTurned(int x, int y, int notches, unsigned shift) override;
  bool KeyPressed(uint16_t key, unsigned shift) override;
  // A text of many lines keeps Enter, as the class library's memo does.
  bool WantsReturn() const override { return true; }

 private:
  bool HasVert() const { return scrollBars_ == ScrollStyle::Vertical || scrollBars_ == ScrollStyle::Both; }
  bool HasHorz() const { return scrollBars_ == ScrollStyle::Horizontal || scrollBars_ == ScrollStyle::Both; }
  Rect TextArea() const;
  ScrollBar VertBar() const;
  ScrollBar HorzBar() const;

  std::vector<std::string> lines_;
  bool readOnly_ = false;
  ScrollStyle scrollBars_ = ScrollStyle::None;
  int topLine_ = 0;
  int leftColumn_ = 0;
  // The thumb being dragged, and where along it the press took it.
  enum class ThumbDrag { None, Horz, Vert };
  ThumbDrag thumbDrag_ = ThumbDrag::None;
  int thumbGrab_ = 0;
};

}  // namespace plat
