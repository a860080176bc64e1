/*
 * Runs a top-level form: it works out where the caption, menu bar, scroll bars and client area
 * lie, hands window events to the menu, the open list or a control, and paints the result. A form
 * either fills an attached window (window_ set) or is drawn over the main window, whose event sink
 * it replaces until it ends. The geometry is computed afresh from sizes, ranges and menu items on
 * each call, so painting and hit testing agree. Input state is a set of raw control pointers,
 * which Forget and ControlStateChanged must clear before a control goes away or stops taking
 * input.
 */
#include "platform/forms_form.h"

#include <algorithm>
#include <cstdlib>

#include "platform/forms_menu.h"
#include "platform/forms_widgets.h"

namespace plat {

namespace {
constexpr int kDoubleClickMs = 500;
constexpr int kDoubleClickSlack = 2;  // pixels either way
// Pixels moved by one line step of a scroll bar, and by each line of a wheel notch.
constexpr int kScrollLine = 8;

// A control counts as within itself, and a null c is within nothing, so Forget can pass its
// pointers untested.
bool IsWithin(const Control* c, const Control* ancestor) {
  for (; c; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}
}  // namespace

Form::Form() : Container(nullptr) {
  isForm_ = true;
  // Hidden at first, so that the first SetVisible(true) is a real change and fires OnShow.
  visible_ = false;
  SetColor(colors::kFace);
  SetDefaultSize(800, 600);
}

Form::~Form() {
  // Another form shown over this one may be the sink by now, and then the window is left alone.
  if (window_ && &window_->Sink() == this) window_->SetSink(nullptr);
  // The controls that outlive this body no longer report to the form.
  isForm_ = false;
  active_ = capture_ = popup_ = lastPress_ = pressing_ = nullptr;
}

// The window must outlive the form, as the destructor still asks it for its sink. From here on the
// form's size is the window's client size, and the form has no caption bar or scroll bars of its
// own.
void Form::AttachToWindow(Window& window) {
  window_ = &window;
  window.SetSink(this);
  if (!Caption().empty()) window.SetTitle(Caption());
}

void Form::SetCaption(std::string_view caption) {
  Control::SetCaption(caption);
  if (window_) window_->SetTitle(caption);
}

void Form::SetVisible(bool v) {
  if (v == Visible()) return;
  // A form shown by ShowOver holds the main window's input. EndOver gives that back, hides the
  // form and fires OnHide itself, so nothing is left to do here.
  if (!v && over_) {
    EndOver();
    return;
  }
  Control::SetVisible(v);
  if (window_) {
    if (v)
      window_->Show();
    else
      window_->Hide();
  }
  // Drags, menus and lists end before OnHide runs, so the handler finds no input half done.
  if (!v) CancelInput();
  if (v && OnShow) OnShow();
  if (!v && OnHide) OnHide();
}

// ---- Geometry ----

int Form::Width() const { return window_ ? window_->ClientWidth() : Control::Width(); }
int Form::Height() const { return window_ ? window_->ClientHeight() : Control::Height(); }

// In window coordinates: an attached form starts at 0,0, any other stands at its Left and Top
// within the main window.
Rect Form::WindowRect() const {
  if (window_) return {0, 0, Width(), Height()};
  return {Left(), Top(), Left() + Width(), Top() + Height()};
}

int Form::CaptionHeight() const { return window_ ? 0 : Font().LineHeight() + 6; }

// No visible top item means no bar, so showing or hiding menu items can move the whole client
// area.
int Form::MenuHeight() const { return TopItems().empty() ? 0 : Font().LineHeight() + 6; }

Rect Form::CaptionRect() const {
  const Rect r = WindowRect();
  return {r.left, r.top, r.right, r.top + CaptionHeight()};
}

// A square set 2 pixels in from the caption's edges. With a caption 20 high that ends at x 300,
// the side is 16 and the box spans 282 to 298. Without a caption it is empty.
Rect Form::CloseBoxRect() const {
  const Rect c = CaptionRect();
  if (c.Empty()) return {};
  const int side = c.Height() - 4;
  return {c.right - 2 - side, c.top + 2, c.right - 2, c.top + 2 + side};
}

Rect Form::MenuBarRect() const {
  const Rect r = WindowRect();
  const int top = r.top + CaptionHeight();
  return {r.left, top, r.right, top + MenuHeight()};
}

Rect Form::ScrollArea() const {
  const Rect r = WindowRect();
  return {r.left, MenuBarRect().bottom, r.right, r.bottom};
}

// Each bar takes room from the other direction, so one bar can call for the second. Say bars are
// 16 thick, the area is 200 by 100 and the ranges are 190 and 150: the vertical bar is needed at
// once, which leaves 184 across, so the horizontal one is needed too. One further check each way
// is enough, since the second test adds a bar only when the first is already there.
void Form::Bars(bool& horz, bool& vert) const {
  horz = vert = false;
  if (window_) return;
  const Rect a = ScrollArea();
  horz = horzRange_ > a.Width();
  vert = vertRange_ > a.Height();
  if (horz && !vert) vert = vertRange_ > a.Height() - kScrollBarSize;
  if (vert && !horz) horz = horzRange_ > a.Width() - kScrollBarSize;
}

Rect Form::ClientRectWindow() const {
  bool horz = false, vert = false;
  Bars(horz, vert);
  Rect a = ScrollArea();
  if (vert) a.right -= kScrollBarSize;
  if (horz) a.bottom -= kScrollBarSize;
  return a;
}

// Means something only when Bars reports the horizontal bar. The stored position is clamped here,
// on reading: with a range of 500 and a client width of 200 the maximum is 300, and a stored 400
// counts as 300.
ScrollBar Form::HorzBar() const {
  const Rect c = ClientRectWindow();
  ScrollBar bar;
  bar.vertical = false;
  bar.rect = {c.left, c.bottom, c.right, c.bottom + kScrollBarSize};
  bar.maximum = std::max(0, horzRange_ - c.Width());
  bar.position = std::clamp(horzPos_, 0, bar.maximum);
  bar.page = std::max(1, c.Width());
  return bar;
}

ScrollBar Form::VertBar() const {
  const Rect c = ClientRectWindow();
  ScrollBar bar;
  bar.vertical = true;
  bar.rect = {c.right, c.top, c.right + kScrollBarSize, c.bottom};
  bar.maximum = std::max(0, vertRange_ - c.Height());
  bar.position = std::clamp(vertPos_, 0, bar.maximum);
  bar.page = std::max(1, c.Height());
  return bar;
}

// Where the client point 0,0 falls in the window. Scrolling pushes it left and up: a client area
// starting at x 10 and scrolled by 30 has its origin at -20.
void Form::ClientOrigin(int& x, int& y) const {
  const Rect c = ClientRectWindow();
  bool horz = false, vert = false;
  Bars(horz, vert);
  x = c.left - (horz ? HorzBar().position : 0);
  y = c.top - (vert ? VertBar().position : 0);
}

// Limited by the range alone, because the tighter limit depends on the form's current size and is
// applied when the bar is built.
void Form::SetHorzScrollPosition(int p) { horzPos_ = std::clamp(p, 0, std::max(0, horzRange_)); }
void Form::SetVertScrollPosition(int p) { vertPos_ = std::clamp(p, 0, std::max(0, vertRange_)); }

// Reads 0 while there is no bar, though the stored position stays and counts again once the bar is
// back.
int Form::HorzScrollPosition() const {
  bool horz = false, vert = false;
  Bars(horz, vert);
  return horz ? HorzBar().position : 0;
}

int Form::VertScrollPosition() const {
  bool horz = false, vert = false;
  Bars(horz, vert);
  return vert ? VertBar().position : 0;
}

// True when the press was on a bar or the corner, which keeps MouseDown from passing it to a
// control.
bool Form::ScrollBarPressed(int x, int y) {
  bool horz = false, vert = false;
  Bars(horz, vert);
  if (vert) {
    const ScrollBar bar = VertBar();
    if (const auto part = bar.HitTest(x, y); part != ScrollBar::Part::None) {
      if (part == ScrollBar::Part::Thumb) {
        // A thumb drag is held here and not in capture_. MouseMove and MouseUp test it before
        // anything else, and the grab point keeps the thumb under the pointer where it was taken.
        thumbDrag_ = ThumbDrag::Vert;
        thumbGrab_ = bar.ThumbGrab(x, y);
      }
      vertPos_ = bar.After(part, kScrollLine);
      return true;
    }
  }
  if (horz) {
    const ScrollBar bar = HorzBar();
    if (const auto part = bar.HitTest(x, y); part != ScrollBar::Part::None) {
      if (part == ScrollBar::Part::Thumb) {
        thumbDrag_ = ThumbDrag::Horz;
        thumbGrab_ = bar.ThumbGrab(x, y);
      }
      horzPos_ = bar.After(part, kScrollLine);
      return true;
    }
  }
  // The corner between the two bars.
  return (horz || vert) && ScrollArea().Contains(x, y) && !ClientRectWindow().Contains(x, y);
}

// Over the horizontal bar the wheel scrolls sideways, elsewhere down and
// up (sideways when there is only the horizontal bar).
void Form::ScrollByWheel(int x, int y, int notches) {
  bool horz = false, vert = false;
  Bars(horz, vert);
  if (!horz && !vert) return;
  const bool sideways = horz && (!vert || HorzBar().rect.Contains(x, y));
  const ScrollBar bar = sideways ? HorzBar() : VertBar();
  // Computed in 64 bits, so that a large notch count cannot overflow before the clamp brings the
  // sum back into the bar's range.
  const int64_t step = int64_t(notches) * kWheelLines * kScrollLine;
  const int p = int(std::clamp<int64_t>(bar.position + step, 0, bar.maximum));
  (sideways ? horzPos_ : vertPos_) = p;
}

// ---- Focus ----

Control* Form::ActiveControl() const { return active_ && active_->CanFocus() ? active_ : nullptr; }

// A control of another form, or one that cannot take the focus, is refused and the focus stays
// where it is. Null takes the focus away from the current control.
void Form::SetActiveControl(Control* c) {
  if (c == active_) return;
  if (c && (c->OwnerForm() != this || !c->CanFocus())) return;
  Control* old = active_;
  // Set before the old control hears of its loss, so its handler sees the new state and may itself
  // move the focus or remove c. Either way active_ no longer equals c afterwards, and c is not
  // told of a focus it does not have.
  active_ = c;
  if (old) old->FocusChanged(false);
  if (active_ != c || !c) return;  // the old control's handler moved the focus on
  c->FocusChanged(true);
  if (c->OnEnter) c->OnEnter();
}

namespace {
// The showing, enabled default button in the tree under `k`, depth first.
Button* DefaultButtonIn(const Container& k) {
  for (Control* c : k.Controls()) {
    if (auto* b = dynamic_cast<Button*>(c); b && b->Default() && b->Showing() && b->EnabledChain()) return b;
    if (const Container* inner = c->AsContainer())
      if (Button* b = DefaultButtonIn(*inner)) return b;
  }
  return nullptr;
}
}  // namespace

// The button Enter clicks. The search goes outward from the focused control, so a default button
// in its own container wins over one further out.
Button* Form::ReturnButton() const {
  Control* c = ActiveControl();
  if (!c) return DefaultButtonIn(*this);
  // A control that keeps Enter blocks the default button. If it is a button it is the answer
  // itself; for a memo or an open combo box the cast gives null.
  if (c->WantsReturn()) return dynamic_cast<Button*>(c);
  for (const Container* k = c->AsContainer() ? c->AsContainer() : c->Parent(); k; k = k->Parent())
    if (Button* b = DefaultButtonIn(*k)) return b;
  return nullptr;
}

// Tries every control of the tab list once, wrapping round, and ends with `from` itself. With four
// controls and `from` at 1 the order is 2, 3, 0, 1 forward and 0, 3, 2, 1 backward. When `from` is
// null or not in the list, the walk starts at the first control, or at the last when going
// backward.
bool Form::SelectNext(Control* from, bool forward) {
  std::vector<Control*> list;
  TabList(list);
  const int n = int(list.size());
  if (n == 0) return false;
  const auto at = std::find(list.begin(), list.end(), from);
  const int start = at == list.end() ? -1 : int(at - list.begin());
  for (int k = 1; k <= n; ++k) {
    int i = 0;
    if (start < 0)
      i = forward ? k - 1 : n - k;
    else
      i = forward ? (start + k) % n : (start - k + n) % n;
    Control* c = list[size_t(i)];
    if (c->TabStop() && c->CanFocus()) {
      SetActiveControl(c);
      return true;
    }
  }
  return false;
}

// Drops every pointer to c or to a control inside it, without calling any of them. The parent
// links must still stand when this runs, since IsWithin climbs them.
void Form::Forget(Control* c) {
  if (IsWithin(active_, c)) active_ = nullptr;
  if (IsWithin(capture_, c)) capture_ = nullptr;
  if (IsWithin(popup_, c)) popup_ = nullptr;
  if (IsWithin(lastPress_, c)) lastPress_ = nullptr;
  if (IsWithin(pressing_, c)) pressing_ = nullptr;
}

// Takes focus, mouse capture and open list away from controls that can no longer hold them. Each
// pointer is cleared before its control is told, so a handler that leads back here finds nothing
// to do twice. The form itself may hold the capture and is left out of that test.
void Form::ControlStateChanged() {
  if (active_ && !active_->CanFocus()) {
    Control* old = active_;
    active_ = nullptr;
    old->FocusChanged(false);
  }
  if (capture_ && capture_ != this && (!capture_->Showing() || !capture_->EnabledChain())) {
    Control* old = capture_;
    capture_ = nullptr;
    old->MouseCancelled();
  }
  if (popup_ && (!popup_->Showing() || !popup_->EnabledChain())) ClosePopups();
}

// At most one list is open at a time; reopening the same control's list does not close it first.
void Form::OpenPopup(Control* c) {
  if (popup_ && popup_ != c) ClosePopups();
  popup_ = c;
}

void Form::ClosePopups() {
  if (!popup_) return;
  Control* p = popup_;
  popup_ = nullptr;
  p->ClosePopup();
}

// Ends whatever waits for a later release, click or key. The focus is kept, so typing goes on in
// the same control when the form gets its input back.
void Form::CancelInput() {
  thumbDrag_ = ThumbDrag::None;
  CloseMenu();
  ClosePopups();
  if (capture_) {
    Control* old = capture_;
    capture_ = nullptr;
    old->MouseCancelled();
  }
}

// ---- Showing and closing ----

void Form::TakeInput() {
  Window& w = app::MainWindow();
  EventSink* below = &w.Sink();
  // The form below will not see the release of a button still held, so its drag or press has to
  // end now.
  if (auto* f = dynamic_cast<Form*>(below)) f->CancelInput();
  // Kept both for handing the input back and for DrawOverlay, which paints the chain of forms from
  // the lowest up.
  underlying_ = below;
  modal_ = true;
  // A result left from an earlier showing would otherwise end the new one at once.
  modalResult_ = kModalResultNone;
  w.SetSink(this);
}

// Puts back the sink found by TakeInput, so forms shown over one another have to end with the last
// one first.
void Form::GiveInputBack() {
  CancelInput();
  app::MainWindow().SetSink(underlying_);
  underlying_ = nullptr;
  modal_ = over_ = false;
}

// Blocks until a result is set or the form is hidden. A form that is already shown this way, or is
// attached to a window, is refused with kModalResultNone.
int Form::ShowModal() {
  if (modal_ || window_) return kModalResultNone;
  TakeInput();
  SetVisible(true);
  // An OnShow handler may have set a result or hidden the form already, and then no loop is
  // started.
  if (modalResult_ == kModalResultNone && Visible())
    app::RunModal([this] { return modalResult_ != kModalResultNone || !Visible(); });
  GiveInputBack();
  // Hiding the form without a result counts as cancel. The value is copied before SetVisible,
  // whose OnHide handler could change modalResult_.
  const int result = modalResult_ != kModalResultNone ? modalResult_ : kModalResultCancel;
  SetVisible(false);
  return result;
}

void Form::ShowOver() {
  if (modal_ || window_) return;
  TakeInput();
  // Set before the form shows, so that an OnShow handler that hides it again goes through EndOver.
  over_ = true;
  SetVisible(true);
}

// GiveInputBack clears modal_ and over_ first, so an OnHide handler may already show the form
// again.
void Form::EndOver() {
  GiveInputBack();
  Control::SetVisible(false);
  if (OnHide) OnHide();
}

// In ShowModal storing the result is enough, as the loop's condition reads it. A form shown by
// ShowOver has no loop and ends right here.
void Form::SetModalResult(int r) {
  modalResult_ = r;
  if (over_ && r != kModalResultNone) EndOver();
}

void Form::Close() {
  bool allow = true;
  if (OnClose) OnClose(allow);
  if (!allow) return;
  // Tested before modal_, because ShowOver sets both and there is no loop to notice a stored
  // result.
  if (over_) {
    SetModalResult(kModalResultCancel);
  } else if (modal_) {
    modalResult_ = kModalResultCancel;
  } else if (window_) {
    app::Terminate();
  } else {
    SetVisible(false);
  }
}

// ---- Input ----

void Form::LocalOrigin(const Control* t, int& x, int& y) const {
  // The form's own point 0,0 moves with its scroll position, which ClientOrigin takes into
  // account.
  if (t == this)
    ClientOrigin(x, y);
  else
    t->WindowOrigin(x, y);
}

// Goes from what lies on top to what lies below: open menu, open list, caption, menu bar, scroll
// bars, then the controls. The first that takes the press ends the search, so a press that closes
// a menu or list does nothing else.
void Form::MouseDown(int x, int y, MouseButton b, unsigned shift) {
  if (openMenu_ >= 0) {
    if (!MenuPressed(x, y)) CloseMenu();
    return;
  }
  if (popup_) {
    // A press outside the open list only closes it.
    if (popup_->PopupRect().Contains(x, y))
      popup_->PopupPressed(x, y);
    else
      ClosePopups();
    return;
  }
  if (!window_) {
    // A press beside a form shown over the main window is swallowed and does not reach the form
    // below.
    if (!WindowRect().Contains(x, y)) return;
    if (CloseBoxRect().Contains(x, y)) {
      if (b == MouseButton::Left) Close();
      return;
    }
    if (CaptionRect().Contains(x, y)) return;
  }
  if (MenuBarRect().Contains(x, y)) {
    if (b == MouseButton::Left) MenuPressed(x, y);
    return;
  }
  if (b == MouseButton::Left && ScrollBarPressed(x, y)) return;

  Control* t = ControlAt(x, y);
  if (!t) t = this;
  const int64_t now = app::TickMs();
  const bool dbl = b == MouseButton::Left && t == lastPress_ && t->TakesDoubleClicks() &&
                   now - lastPressTime_ <= kDoubleClickMs && std::abs(x - lastPressX_) <= kDoubleClickSlack &&
                   std::abs(y - lastPressY_) <= kDoubleClickSlack;
  if (b == MouseButton::Left) {
    // Forgetting the control after a double click makes a third press start afresh: presses at 0,
    // 400 and 600 ms give single, double, single.
    lastPress_ = dbl ? nullptr : t;
    lastPressTime_ = now;
    lastPressX_ = x;
    lastPressY_ = y;
  }
  // Set before any handler runs, so that a release handled inside one finds its control.
  capture_ = t;
  captureButton_ = b;
  captureDouble_ = dbl;
  // Handlers may pump messages (the release may be handled inside them) or
  // remove the control: pressing_ tells whether it is still there.
  pressing_ = t;
  if (b == MouseButton::Left && t->FocusOnPress()) t->SetFocus();
  if (dbl && pressing_ == t && t->OnDblClick) t->OnDblClick();
  if (pressing_ == t) {
    // Worked out only now, since the focus or double-click handler may have moved the control or
    // scrolled the form.
    int ox = 0, oy = 0;
    LocalOrigin(t, ox, oy);
    t->MousePressed(x - ox, y - oy, b, shift);
  }
  pressing_ = nullptr;
}

void Form::MouseUp(int x, int y, MouseButton b, unsigned shift) {
  if (thumbDrag_ != ThumbDrag::None && b == MouseButton::Left) {
    thumbDrag_ = ThumbDrag::None;
    return;
  }
  Control* t = capture_;
  // Only the button that began the press ends it; releases of other buttons are ignored.
  if (!t || b != captureButton_) return;
  // Cleared first, as the release handler may show another form or remove the control.
  capture_ = nullptr;
  int ox = 0, oy = 0;
  LocalOrigin(t, ox, oy);
  const bool inside = t == this ? ClientRectWindow().Contains(x, y) : t->WindowRect().Contains(x, y);
  // The release after a double click is no click, so OnDblClick is not followed by a second one.
  const bool click = b == MouseButton::Left && inside && !captureDouble_;
  t->MouseReleased(x - ox, y - oy, b, shift, click);
}

void Form::MouseMove(int x, int y, unsigned shift) {
  if (thumbDrag_ == ThumbDrag::Vert) {
    vertPos_ = VertBar().Dragged(thumbGrab_, x, y);
    return;
  }
  if (thumbDrag_ == ThumbDrag::Horz) {
    horzPos_ = HorzBar().Dragged(thumbGrab_, x, y);
    return;
  }
  if (openMenu_ >= 0) {
    MenuMoved(x, y);
    return;
  }
  if (popup_) {
    if (popup_->PopupRect().Contains(x, y)) popup_->PopupMoved(x, y);
    return;
  }
  Control* t = capture_;
  // A held button sends every move to the pressed control, even outside it. Otherwise only moves
  // within the client area count, and the form stands in where no control lies.
  if (!t) {
    if (!ClientRectWindow().Contains(x, y)) return;
    t = ControlAt(x, y);
    if (!t) t = this;
  }
  int ox = 0, oy = 0;
  LocalOrigin(t, ox, oy);
  t->MouseMoved(x - ox, y - oy, shift);
}

// The wheel goes to the control under the pointer, then to the containers
// it lies in, and last to the form's own scroll bars. An open list or menu
// keeps it from everything.
void Form::MouseWheel(int x, int y, int notches, unsigned shift) {
  if (openMenu_ >= 0 || popup_ || notches == 0) return;
  if (!window_ && !WindowRect().Contains(x, y)) return;
  for (Control* c = ControlAt(x, y); c && c != this; c = c->Parent()) {
    int ox = 0, oy = 0;
    c->WindowOrigin(ox, oy);
    if (c->WheelTurned(x - ox, y - oy, notches, shift)) return;
  }
  ScrollByWheel(x, y, notches);
}

void Form::KeyDown(uint16_t key, unsigned shift) {
  if (openMenu_ >= 0) {
    MenuKey(key);
    return;
  }
  // Tab moves the focus only without Ctrl and Alt; Shift turns the direction round.
  const bool tab = !(shift & (kCtrl | kAlt));
  Control* c = ActiveControl();
  if (!c) {
    // A showing default button takes Enter before the form does.
    if (key == vk::kReturn) {
      if (Button* b = ReturnButton()) {
        b->Click();
        return;
      }
    }
    if (OnKeyDown) OnKeyDown(key, shift);
    // The focus is asked for again, because OnKeyDown may have given it to a control, which then
    // keeps it.
    if (key == vk::kTab && tab && !ActiveControl()) SelectNext(nullptr, !(shift & kShift));
    return;
  }
  if (c->OnKeyDown) c->OnKeyDown(key, shift);
  // A handler that cleared the key or moved the focus has dealt with it.
  if (key == 0 || ActiveControl() != c) return;
  if (key == vk::kReturn && !c->WantsReturn()) {
    // The control takes Enter as its own first (a spin edit its typed
    // value), then the default button clicks, as a dialog's does.
    c->KeyPressed(key, shift);
    // Looked up after KeyPressed, whose handlers may have changed the focus or disabled the
    // button.
    if (Button* b = ReturnButton()) b->Click();
    return;
  }
  // The control is offered Tab first, and the focus moves on only when it has no use for the key.
  if (c->KeyPressed(key, shift)) return;
  if (key == vk::kTab && tab) SelectNext(c, !(shift & kShift));
}

void Form::KeyPress(char ch) {
  // An open menu is worked through KeyDown, so the characters of those keys must not reach the
  // focused field.
  if (openMenu_ >= 0) return;
  if (Control* c = ActiveControl()) c->CharTyped(ch);
}

void Form::Activated() {
  if (OnActivate) OnActivate();
}

void Form::Deactivated() {
  CancelInput();
  if (OnDeactivate) OnDeactivate();
}

bool Form::CloseRequested() {
  if (modal_) {
    // The desktop closes the window in front: a form shown over the main
    // window takes the request for itself and closes as its own Close does
    // (OnClose may refuse); the form below and the program go on.
    Close();
    return false;
  }
  // Only the answer goes back to the caller here, whereas Close would end the program itself.
  bool allow = true;
  if (OnClose) OnClose(allow);
  return allow;
}

// ---- Drawing ----

void Form::DrawOverlay(Canvas& composed) {
  // Whatever lies below is painted first, so that this form covers it.
  if (underlying_) underlying_->DrawOverlay(composed);
  if (!window_ && !Visible()) return;
  Painter whole(composed, {0, 0, composed.Width(), composed.Height()});
  if (!window_) PaintFrame(whole);
  const Rect client = ClientRectWindow();
  for (Control* c : PaintOrder()) PaintTree(*c, composed, client);
  // The menu and the open list come after the controls and use a painter for the whole canvas, so
  // they lie on top and may reach past the form's edge.
  if (MenuHeight() > 0) PaintMenu(whole);
  if (popup_ && popup_->PopupOpen()) popup_->PaintPopup(whole);
}

void Form::PaintTree(Control& c, Canvas& canvas, const Rect& clip) {
  if (!c.Visible()) return;
  const Rect r = c.WindowRect();
  const Rect shown = r.Intersect(clip);
  if (shown.Empty()) return;
  // The origin stays at the control's real corner even when part of it is cut off: a control from
  // x 90 to 150 in a clip ending at 120 paints up to 120 but still counts from 90.
  Painter p(canvas, shown, r.left, r.top);
  c.Paint(p);
  if (Container* inner = c.AsContainer()) {
    // Cut by what is shown of the parent as well, so a child deep in the tree cannot paint outside
    // any container around it.
    const Rect cc = inner->ClientRectWindow().Intersect(shown);
    for (Control* child : inner->PaintOrder()) PaintTree(*child, canvas, cc);
  }
}

void Form::PaintFrame(Painter& p) {
  const Rect r = WindowRect();
  p.Fill(r, Color());
  const Rect cap = CaptionRect();
  p.Fill(cap, colors::kCaption);
  FontSpec f = Font();
  f.bold = true;
  Painter text = p.Part(cap.left, cap.top, CloseBoxRect().left - cap.left, cap.Height());
  text.Text(4, 3, Caption(), f, colors::kSelectionText);
  const Rect box = CloseBoxRect();
  p.Fill(box, colors::kFace);
  p.RaisedBevel(box);
  // Two diagonals make the cross, 3 pixels clear of the edges.
  for (int i = 3; i < box.Width() - 3; ++i) {
    p.Pixel(box.left + i, box.top + i, colors::kWindowText);
    p.Pixel(box.right - 1 - i, box.top + i, colors::kWindowText);
  }
  bool horz = false, vert = false;
  Bars(horz, vert);
  if (horz) HorzBar().Paint(p);
  if (vert) VertBar().Paint(p);
  if (horz && vert) {
    const Rect c = ClientRectWindow();
    p.Fill({c.right, c.bottom, c.right + kScrollBarSize, c.bottom + kScrollBarSize}, colors::kFace);
  }
}

// ---- Main menu ----

std::vector<MenuItem*> Form::TopItems() const {
  // Holds visible items only, and openMenu_ counts in this list, so an index means another item
  // once visibility changes.
  std::vector<MenuItem*> out;
  if (menu_)
    for (MenuItem* i : menu_->Items())
      if (i->Visible()) out.push_back(i);
  return out;
}

std::vector<MenuItem*> Form::SubItems(int top) const {
  std::vector<MenuItem*> out;
  const std::vector<MenuItem*> tops = TopItems();
  // With no menu open the index is -1 and the list empty, which also makes DropDownRect empty.
  if (top < 0 || top >= int(tops.size())) return out;
  for (MenuItem* i : tops[size_t(top)]->Items())
    if (i->Visible()) out.push_back(i);
  return out;
}

// Items stand side by side from 2 pixels in, each 12 wider than its text. Texts of 30 and 40 in a
// bar starting at 0 give 2 to 44 and 44 to 96. An index past the end gives an empty rectangle.
Rect Form::TopItemRect(int i) const {
  const Rect bar = MenuBarRect();
  const std::vector<MenuItem*> tops = TopItems();
  int x = bar.left + 2;
  for (int k = 0; k < int(tops.size()); ++k) {
    const int w = Font().TextWidth(tops[size_t(k)]->DisplayCaption()) + 12;
    if (k == i) return {x, bar.top + 1, x + w, bar.bottom - 1};
    x += w;
  }
  return {};
}

namespace {
int RowHeight(const MenuItem& item, const FontSpec& f) { return item.IsLine() ? 7 : f.LineHeight() + 6; }
}  // namespace

Rect Form::DropDownRect() const {
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  if (subs.empty()) return {};
  // The list is at least 80 wide, and the 4 is a margin of 2 above and below the rows, which
  // SubItemRect's starting offset matches.
  int w = 80, h = 4;
  for (MenuItem* s : subs) {
    w = std::max(w, Font().TextWidth(s->DisplayCaption()) + 28);
    h += RowHeight(*s, Font());
  }
  const Rect top = TopItemRect(openMenu_);
  int left = top.left;
  const Rect form = WindowRect();
  // Moves the list left to end at the form's edge: in a form from 0 to 300, a list 100 wide under
  // an item at 250 starts at 200. A list wider than the form starts at its left edge.
  if (left + w > form.right) left = std::max(form.left, form.right - w);
  return {left, MenuBarRect().bottom, left + w, MenuBarRect().bottom + h};
}

Rect Form::SubItemRect(int i) const {
  const Rect dd = DropDownRect();
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  int y = dd.top + 2;
  for (int k = 0; k < int(subs.size()); ++k) {
    const int h = RowHeight(*subs[size_t(k)], Font());
    if (k == i) return {dd.left + 2, y, dd.right - 2, y + h};
    y += h;
  }
  return {};
}

void Form::PaintMenu(Painter& p) {
  const Rect bar = MenuBarRect();
  const FontSpec& f = Font();
  p.Fill(bar, colors::kFace);
  p.HLine(bar.left, bar.right - 1, bar.bottom - 1, colors::kShadow);
  const std::vector<MenuItem*> tops = TopItems();
  for (int i = 0; i < int(tops.size()); ++i) {
    const Rect r = TopItemRect(i);
    const bool open = i == openMenu_;
    if (open) p.Fill(r, colors::kSelection);
    Painter text = p.Part(r);
    if (!tops[size_t(i)]->Enabled())
      text.DisabledText(6, 2, tops[size_t(i)]->DisplayCaption(), f);
    else
      text.Text(6, 2, tops[size_t(i)]->DisplayCaption(), f, open ? colors::kSelectionText : f.color);
  }
  const Rect dd = DropDownRect();
  if (dd.Empty()) return;
  p.Fill(dd, colors::kFace);
  p.RaisedBevel(dd);
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  for (int i = 0; i < int(subs.size()); ++i) {
    const Rect r = SubItemRect(i);
    const MenuItem& item = *subs[size_t(i)];
    if (item.IsLine()) {
      p.HLine(r.left + 1, r.right - 2, r.top + 3, colors::kShadow);
      p.HLine(r.left + 1, r.right - 2, r.top + 4, colors::kHighlight);
      continue;
    }
    const bool hot = i == hotItem_;
    if (hot) p.Fill(r, colors::kSelection);
    Painter text = p.Part(r);
    if (!item.Enabled())
      text.DisabledText(16, 3, item.DisplayCaption(), f);
    else
      text.Text(16, 3, item.DisplayCaption(), f, hot ? colors::kSelectionText : f.color);
  }
}

void Form::OpenMenu(int top) {
  openMenu_ = top;
  hotItem_ = -1;
}

void Form::CloseMenu() { openMenu_ = hotItem_ = -1; }

void Form::Choose(MenuItem* item) {
  // Closed before the click, whose handler may show another form or change the menu's items.
  CloseMenu();
  item->Click();
}

// True when the press belonged to the menu. MouseDown uses it with no menu open, for the bar
// alone, and with one open, where false makes it close the menu.
bool Form::MenuPressed(int x, int y) {
  const std::vector<MenuItem*> tops = TopItems();
  if (MenuBarRect().Contains(x, y)) {
    for (int i = 0; i < int(tops.size()); ++i) {
      if (!TopItemRect(i).Contains(x, y)) continue;
      MenuItem* item = tops[size_t(i)];
      if (!item->Enabled()) return true;
      if (!SubItems(i).empty()) {
        // A second press on the open item closes its list again.
        if (openMenu_ == i)
          CloseMenu();
        else
          OpenMenu(i);
      } else {
        Choose(item);
      }
      return true;
    }
    CloseMenu();
    return true;
  }
  if (openMenu_ < 0 || !DropDownRect().Contains(x, y)) return false;
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  for (int i = 0; i < int(subs.size()); ++i) {
    if (!SubItemRect(i).Contains(x, y)) continue;
    MenuItem* item = subs[size_t(i)];
    // A press on a line or a disabled item is taken but leaves the list open.
    if (!item->IsLine() && item->Enabled()) Choose(item);
    break;
  }
  return true;
}

void Form::MenuMoved(int x, int y) {
  if (MenuBarRect().Contains(x, y)) {
    const int n = int(TopItems().size());
    // Moving along the bar with a menu open switches to the item under the pointer.
    for (int i = 0; i < n; ++i)
      if (TopItemRect(i).Contains(x, y) && i != openMenu_) OpenMenu(i);
    return;
  }
  if (!DropDownRect().Contains(x, y)) return;
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  // A line clears the highlight, while leaving the list keeps the last one.
  for (int i = 0; i < int(subs.size()); ++i)
    if (SubItemRect(i).Contains(x, y)) hotItem_ = subs[size_t(i)]->IsLine() ? -1 : i;
}

// Steps by 1 or -1 past lines and round the ends. With a line between two items, down goes from 0
// to 2 and then back to 0; with nothing highlighted, up starts at the last row. After n tries it
// gives up, so a list of lines alone changes nothing.
void Form::MoveMenuHighlight(int step) {
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  const int n = int(subs.size());
  int i = hotItem_;
  for (int k = 0; k < n; ++k) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (!subs[size_t(i)]->IsLine()) {
      hotItem_ = i;
      return;
    }
  }
}

void Form::MenuKey(uint16_t key) {
  const std::vector<MenuItem*> topItems = TopItems();
  const int tops = int(topItems.size());
  // This also rules out an empty bar, so the remainders by tops below never divide by zero.
  if (openMenu_ >= tops) {  // the items changed while it was open
    CloseMenu();
    return;
  }
  const std::vector<MenuItem*> subs = SubItems(openMenu_);
  switch (key) {
    case vk::kEscape: CloseMenu(); return;
    // Adding tops - 1 steps back without going negative: with three items, 0 leads to 2.
    case vk::kLeft: OpenMenu((openMenu_ + tops - 1) % tops); return;
    case vk::kRight: OpenMenu((openMenu_ + 1) % tops); return;
    case vk::kUp: MoveMenuHighlight(-1); return;
    case vk::kDown: MoveMenuHighlight(1); return;
    case vk::kReturn:
      // An item without a list of its own can be open through the arrow keys, and Enter then
      // chooses the item itself.
      if (subs.empty()) {
        Choose(topItems[size_t(openMenu_)]);
      } else if (hotItem_ >= 0 && hotItem_ < int(subs.size()) && subs[size_t(hotItem_)]->Enabled()) {
        Choose(subs[size_t(hotItem_)]);
      }
      return;
    default: break;
  }
  char k = 0;
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) k = char(key);
  // Digits on the number pad count as the plain ones, so kNumpad0 + 5 becomes '5'.
  if (key >= vk::kNumpad0 && key <= vk::kNumpad0 + 9) k = char('0' + (key - vk::kNumpad0));
  if (!k) return;
  // Only the open list is searched, and the first enabled match wins. Letter keys arrive as
  // capitals, so an accelerator has to be a capital or a digit to match.
  for (MenuItem* item : subs) {
    if (item->Accelerator() == k && item->Enabled() && !item->IsLine()) {
      Choose(item);
      return;
    }
  }
}

}  // namespace plat
