// A form: the main window's form (it receives the window's input as its
// EventSink and draws its controls over the window's canvas) or a second
// form shown modally over it. See platform/forms.h for the rules of input
// routing and focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/app.h"
#include "platform/forms_control.h"

namespace plat {

class Button;
class MainMenu;
class MenuItem;

constexpr int kModalResultNone = 0;
constexpr int kModalResultOk = 1;
constexpr int kModalResultCancel = 2;

class Form : public Container, public EventSink {
 public:
  Form();
  ~Form() override;

  // Makes this the form of the main window: it becomes the window's sink,
  // fills its client area (the canvas is its face) and its caption is the
  // window's title.
  void AttachToWindow(Window& window);
  Window* AttachedWindow() const { return window_; }

  int Width() const override;
  int Height() const override;
  Rect WindowRect() const override;
  Rect ClientRectWindow() const override;
  void ClientOrigin(int& x, int& y) const override;

  // The caption is also the window's title when the form is attached.
  void SetCaption(std::string_view caption) override;
  // Showing or hiding fires OnShow or OnHide; the attached form shows or
  // hides the window.
  void SetVisible(bool v) override;

  // The control that holds the keyboard focus; nullptr when the form itself
  // holds it (then keys go to the form's OnKeyDown).
  Control* ActiveControl() const;
  void SetActiveControl(Control* c);
  // Moves the focus to the next (or previous) visible, enabled tab stop after
  // the given control; from the start when it is nullptr. False when there
  // is none.
  bool SelectNext(Control* from, bool forward = true);
  // The button that Enter clicks now: the focused button, else, unless the
  // focused control keeps Enter, the showing, enabled default button of the
  // nearest container around the focus that holds one (of the whole form
  // when the form holds the focus); nullptr when there is none.
  Button* ReturnButton() const;

  // Show and Hide (of Control) set the visibility. A second form takes
  // input only while it is shown modally.
  // Shows the form over the main window and runs a modal loop until it
  // closes (Close or ModalResult); it takes the window's input meanwhile and
  // is drawn over the window's picture. Returns the modal result.
  int ShowModal();
  // Shows the form over the main window with its input, as ShowModal does,
  // but returns at once: the loop that runs (and the timers, also one whose
  // handler called this) goes on while the form is shown. Closing it (Close,
  // a modal result or hiding it) gives the input back to the form below.
  // Use it where the form is opened from inside a timer's handler, which a
  // modal loop would keep from firing again until the form closes.
  void ShowOver();
  bool Modal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r);
  // Closes the form: OnClose may refuse; a modal form ends its loop, the
  // main form ends the application. A close request of the window (the
  // desktop's) reaches the form in front: a modal form closes so, and the
  // request goes no further; the main form's OnClose decides whether the
  // application ends.
  void Close();

  // Scrolling of a second form's client area (both ranges 0: no scroll bars).
  void SetHorzScrollRange(int range) { horzRange_ = range; }
  void SetVertScrollRange(int range) { vertRange_ = range; }
  int HorzScrollPosition() const;
  int VertScrollPosition() const;
  void SetHorzScrollPosition(int p);
  void SetVertScrollPosition(int p);

  MainMenu* Menu() const { return menu_; }

  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  // canClose starts true; the handler may clear it to keep the form open.
  std::function<void(bool& canClose)> OnClose;

  // EventSink: the window's input, in window client coordinates.
  void MouseDown(int x, int y, MouseButton b, unsigned shift) override;
  void MouseUp(int x, int y, MouseButton b, unsigned shift) override;
  void MouseMove(int x, int y, unsigned shift) override;
  void MouseWheel(int x, int y, int notches, unsigned shift) override;
  void KeyDown(uint16_t key, unsigned shift) override;
  void KeyPress(char c) override;
  void Activated() override;
  void Deactivated() override;
  bool CloseRequested() override;
  void DrawOverlay(Canvas& composed) override;

  // ---- Used by the controls. ----
  void Forget(Control* c);
  // A control was hidden or disabled: the focus, the capture and an open
  // list leave it when it can no longer have them.
  void ControlStateChanged();
  void OpenPopup(Control* c);
  void ClosePopups();
  // Menus register themselves.
  void SetMenu(MainMenu* m) {
    menu_ = m;
    openMenu_ = hotItem_ = -1;
  }
  // Ends a press in progress and closes an open list or menu.
  void CancelInput();

 private:
  int CaptionHeight() const;
  int MenuHeight() const;
  Rect CaptionRect() const;
  Rect CloseBoxRect() const;
  Rect MenuBarRect() const;
  void Bars(bool& horz, bool& vert) const;
  bool ScrollBarPressed(int x, int y);
  void ScrollByWheel(int x, int y, int notches);
  void LocalOrigin(const Control* t, int& x, int& y) const;
  ScrollBar HorzBar() const;
  ScrollBar VertBar() const;
  Rect ScrollArea() const;  // the client area with the scroll bars

  void PaintTree(Control& c, Canvas& canvas, const Rect& clip);
  void PaintFrame(Painter& p);
  void PaintMenu(Painter& p);
  std::vector<MenuItem*> TopItems() const;
  std::vector<MenuItem*> SubItems(int top) const;
  Rect TopItemRect(int i) const;
  Rect DropDownRect() const;
  Rect SubItemRect(int i) const;
  bool MenuPressed(int x, int y);
  void MenuMoved(int x, int y);
  void MenuKey(uint16_t key);
  void OpenMenu(int top);
  void CloseMenu();
  void MoveMenuHighlight(int step);
  void Choose(MenuItem* item);
  void TakeInput();
  void GiveInputBack();
  void EndOver();

  Window* window_ = nullptr;
  EventSink* underlying_ = nullptr;  // the sink below a modal form
  bool modal_ = false;
  bool over_ = false;  // shown by ShowOver
  int modalResult_ = kModalResultNone;

  Control* active_ = nullptr;
  Control* capture_ = nullptr;
  MouseButton captureButton_ = MouseButton::Left;
  bool captureDouble_ = false;
  Control* popup_ = nullptr;
  Control* pressing_ = nullptr;  // the control whose press is being handled
  // The last press, for double clicks.
  Control* lastPress_ = nullptr;
  int64_t lastPressTime_ = 0;
  int lastPressX_ = 0, lastPressY_ = 0;

  MainMenu* menu_ = nullptr;
  int openMenu_ = -1;  // index among the visible top items
  int hotItem_ = -1;   // index among the open menu's visible items

  int horzRange_ = 0, vertRange_ = 0;
  int horzPos_ = 0, vertPos_ = 0;
  // The thumb being dragged, and where along it the press took it.
  enum class ThumbDrag { None, Horz, Vert };
  ThumbDrag thumbDrag_ = ThumbDrag::None;
  int thumbGrab_ = 0;
};

}  // namespace plat
