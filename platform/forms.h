// Forms and controls: a small retained widget set with the roles and the
// property names of the class library the system was written against (form,
// panel, label, button, check box, combo box, spin edit, edit, memo, string
// grid, image, paint box, main menu).
//
// Setting a value from code fires a change handler exactly where the class
// library does, and only when the value really changes:
//   - CheckBox::SetChecked fires OnClick;
//   - SpinEdit::SetValue (and SetText) fires OnChange;
//   - Edit::SetText fires OnChange;
//   - ComboBox::SetItemIndex and ComboBox::SetText fire nothing;
//   - captions, items, visibility, enabling, ranges and positions fire nothing.
// What the user does fires the same handlers: a click or Space on a check
// box (OnClick), typing or an arrow of a spin edit (OnChange), typing into
// an edit (OnChange), choosing an item of a combo box (OnClick, then
// OnChange) or typing into an editable one (OnChange).
//
// Parent and child: a control belongs to a form or a panel and is placed
// relative to its parent's client area; a hidden or disabled container
// hides or disables its children.
//
// Keyboard: the focused control's OnKeyDown sees a key first; unless the
// handler cleared the key or moved the focus, the control then handles it
// (a button clicks on Enter or Space, a check box toggles on Space, a combo
// box selects with the arrows, a spin edit steps with Up and Down), and Tab
// or Shift+Tab moves the focus among the visible, enabled tab stops in tab
// order. Enter in a control that does not keep it for itself (all but a
// button, an open list and a memo) is the control's first, then it clicks
// the default button (Button::SetDefault) of the nearest container around
// the control that shows one, as a dialog's Enter does; with no control
// focused, a showing default button takes Enter before the form. The
// form's OnKeyDown fires only when no control holds the focus.
// Typed characters go to the focused edit, spin edit or combo box. A control
// that is hidden or disabled loses the focus to the form.
//
// Mouse: a press goes to the visible, enabled control under it (the deepest
// one; windowed controls lie over labels, images and the paint box); a
// press on nothing goes to the form. The pressed control receives the moves
// and the release; OnClick fires on a left release over it. A button fires
// OnClick on release, a check box toggles on release, a combo box opens its
// list on press, a spin edit's arrows step on press. Buttons, check boxes
// and spin edits take a double click as two clicks; other controls fire
// OnDblClick on the second press and no OnClick for it. While a list or a
// menu is open, a press outside it only closes it.
//
// Drawing: the form draws its controls into the copy of the canvas that the
// window composes (EventSink::DrawOverlay), never into the canvas itself, so
// reading the canvas back sees only what the system drew there.
#pragma once

#include "platform/forms_control.h"
#include "platform/forms_edit.h"
#include "platform/forms_form.h"
#include "platform/forms_menu.h"
#include "platform/forms_widgets.h"
