/*
 * Implements the text-bearing controls: a single-line edit, a spin edit built on it, a combo box
 * and a scrolling memo. Edit and the editable combo style pass keys and characters to a
 * LineEditor, which changes text and caret and reports whether the text changed; the control then
 * fires its handler. The spin edit stores its number as that text and parses and clamps it on each
 * read. In the combo box, picks by the user go through SelectByUser, which fires handlers, while
 * SetItemIndex and SetText stay silent. The memo handles input by scrolling over its stored lines.
 */
#include "platform/forms_edit.h"

#include <algorithm>
#include <climits>

#include "platform/files.h"
#include "platform/forms_form.h"

namespace plat {

// ---- LineEditor ----

bool LineEditor::Key(uint16_t key, bool editable, bool& changed) {
  // The result tells whether the key belongs to the editor, and changed tells whether the text
  // differs. Left at the start or Backspace in a read-only field is therefore used up without a
  // change. The caret is clamped first, as the erase calls below need a position within the text.
  changed = false;
  caret = std::min(caret, text.size());
  switch (key) {
    case vk::kLeft:
      if (caret > 0) --caret;
      return true;
    case vk::kRight:
      if (caret < text.size()) ++caret;
      return true;
    case vk::kHome:
      caret = 0;
      return true;
    case vk::kEnd:
      caret = text.size();
      return true;
    case vk::kBack:
      if (editable && caret > 0) {
        text.erase(caret - 1, 1);
        --caret;
        changed = true;
      }
      return true;
    case vk::kDelete:
      if (editable && caret < text.size()) {
        text.erase(caret, 1);
        changed = true;
      }
      return true;
    default:
      return false;
  }
}

bool LineEditor::Insert(char c, size_t maxLength) {
  // The unsigned cast lets code page characters above 127 through; as a signed char they would be
  // negative and fail the test for control characters. A maxLength of 0 means no limit.
  const unsigned char u = static_cast<unsigned char>(c);
  if (u < 32 || u == 127) return false;
  if (maxLength && text.size() >= maxLength) return false;
  caret = std::min(caret, text.size());
  text.insert(caret, 1, c);
  ++caret;
  return true;
}

namespace {

// The text of a field in the area (2, 2)..(right, h - 2), scrolled so that
// the caret stays inside; the caret is drawn when shown.
void PaintFieldText(Painter& p, const LineEditor& ed, int right, int h, const FontSpec& f, Rgb color,
                    bool enabled, bool caret) {
  Painter area = p.Part(2, 2, right - 2, h - 4);
  // Leaves 2 pixels free on both sides of the text. With right = 100, inner is 94; a caret at text
  // offset 120 scrolls by 26 and is drawn at 96, inside the 98 pixel wide part. Without a caret
  // the text shows from its start.
  const int inner = right - 2 - 4;
  const int caretX = f.TextWidth(std::string_view(ed.text).substr(0, std::min(ed.caret, ed.text.size())));
  const int scroll = caret ? std::max(0, caretX - inner) : 0;
  const int y = (h - 4 - f.LineHeight()) / 2;
  if (enabled)
    area.Text(2 - scroll, y, ed.text, f, color);
  else
    area.DisabledText(2 - scroll, y, ed.text, f);
  if (caret) area.VLine(2 + caretX - scroll, y, y + f.LineHeight() - 1, color);
}

int CaretFromX(const LineEditor& ed, const FontSpec& f, int x) {
  // The caret goes before the character whose middle lies right of the click.
  const Font& face = f.Face();
  // Text starts at 4: 2 for the clipped part and 2 for the margin inside it. With characters 8
  // wide, the first has its middle at 8, so x = 7 puts the caret before it and x = 8 after it.
  int left = 4;
  for (size_t i = 0; i < ed.text.size(); ++i) {
    const int w = face.Advance(uint8_t(ed.text[i]));
    if (x < left + w / 2) return int(i);
    left += w;
  }
  return int(ed.text.size());
}

}  // namespace

// ---- Edit ----

Edit::Edit(Container* parent) : Control(parent) {
  SetDefaultSize(121, 21);
  // Setting a colour also ends the inheritance, so the field keeps the window colour on a panel of
  // another colour.
  SetColor(colors::kWindow);
  SetTabStop(true);
}

void Edit::SetText(std::string_view text) {
  // Equal text returns before Changed, which also ends the loop when a change handler sets the
  // same text again. maxLength_ is not consulted on this path; it limits typing.
  if (text == ed_.text) return;
  ed_.Set(text);
  Changed();
}

// fieldWidth lets a derived control reserve room at the right, as the spin edit does for its
// arrows. The sunken border is drawn after the fill, which would otherwise cover it.
void Edit::PaintField(Painter& p, int fieldWidth) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, Enabled() ? Color() : colors::kFace);
  p.SunkenBevel(r);
  PaintFieldText(p, ed_, fieldWidth - 2, Height(), Font(), Font().color, Enabled(), Focused());
}

