/*
 * Links controls into a tree through parent pointers and answers what depends on that tree: window
 * position, effective visibility and enabling, inherited font and colour, tab order and the
 * control under a point. Construction enters a control in two lists of its parent, one in creation
 * order and one that SetTabOrder rearranges. The answers are worked out on each call by walking
 * the tree, so no cached copy needs refreshing when an ancestor changes. The form hears of a
 * change to a control's visible or enabled flag after the flag is set.
 */
#include "platform/forms_control.h"

#include <algorithm>

#include "platform/forms_form.h"

namespace plat {

Control::Control(Container* parent) : parent_(parent) {
  if (parent_) parent_->Insert(this);
}

Control::~Control() {
  // A form skips Forget for itself, because its derived part is already destroyed when this base
  // destructor runs.
  if (Form* f = OwnerForm(); f && f != this) f->Forget(this);
  if (parent_) parent_->Remove(this);
}

Form* Control::OwnerForm() const {
  for (const Control* c = this; c; c = c->parent_)
    if (c->isForm_) return static_cast<Form*>(const_cast<Control*>(c));
  return nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  SetWidth(width);
  SetHeight(height);
}

Rect Control::WindowRect() const {
  int x = left_, y = top_;
  if (parent_) {
    int px = 0, py = 0;
    parent_->ClientOrigin(px, py);
    x += px;
    y += py;
  }
  return {x, y, x + Width(), y + Height()};
}

void Control::WindowOrigin(int& x, int& y) const {
  const Rect r = WindowRect();
  x = r.left;
  y = r.top;
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (Form* f = OwnerForm()) f->ControlStateChanged();
}

void Control::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (Form* f = OwnerForm()) f->ControlStateChanged();
}

bool Control::Showing() const {
  for (const Control* c = this; c && !c->isForm_; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

// Unlike Showing, this walk includes the form, so disabling the form disables everything in it.
bool Control::EnabledChain() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

Rgb Control::Color() const {
  if (parentColor_ && parent_) return parent_->Color();
  return color_;
}

void Control::SetColor(Rgb c) {
  color_ = c;
  parentColor_ = false;
}

const FontSpec& Control::Font() const {
  if (parentFont_ && parent_) return parent_->Font();
  return font_;
}

void Control::SetFont(const FontSpec& f) {
  font_ = f;
  parentFont_ = false;
}

// Copies the inherited font before cutting the link, so a caller that changes one attribute, as
// SetFontColor does, keeps the rest of the parent's font.
FontSpec& Control::OwnFont() {
  if (parentFont_) {
    if (parent_) font_ = parent_->Font();
    parentFont_ = false;
  }
  return font_;
}

bool Control::CanFocus() const {
  return IsWindowed() && !isForm_ && OwnerForm() && Showing() && EnabledChain();
}

bool Control::Focused() const {
  const Form* f = OwnerForm();
  return f && !isForm_ && f->ActiveControl() == this;
}

bool Control::SetFocus() {
  if (!CanFocus()) return false;
  OwnerForm()->SetActiveControl(this);
  return true;
}

int Control::TabOrder() const {
  if (!parent_ || !IsWindowed()) return -1;
  int n = 0;
  for (Control* c : parent_->tabOrder_) {
    if (c == this) return n;
    if (c->IsWindowed()) ++n;
  }
  return -1;
}

void Control::SetTabOrder(int order) {
  if (!parent_ || !IsWindowed()) return;
  auto& list = parent_->tabOrder_;
  // The control leaves the list before positions are counted, so order means its final place. With
  // A, B, C, moving A to 1 counts B as 0, stops at C and gives B, A, C. An order that matches no
  // position, negative or too large, appends the control.
  list.erase(std::find(list.begin(), list.end(), this));
  auto at = list.end();
  int n = 0;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!(*it)->IsWindowed()) continue;
    if (n == order) {
      at = it;
      break;
    }
    ++n;
  }
  list.insert(at, this);
}

void Control::Paint(Painter&) {}

void Control::MousePressed(int x, int y, MouseButton b, unsigned shift) {
  if (OnMouseDown) OnMouseDown(b, shift, x, y);
}

void Control::MouseMoved(int x, int y, unsigned shift) {
  if (OnMouseMove) OnMouseMove(shift, x, y);
}

void Control::MouseReleased(int x, int y, MouseButton b, unsigned shift, bool click) {
  if (click) Click();
  if (OnMouseUp) OnMouseUp(b, shift, x, y);
}

bool Control::KeyPressed(uint16_t, unsigned) { return false; }
void Control::CharTyped(char) {}
void Control::FocusChanged(bool) {}
void Control::PaintPopup(Painter&) {}
void Control::PopupPressed(int, int) {}
void Control::PopupMoved(int, int) {}

// Children are detached, not deleted. Clearing their parent link keeps a child that is destroyed
// later from calling Remove on this dead container.
Container::~Container() {
  Form* f = OwnerForm();
  for (Control* c : children_) {
    if (f && f != c) f->Forget(c);
    c->parent_ = nullptr;
  }
}

void Container::Insert(Control* c) {
  children_.push_back(c);
  tabOrder_.push_back(c);
}

void Container::Remove(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), c), tabOrder_.end());
}

std::vector<Control*> Container::PaintOrder() const {
  std::vector<Control*> order;
  order.reserve(children_.size());
  for (Control* c : children_)
    if (!c->IsWindowed()) order.push_back(c);
  for (Control* c : children_)
    if (c->IsWindowed()) order.push_back(c);
  return order;
}

Control* Container::ControlAt(int wx, int wy) {
  if (!ClientRectWindow().Contains(wx, wy)) return nullptr;
  const std::vector<Control*> order = PaintOrder();
  // Walks the painting order backwards, so what was drawn last is hit first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible() || !c->Enabled() || !c->WindowRect().Contains(wx, wy)) continue;
    if (Container* inner = c->AsContainer()) {
      Control* deeper = inner->ControlAt(wx, wy);
      return deeper ? deeper : c;
    }
    return c;
  }
  return nullptr;
}

// Puts a container before its own children. Hidden, disabled and non-tab-stop controls are listed
// too, so the caller has to filter them.
void Container::TabList(std::vector<Control*>& out) const {
  for (Control* c : tabOrder_) {
    if (!c->IsWindowed()) continue;
    out.push_back(c);
    if (Container* inner = c->AsContainer()) inner->TabList(out);
  }
}

}  // namespace plat
