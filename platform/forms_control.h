// The base of every control: geometry relative to the parent, visibility,
// enabling, font and colour (inherited from the parent until set), tag, focus
// and tab order, and the events the system handles. See platform/forms.h for
// the rules that hold for every control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/forms_paint.h"

namespace plat {

class Container;
class Form;

class Control {
 public:
  explicit Control(Container* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Container* Parent() const { return parent_; }
  // The form the control belongs to (a form is its own).
  Form* OwnerForm() const;

  // Position and size, relative to the parent's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetLeft(int v) { left_ = v; }
  void SetTop(int v) { top_ = v; }
  void SetWidth(int v) { width_ = v < 0 ? 0 : v; }
  void SetHeight(int v) { height_ = v < 0 ? 0 : v; }
  void SetBounds(int left, int top, int width, int height);
  // The control's rectangle and its top left corner in the coordinates of
  // the window's client area (the panel's pixels).
  virtual Rect WindowRect() const;
  void WindowOrigin(int& x, int& y) const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible together with every container above it (the form itself aside).
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled together with every container above it.
  bool EnabledChain() const;

  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(std::string_view c) { caption_ = std::string(c); }

  int32_t Tag() const { return tag_; }
  void SetTag(int32_t t) { tag_ = t; }

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view h) { hint_ = std::string(h); }

  // The colour of the control's face or background; the parent's until set.
  Rgb Color() const;
  void SetColor(Rgb c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool p) { parentColor_ = p; }

  // The font; the parent's until set. Changing it makes it the control's own.
  const FontSpec& Font() const;
  void SetFont(const FontSpec& f);
  FontSpec& OwnFont();
  void SetFontColor(Rgb c) { OwnFont().color = c; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool p) { parentFont_ = p; }

  // Keyboard focus. Only windowed controls (everything but labels, images
  // and paint boxes) can hold it, and only while showing and enabled.
  virtual bool IsWindowed() const { return false; }
  bool CanFocus() const;
  bool Focused() const;
  // Gives the control the focus; false (and nothing changes) when it cannot
  // take it.
  bool SetFocus();
  // Position among the windowed controls of the same parent; setting it
  // moves the control there and the others up or down.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t) { tabStop_ = t; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnEnter;
  // Set key to 0 to keep the control from handling it.
  std::function<void(uint16_t& key, unsigned shift)> OnKeyDown;
  std::function<void(MouseButton button, unsigned shift, int x, int y)> OnMouseDown;
  std::function<void(MouseButton button, unsigned shift, int x, int y)> OnMouseUp;
  std::function<void(unsigned shift, int x, int y)> OnMouseMove;

  // Fires OnClick, as the class library's Click does.
  void Click() {
    if (OnClick) OnClick();
  }

  // ---- Used by the form that routes input and draws the controls. ----
  virtual Container* AsContainer() { return nullptr; }
  // A press gives the control the focus.
  virtual bool FocusOnPress() const { return false; }
  // A second press soon after the first is a double click (else two clicks).
  virtual bool TakesDoubleClicks() const { return true; }
  // Draws the control; the painter's origin is the control's top left
  // corner and it clips to the control (and its parents).
  virtual void Paint(Painter& p);
  // Mouse input in the control's own coordinates.
  virtual void MousePressed(int x, int y, MouseButton b, unsigned shift);
  virtual void MouseMoved(int x, int y, unsigned shift);
  // click: a left button released over the control, not the end of a
  // double click.
  virtual void MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click);
  // The press in progress ends without a release (the control was hidden,
  // disabled or the window lost the focus).
  virtual void MouseCancelled() {}
  // The wheel turned over the control at (x, y) of its own (notches
  // positive toward the user); true when the control took it, false to
  // leave it to the container the control lies in.
  virtual bool WheelTurned(int x, int y, int notches, unsigned shift) {
    (void)x, (void)y, (void)notches, (void)shift;
    return false;
  }
  // A key the control's OnKeyDown left; true when the control used it.
  virtual bool KeyPressed(uint16_t key, unsigned shift);
  // Enter is the control's own (a button clicks, an open list picks its
  // row, a memo keeps it); else it goes on to the default button.
  virtual bool WantsReturn() const { return false; }
  // A typed character (code page 1250).
  virtual void CharTyped(char c);
  virtual void FocusChanged(bool gained);

  // A drop-down part that lies over everything (a combo box's open list).
  virtual bool PopupOpen() const { return false; }
  virtual Rect PopupRect() const { return {}; }  // window coordinates
  virtual void PaintPopup(Painter& window);
  virtual void PopupPressed(int wx, int wy);
  virtual void PopupMoved(int wx, int wy);
  virtual void ClosePopup() {}

 protected:
  void SetDefaultSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  bool isForm_ = false;

 private:
  friend class Container;
  friend class Form;

  Container* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  std::string caption_;
  std::string hint_;
  int32_t tag_ = 0;
  Rgb color_ = colors::kFace;
  bool parentColor_ = true;
  FontSpec font_;
  bool parentFont_ = true;
};

// A control that holds others: a form or a panel. Its children are clipped
// to its client area and positioned relative to it.
class Container : public Control {
 public:
  explicit Container(Container* parent) : Control(parent) {}
  ~Container() override;

  Container* AsContainer() override { return this; }
  // Children in the order they were created.
  const std::vector<Control*>& Controls() const { return children_; }
  int ControlCount() const { return int(children_.size()); }

  // The client area and its origin in window coordinates.
  virtual Rect ClientRectWindow() const { return WindowRect(); }
  virtual void ClientOrigin(int& x, int& y) const { WindowOrigin(x, y); }

  // The showing, enabled control deepest under a window point, this
  // container's own children first; nullptr when the point lies on none.
  // Windowed controls lie over graphic ones (labels, images, paint boxes),
  // later ones over earlier ones. A disabled control lets the press fall
  // to what lies under it.
  Control* ControlAt(int wx, int wy);
  // Children in painting order: graphic ones first, then windowed ones.
  std::vector<Control*> PaintOrder() const;
  // Every windowed control below this one, in tab order, depth first.
  void TabList(std::vector<Control*>& out) const;

 private:
  friend class Control;
  void Insert(Control* c);
  void Remove(Control* c);

  std::vector<Control*> children_;  // creation order
  std::vector<Control*> tabOrder_;  // every child; TabOrder counts windowed ones
};

}  // namespace plat