void Edit::Paint(Painter& p) { PaintField(p, FieldWidth()); }

void Edit::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  if (b == MouseButton::Left) ed_.caret = size_t(CaretFromX(ed_, Font(), x));
  Control::MousePressed(x, y, b, shift);
}

bool Edit::KeyPressed(uint16_t key, unsigned) {
  bool changed = false;
  // A key the editor does not know returns false here, so the caller can use it for something
  // else.
  if (!ed_.Key(key, Editable(), changed)) return false;
  if (changed) Changed();
  return true;
}

void Edit::CharTyped(char c) {
  if (Editable() && ed_.Insert(c, size_t(maxLength_))) Changed();
}

void Edit::FocusChanged(bool gained) {
  if (gained) ed_.caret = ed_.text.size();
}

// ---- SpinEdit ----

SpinEdit::SpinEdit(Container* parent) : Edit(parent) {
  SetDefaultSize(121, 22);
  // Writes the buffer directly instead of calling SetText, so construction does not report a
  // change, and Value has a number to parse from the start.
  ed_.Set("0");
}

int SpinEdit::Clamp(int v) const {
  // Equal bounds mean no limit. Otherwise the bounds may be given in either order, since
  // std::clamp requires the lower one first: with min 10 and max 1, a value of 20 becomes 10.
  if (max_ == min_) return v;
  return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

namespace {
// A decimal integer with an optional sign; false when the text is none.
bool ParseInt(std::string_view t, int& out) {
  // An empty text or a lone sign is no number. The INT_MAX test inside the loop stops long input
  // before the long long can overflow. It applies to the magnitude, so accepted values run from
  // -2147483647 to 2147483647. On failure out is left alone.
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  if (i == t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + (t[i] - '0');
    if (v > INT_MAX) return false;
  }
  out = int(negative ? -v : v);
  return true;
}
}  // namespace

// Reads without touching the text, so half-typed input stays as it is. With a range of 1 to 10,
// "25" reads as 10 and an empty field as 1.
int SpinEdit::Value() const {
  int v = 0;
  return ParseInt(ed_.text, v) ? Clamp(v) : min_;
}

void SpinEdit::SetValue(int v) { SetText(std::to_string(Clamp(v))); }

// Rewrites the field when its text is no number or lies out of range; a valid "007" stays as
// typed. It runs on Enter and on loss of focus, not on each character, so with a range of 10 to 50
// the user can type "2" on the way to "25".
void SpinEdit::ApplyTyped() {
  int v = 0;
  if (!ParseInt(ed_.text, v) || Clamp(v) != v) SetValue(Value());
}

void SpinEdit::Paint(Painter& p) {
  PaintField(p, FieldWidth());
  // The two arrows meet at mid, the same Height() / 2 that MousePressed uses to tell up from down.
  // At the default height of 22, up covers rows 2 to 10 and down 11 to 19.
  const int x = Width() - 2 - kButtonWidth, mid = Height() / 2;
  const Rgb arrow = Enabled() ? colors::kWindowText : colors::kGrayText;
  const Rect up{x, 2, Width() - 2, mid}, down{x, mid, Width() - 2, Height() - 2};
  for (const Rect& r : {up, down}) {
    p.Fill(r, colors::kFace);
    p.RaisedBevel(r);
  }
  p.Triangle(up, Painter::Arrow::Up, arrow);
  p.Triangle(down, Painter::Arrow::Down, arrow);
}

void SpinEdit::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  if (b == MouseButton::Left && x >= Width() - 2 - kButtonWidth) {
    if (y < Height() / 2)
      StepUp();
    else
      StepDown();
    // A press on an arrow ends here: it neither moves the caret nor reaches OnMouseDown.
    return;
  }
  Edit::MousePressed(x, y, b, shift);
}

bool SpinEdit::KeyPressed(uint16_t key, unsigned shift) {
  switch (key) {
    case vk::kUp: StepUp(); return true;
    case vk::kDown: StepDown(); return true;
    case vk::kReturn: ApplyTyped(); return true;
    default: return Edit::KeyPressed(key, shift);
  }
}

void SpinEdit::CharTyped(char c) {
  // Filters characters but not their positions, so "1-2" can be typed; ParseInt rejects it later
  // and ApplyTyped replaces it.
  if ((c >= '0' && c <= '9') || c == '-' || c == '+') Edit::CharTyped(c);
}

void SpinEdit::FocusChanged(bool gained) {
  Edit::FocusChanged(gained);
  if (!gained) ApplyTyped();
}

// ---- ComboBox ----

ComboBox::ComboBox(Container* parent, ComboStyle style) : Control(parent), style_(style) {
  SetDefaultSize(145, 21);
  SetColor(colors::kWindow);
  SetTabStop(true);
}

// Checks the stored index against the present list, so an index that no longer fits reads as no
// selection. Use this rather than index_ before subscripting items_.
int ComboBox::ItemIndex() const { return index_ >= 0 && index_ < int(items_.size()) ? index_ : -1; }

void ComboBox::SetItemIndex(int i) {
  index_ = i >= 0 && i < int(items_.size()) ? i : -1;
  if (style_ == ComboStyle::DropDown) ed_.Set(index_ >= 0 ? items_[size_t(index_)] : std::string());
}

std::string ComboBox::Text() const {
  if (style_ == ComboStyle::DropDown) return ed_.text;
  const int i = ItemIndex();
  return i >= 0 ? items_[size_t(i)] : std::string();
}

void ComboBox::SetText(std::string_view text) {
  if (style_ == ComboStyle::DropDown) {
    ed_.Set(text);
    // The editable style keeps whatever text it is given and drops the selection when the two
    // disagree. It does not search the list, so text equal to another item does not select that
    // item.
    if (ItemIndex() >= 0 && items_[size_t(index_)] != text) index_ = -1;
    return;
  }
  // The list style can show nothing but an item, so text without an exact, case-sensitive match
  // clears the selection.
  const auto it = std::find(items_.begin(), items_.end(), text);
  index_ = it == items_.end() ? -1 : int(it - items_.begin());
}

void ComboBox::SetDroppedDown(bool d) {
  if (d == dropped_) return;
  Form* f = OwnerForm();
  if (!d) {
    // Cleared before the form is told, so a nested request to close returns at the first test
    // instead of recursing.
    dropped_ = false;
    if (f) f->ClosePopups();
    return;
  }
  if (!f || !Showing() || !EnabledChain()) return;
  // Runs before the highlight and scroll position are worked out, so the handler may still fill or
  // change the items.
  if (OnDropDown) OnDropDown();
  if (!Showing() || !EnabledChain()) return;  // the handler may hide it
  dropped_ = true;
  hot_ = -1;
  listTop_ = 0;
  MoveHot(ItemIndex());
  f->OpenPopup(this);
}

int ComboBox::ItemHeight() const { return Font().LineHeight() + 2; }

// At least 1, so an empty list still opens with one blank row.
int ComboBox::Rows() const { return std::max(1, std::min(dropDownCount_, int(items_.size()))); }

void ComboBox::MoveHot(int to) {
  const int n = int(items_.size());
  if (n == 0 || to < 0) {
    hot_ = -1;
    return;
  }
  // A target past the end stops at the last item, then the list scrolls just enough to show it.
  // With 8 rows and listTop_ at 0, moving to item 10 sets listTop_ to 3, which shows items 3 to
  // 10.
  hot_ = std::min(to, n - 1);
  if (hot_ < listTop_) listTop_ = hot_;
  if (hot_ >= listTop_ + Rows()) listTop_ = hot_ - Rows() + 1;
}

void ComboBox::SelectByUser(int i) {
  // Callers rely on this test and may pass -1 or an index beyond an empty list. Picking the
  // current item again fires nothing. Index and text are updated before the handlers, which thus
  // read the new selection.
  if (i < 0 || i >= int(items_.size()) || i == ItemIndex()) return;
  index_ = i;
  if (style_ == ComboStyle::DropDown) ed_.Set(items_[size_t(i)]);
  Click();
  if (OnChange) OnChange();
}

void ComboBox::Paint(Painter& p) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, Enabled() ? Color() : colors::kFace);
  p.SunkenBevel(r);
  const Rect button{Width() - 2 - kButtonWidth, 2, Width() - 2, Height() - 2};
  p.Fill(button, colors::kFace);
  if (dropped_)
    p.Frame(button, colors::kShadow);
  else
    p.RaisedBevel(button);
  p.Triangle(button, Painter::Arrow::Down, Enabled() ? colors::kWindowText : colors::kGrayText);
  const FontSpec& f = Font();
  if (style_ == ComboStyle::DropDown) {
    PaintFieldText(p, ed_, button.left, Height(), f, f.color, Enabled(), Focused());
    return;
  }
  const Rect area{3, 3, button.left - 1, Height() - 3};
  // While the list is open, its highlighted row marks the choice, so the field itself is not shown
  // as selected.
  const bool selected = Focused() && !dropped_;
  if (selected) p.Fill(area, colors::kSelection);
  Painter text = p.Part(area);
  const int y = (area.Height() - f.LineHeight()) / 2;
  if (!Enabled())
    text.DisabledText(1, y, Text(), f);
  else
    text.Text(1, y, Text(), f, selected ? colors::kSelectionText : f.color);
}

void ComboBox::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  if (b == MouseButton::Left) {
    // The list style opens from anywhere on the control; the editable style opens from its button,
    // and a press elsewhere places the caret.
    if (style_ == ComboStyle::DropDownList || x >= Width() - 2 - kButtonWidth)
      SetDroppedDown(!dropped_);
    else
      ed_.caret = size_t(CaretFromX(ed_, Font(), x));
  }
  Control::MousePressed(x, y, b, shift);
}

bool ComboBox::KeyPressed(uint16_t key, unsigned shift) {
  const int n = int(items_.size());
  const bool alt = shift & kAlt;
  if (dropped_) {
    // A break here leads on to the test for closing keys and then to the line editor. That is how
    // Alt with an arrow picks the highlighted row, and how Home and End move the caret in the
    // editable style.
    switch (key) {
      case vk::kUp:
        if (alt) break;
        MoveHot(std::max(0, hot_ - 1));
        return true;
      case vk::kDown:
        if (alt) break;
        MoveHot(hot_ + 1);
        return true;
      case vk::kPrior: MoveHot(std::max(0, hot_ - Rows())); return true;
      case vk::kNext: MoveHot(hot_ + Rows()); return true;
      case vk::kHome:
        if (style_ == ComboStyle::DropDown) break;
        MoveHot(0);
        return true;
      case vk::kEnd:
        if (style_ == ComboStyle::DropDown) break;
        MoveHot(n - 1);
        return true;
      case vk::kEscape: SetDroppedDown(false); return true;
      // Closes without picking and reports the key as unused, so Tab can still move the focus.
      case vk::kTab: SetDroppedDown(false); return false;
      default: break;
    }
    if (key == vk::kReturn || key == vk::kF4 || (alt && (key == vk::kUp || key == vk::kDown))) {
      // The list is closed before the selection handlers run, so they find it closed. With no
      // highlight, chosen is -1 and SelectByUser ignores it.
      const int chosen = hot_;
      SetDroppedDown(false);
      SelectByUser(chosen);
      return true;
    }
  } else {
    if (key == vk::kF4 || (alt && key == vk::kDown)) {
      SetDroppedDown(true);
      return true;
    }
    const int i = ItemIndex();
    switch (key) {
      // With nothing selected, Up picks the first item and Down does too, since i + 1 is 0. An
      // empty list leaves both keys unused.
      case vk::kUp: SelectByUser(i < 0 ? 0 : std::max(0, i - 1)); return n > 0;
      case vk::kDown: SelectByUser(std::min(i + 1, n - 1)); return n > 0;
      default: break;
    }
    if (style_ == ComboStyle::DropDownList) {
      switch (key) {
        case vk::kHome: SelectByUser(0); return true;
        case vk::kEnd: SelectByUser(n - 1); return true;
        case vk::kPrior: SelectByUser(std::max(0, i - Rows())); return true;
        case vk::kNext: SelectByUser(std::min(n - 1, i + Rows())); return true;
        default: return false;
      }
    }
  }
  // An open list uses up keys it has no use for, so they do not act elsewhere; hence dropped_ as
  // the result.
  if (style_ != ComboStyle::DropDown) return dropped_;
  bool changed = false;
  if (!ed_.Key(key, true, changed)) return dropped_;
  if (changed) {
    // Edited text no longer stands for a list item, even if it happens to equal one. This path
    // fires OnChange without OnClick.
    index_ = -1;
    if (OnChange) OnChange();
  }
  return true;
}

void ComboBox::CharTyped(char c) {
  if (style_ == ComboStyle::DropDown) {
    if (ed_.Insert(c, 0)) {
      index_ = -1;
      if (OnChange) OnChange();
    }
    return;
  }
  // A list box selects the next item that begins with the character.
  const auto up = [](char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch; };
  const int n = int(items_.size());
  // The search begins after the current row and wraps round, testing that row last: with 5 items
  // and row 3 current it tries 4, 0, 1, 2, 3. Repeating a letter thus steps through its items. An
  // open list just moves the highlight; a closed one selects. Case is ignored for a to z alone.
  const int from = dropped_ ? hot_ : ItemIndex();
  for (int k = 1; k <= n; ++k) {
    const int i = ((from < 0 ? -1 : from) + k) % n;
    if (!items_[size_t(i)].empty() && up(items_[size_t(i)][0]) == up(c)) {
      if (dropped_)
        MoveHot(i);
      else
        SelectByUser(i);
      return;
    }
  }
}

void ComboBox::FocusChanged(bool gained) {
  if (gained) {
    ed_.caret = ed_.text.size();
  } else {
    // Leaving the control closes the list without taking the highlighted row.
    SetDroppedDown(false);
  }
}

// Ignores the click flag, because OnClick here means that an item was picked, not that the mouse
// was released.
void ComboBox::MouseReleased(int x, int y, MouseButton b, unsigned shift, bool) {
  if (OnMouseUp) OnMouseUp(b, shift, x, y);
}

Rect ComboBox::PopupRect() const {
  const Rect r = WindowRect();
  const int h = Rows() * ItemHeight() + 2;
  int top = r.bottom;
  if (const Form* f = OwnerForm()) {
    const Rect fr = f->WindowRect();
    // Opens upward when the list would pass the form's bottom and fits above the box. With a form
    // from 0 to 300, a box from 200 to 221 and a list 122 high, the bottom would be 343, so the
    // list starts at 78. If neither side has room it stays below.
    if (top + h > fr.bottom && r.top - h >= fr.top) top = r.top - h;
  }
  return {r.left, top, r.right, top + h};
}

ScrollBar ComboBox::ListBar(const Rect& popup) const {
  ScrollBar bar;
  bar.vertical = true;
  bar.rect = {popup.right - 1 - kScrollBarSize, popup.top + 1, popup.right - 1, popup.bottom - 1};
  bar.position = listTop_;
  // The largest useful first row: 20 items in 8 rows give 12, which shows items 12 to 19.
  bar.maximum = std::max(0, int(items_.size()) - Rows());
  bar.page = Rows();
  return bar;
}

void ComboBox::PaintPopup(Painter& window) {
  const Rect pr = PopupRect();
  window.Fill(pr, Color());
  window.Frame(pr, colors::kDarkShadow);
  const int ih = ItemHeight();
  const int right = ListScrolls() ? pr.right - 1 - kScrollBarSize : pr.right - 1;
  const FontSpec& f = Font();
  for (int row = 0; row < Rows(); ++row) {
    const int i = listTop_ + row;
    if (i >= int(items_.size())) break;
    const Rect line{pr.left + 1, pr.top + 1 + row * ih, right, pr.top + 1 + (row + 1) * ih};
    const bool hot = i == hot_;
    if (hot) window.Fill(line, colors::kSelection);
    Painter text = window.Part(line);
    text.Text(2, 1, items_[size_t(i)], f, hot ? colors::kSelectionText : f.color);
  }
  if (ListScrolls()) ListBar(pr).Paint(window);
}

void ComboBox::PopupPressed(int wx, int wy) {
  const Rect pr = PopupRect();
  if (ListScrolls()) {
    const ScrollBar bar = ListBar(pr);
    const ScrollBar::Part part = bar.HitTest(wx, wy);
    if (part != ScrollBar::Part::None) {
      // A press on the bar scrolls and leaves the list open.
      listTop_ = bar.After(part);
      return;
    }
  }
  // The 1 taken off is the frame. With the list's top at 100 and rows 15 high, wy = 131 gives row
  // 2.
  const int row = (wy - pr.top - 1) / ItemHeight();
  const int i = listTop_ + row;
  // The frame's top line needs its own test: there the division yields -1 / 15, which truncates to
  // 0 and would pass for the first row.
  if (wy <= pr.top || row >= Rows() || i >= int(items_.size())) return;
  SetDroppedDown(false);
  SelectByUser(i);
}

void ComboBox::PopupMoved(int wx, int wy) {
  const Rect pr = PopupRect();
  const int right = ListScrolls() ? pr.right - 1 - kScrollBarSize : pr.right - 1;
  if (wx <= pr.left || wx >= right || wy <= pr.top || wy >= pr.bottom - 1) return;
  const int i = listTop_ + (wy - pr.top - 1) / ItemHeight();
  // Sets the highlight without MoveHot, since a row under the pointer is already in view. Outside
  // the rows the last highlight stays.
  if (i < int(items_.size())) hot_ = i;
}

// ---- Memo ----

Memo::Memo(Container* parent) : Control(parent) {
  SetDefaultSize(185, 89);
  SetColor(colors::kWindow);
  SetTabStop(true);
}

void Memo::Clear() {
  lines_.clear();
  topLine_ = leftColumn_ = 0;
}

void Memo::Add(std::string_view line) { lines_.emplace_back(line); }

void Memo::SetText(std::string_view text) {
  Clear();
  // Takes CR, LF or the pair CR LF as one line end. "a", CR LF, CR LF, "b" gives three lines, the
  // middle one empty, while a line end at the very end of the text adds no empty line.
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines_.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines_.emplace_back(text.substr(start));
}

bool Memo::LoadFromFile(std::string_view path, int64_t largest) {
  std::vector<uint8_t> bytes;
  // A failed read returns before SetText, so the memo keeps its old lines and scroll position.
  if (!ReadWholeFile(path, bytes, largest)) return false;
  SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return true;
}

Rect Memo::TextArea() const {
  return {2, 2, Width() - 2 - (HasVert() ? kScrollBarSize : 0), Height() - 2 - (HasHorz() ? kScrollBarSize : 0)};
}

// Counts whole lines and at least one. At the default size without bars the area is 85 high, so
// lines of 13 give 6; with 20 lines MaxTopLine is then 14.
int Memo::VisibleLines() const { return std::max(1, TextArea().Height() / std::max(1, Font().LineHeight())); }

int Memo::MaxTopLine() const { return std::max(0, LineCount() - VisibleLines()); }

void Memo::SetTopLine(int line) { topLine_ = std::clamp(line, 0, MaxTopLine()); }

// Measures in characters of the font's single advance and scans every line on each call. An area
// 181 wide with an advance of 8 holds 22 columns, so a longest line of 30 allows scrolling to
// column 8.
int Memo::MaxLeftColumn() const {
  size_t longest = 0;
  for (const std::string& l : lines_) longest = std::max(longest, l.size());
  const int columns = std::max(1, (TextArea().Width() - 2) / std::max(1, Font().Face().advance));
  return std::max(0, int(longest) - columns);
}

void Memo::SetLeftColumn(int col) { leftColumn_ = std::clamp(col, 0, MaxLeftColumn()); }

ScrollBar Memo::VertBar() const {
  const Rect a = TextArea();
  ScrollBar bar;
  bar.vertical = true;
  bar.rect = {a.right, a.top, a.right + kScrollBarSize, a.bottom};
  bar.position = TopLine();
  bar.maximum = MaxTopLine();
  bar.page = VisibleLines();
  return bar;
}

ScrollBar Memo::HorzBar() const {
  const Rect a = TextArea();
  ScrollBar bar;
  bar.vertical = false;
  bar.rect = {a.left, a.bottom, a.right, a.bottom + kScrollBarSize};
  bar.position = LeftColumn();
  bar.maximum = MaxLeftColumn();
  bar.page = std::max(1, (a.Width() - 2) / std::max(1, Font().Face().advance));
  return bar;
}

void Memo::Paint(Painter& p) {
  const Rect r{0, 0, Width(), Height()};
  p.Fill(r, Color());
  p.SunkenBevel(r);
  const Rect a = TextArea();
  Painter text = p.Part(a);
  const FontSpec& f = Font();
  const int lh = std::max(1, f.LineHeight());
  const int top = TopLine();
  const int x = 2 - LeftColumn() * f.Face().advance;
  // Draws as long as a row's top lies inside the area, so a partly visible last line is painted
  // and clipped, though VisibleLines does not count it.
  for (int row = 0; row * lh < a.Height() && top + row < LineCount(); ++row)
    text.Text(x, row * lh, lines_[size_t(top + row)], f, f.color);
  if (HasVert()) VertBar().Paint(p);
  if (HasHorz()) HorzBar().Paint(p);
  if (HasVert() && HasHorz())
    p.Fill({a.right, a.bottom, a.right + kScrollBarSize, a.bottom + kScrollBarSize}, colors::kFace);
}

void Memo::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  // Drops any drag left over from an earlier press before deciding whether this one starts a new
  // drag.
  thumbDrag_ = ThumbDrag::None;
  if (b == MouseButton::Left) {
    if (HasVert()) {
      const ScrollBar bar = VertBar();
      if (const auto part = bar.HitTest(x, y); part != ScrollBar::Part::None) {
        if (part == ScrollBar::Part::Thumb) {
          thumbDrag_ = ThumbDrag::Vert;
          // Keeps the grip point for MouseMoved, which passes it to Dragged with each new pointer
          // position.
          thumbGrab_ = bar.ThumbGrab(x, y);
        }
        SetTopLine(bar.After(part));
        return;
      }
    }
    if (HasHorz()) {
      const ScrollBar bar = HorzBar();
      if (const auto part = bar.HitTest(x, y); part != ScrollBar::Part::None) {
        if (part == ScrollBar::Part::Thumb) {
          thumbDrag_ = ThumbDrag::Horz;
          thumbGrab_ = bar.ThumbGrab(x, y);
        }
        SetLeftColumn(bar.After(part));
        return;
      }
    }
  }
  Control::MousePressed(x, y, b, shift);
}

void Memo::MouseMoved(int x, int y, unsigned shift) {
  // During a thumb drag the moves scroll the text and do not reach OnMouseMove.
  if (thumbDrag_ == ThumbDrag::Vert) return SetTopLine(VertBar().Dragged(thumbGrab_, x, y));
  if (thumbDrag_ == ThumbDrag::Horz) return SetLeftColumn(HorzBar().Dragged(thumbGrab_, x, y));
  Control::MouseMoved(x, y, shift);
}

void Memo::MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) {
  if (b == MouseButton::Left) thumbDrag_ = ThumbDrag::None;
  Control::MouseReleased(x, y, b, shift, click);
}

// Down and up by lines, whatever bars it shows.
bool Memo::WheelTurned(int, int, int notches, unsigned) {
  // SetTopLine clamps the result. The wheel counts as used even at either end, so it is not passed
  // on to the container around the memo.
  SetTopLine(TopLine() + notches * kWheelLines);
  return true;
}

bool Memo::KeyPressed(uint16_t key, unsigned shift) {
  switch (key) {
    case vk::kUp: ScrollLineUp(); return true;
    case vk::kDown: ScrollLineDown(); return true;
    case vk::kPrior: SetTopLine(TopLine() - VisibleLines()); return true;
    case vk::kNext: SetTopLine(TopLine() + VisibleLines()); return true;
    case vk::kHome:
      // Home returns to the first column with or without Ctrl; Ctrl adds the jump to the first
      // line. End without Ctrl is used up but scrolls nothing.
      if (shift & kCtrl) SetTopLine(0);
      SetLeftColumn(0);
      return true;
    case vk::kEnd:
      if (shift & kCtrl) SetTopLine(MaxTopLine());
      return true;
    case vk::kLeft: SetLeftColumn(LeftColumn() - 1); return true;
    case vk::kRight: SetLeftColumn(LeftColumn() + 1); return true;
    default: return false;
  }
}

}  // namespace plat
