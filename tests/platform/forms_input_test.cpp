// Change handlers, focus and keys, and mouse routing of the forms layer.
#include <string>
#include <vector>

#include "tests/platform/forms_fixture.h"

namespace formstest {
namespace {

using plat::MouseButton;
namespace vk = plat::vk;

TEST_F(FormsTest, SettingFromCodeFiresOnlyWhereTheClassLibraryDoes) {
  plat::Panel panel(&form);
  plat::CheckBox check(&panel);
  plat::SpinEdit spin(&panel);
  plat::Edit edit(&panel);
  plat::ComboBox combo(&panel, plat::ComboStyle::DropDownList);
  plat::ComboBox editable(&panel);
  std::vector<std::string> log;
  check.OnClick = [&] { log.push_back("check " + std::to_string(check.Checked())); };
  spin.OnChange = [&] { log.push_back("spin " + std::to_string(spin.Value())); };
  edit.OnChange = [&] { log.push_back("edit " + edit.Text()); };
  combo.OnChange = combo.OnClick = [&] { log.push_back("combo"); };
  editable.OnChange = editable.OnClick = [&] { log.push_back("editable"); };
  spin.SetMinValue(0);
  spin.SetMaxValue(10);
  combo.Items() = {"a", "b"};
  editable.Items() = {"a", "b"};

  check.SetChecked(true);
  check.SetChecked(true);  // no change, no event
  check.SetChecked(false);
  spin.SetValue(5);
  spin.SetValue(5);
  spin.SetValue(99);  // clamped to the maximum
  spin.SetValue(10);
  edit.SetText("x");
  edit.SetText("x");
  combo.SetItemIndex(1);
  combo.SetText("a");
  editable.SetItemIndex(0);
  editable.SetText("zz");

  EXPECT_EQ(log, (std::vector<std::string>{"check 1", "check 0", "spin 5", "spin 10", "edit x"}));
  EXPECT_EQ(combo.ItemIndex(), 0);  // the list box selected the item of that text
  EXPECT_EQ(editable.Text(), "zz");
  EXPECT_EQ(editable.ItemIndex(), -1);  // the text is no longer the item's
}

TEST_F(FormsTest, HandlerThatSetsItsOwnControlSettles) {
  // The day of the week: the arrows run 0..8 and the handler wraps 8 to 1.
  plat::SpinEdit day(&form);
  day.SetMinValue(0);
  day.SetMaxValue(8);
  day.SetValue(7);
  int calls = 0;
  day.OnChange = [&] {
    ++calls;
    if (day.Value() == 8) day.SetValue(1);
    if (day.Value() == 0) day.SetValue(7);
  };
  day.StepUp();
  EXPECT_EQ(day.Value(), 1);
  day.StepDown();
  EXPECT_EQ(day.Value(), 7);
  EXPECT_EQ(calls, 4);
}

TEST_F(FormsTest, TabMovesAmongShowingEnabledTabStopsInTabOrder) {
  plat::Panel panel(&form);
  panel.SetBounds(10, 10, 300, 200);
  plat::Edit first(&panel);
  plat::Button second(&panel);
  plat::Button hidden(&panel);
  hidden.Hide();
  plat::Button disabled(&panel);
  disabled.SetEnabled(false);
  plat::Button noStop(&panel);
  noStop.SetTabStop(false);
  plat::Panel inner(&panel);
  plat::CheckBox third(&inner);
  plat::Panel hiddenPanel(&form);
  hiddenPanel.Hide();
  plat::Button insideHidden(&hiddenPanel);

  const auto focusedAfterTabs = [&](int n, unsigned shift) {
    for (int i = 0; i < n; ++i) Key(vk::kTab, shift);
    return form.ActiveControl();
  };
  EXPECT_EQ(focusedAfterTabs(1, 0), &first);
  EXPECT_EQ(focusedAfterTabs(1, 0), &second);
  EXPECT_EQ(focusedAfterTabs(1, 0), &third);
  EXPECT_EQ(focusedAfterTabs(1, 0), &first);  // round again
  EXPECT_EQ(focusedAfterTabs(1, plat::kShift), &third);
  EXPECT_EQ(focusedAfterTabs(1, plat::kShift), &second);

  // A new tab position moves the control and the others with it.
  third.SetTabOrder(0);
  inner.SetTabOrder(0);
  EXPECT_EQ(inner.TabOrder(), 0);
  EXPECT_EQ(first.TabOrder(), 1);
  first.SetFocus();
  EXPECT_EQ(focusedAfterTabs(1, plat::kShift), &third);

  // Nothing focusable is hidden or disabled, and a hidden panel hides all.
  EXPECT_FALSE(hidden.SetFocus());
  EXPECT_FALSE(disabled.SetFocus());
  EXPECT_FALSE(insideHidden.SetFocus());
  EXPECT_EQ(form.ActiveControl(), &third);
}

TEST_F(FormsTest, KeysGoToTheFocusedControlFirstAndToTheFormOnlyWithoutFocus) {
  plat::Panel panel(&form);
  plat::Edit edit(&panel);
  plat::Button apply(&panel, "Použít");
  std::vector<std::string> log;
  form.OnKeyDown = [&](uint16_t& key, unsigned shift) {
    log.push_back("form " + std::to_string(key) + "/" + std::to_string(shift));
  };
  // Enter in the field moves the focus to the button and does not apply.
  edit.OnKeyDown = [&](uint16_t& key, unsigned) {
    log.push_back("edit " + std::to_string(key));
    if (key == vk::kReturn) apply.SetFocus();
  };
  apply.OnClick = [&] { log.push_back("apply"); };

  Key(vk::kF2, plat::kShift);
  edit.SetFocus();
  Key(vk::kF2);
  Key(vk::kReturn);
  EXPECT_TRUE(apply.Focused());
  Key(vk::kReturn);
  Key(vk::kSpace);
  // Hiding the panel gives the focus back to the form.
  panel.Hide();
  EXPECT_EQ(form.ActiveControl(), nullptr);
  Key(vk::kF3);

  EXPECT_EQ(log, (std::vector<std::string>{"form 113/1", "edit 113", "edit 13", "apply", "apply", "form 114/0"}));
}

TEST_F(FormsTest, HandlerCanSwallowAKeyAndAFocusedPanelKeepsKeysFromTheForm) {
  plat::Panel panel(&form);
  plat::CheckBox check(&panel);
  int formKeys = 0;
  form.OnKeyDown = [&](uint16_t&, unsigned) { ++formKeys; };
  check.OnKeyDown = [&](uint16_t& key, unsigned) {
    if (key == vk::kSpace && check.Checked()) key = 0;
  };
  check.SetFocus();
  Key(vk::kSpace);
  EXPECT_TRUE(check.Checked());
  Key(vk::kSpace);  // swallowed by the handler
  EXPECT_TRUE(check.Checked());

  panel.Hide();
  panel.Show();
  EXPECT_TRUE(panel.SetFocus());
  Key(vk::kF1);
  EXPECT_EQ(formKeys, 0);
  form.SetActiveControl(nullptr);
  Key(vk::kF1);
  EXPECT_EQ(formKeys, 1);
}

TEST_F(FormsTest, TypedCharactersGoToTheFocusedTextControl) {
  plat::Edit number(&form);
  number.SetMaxLength(6);
  plat::Button button(&form);
  int changes = 0;
  number.OnChange = [&] { ++changes; };
  Type("12");  // nothing focused: lost
  number.SetFocus();
  Type("12345678\x7F");
  EXPECT_EQ(number.Text(), "123456");
  Key(vk::kBack);
  Key(vk::kHome);
  Type("ř");
  EXPECT_EQ(number.Text(), "ř12345");
  EXPECT_EQ(changes, 8);
  button.SetFocus();
  Type("9");
  EXPECT_EQ(number.Text(), "ř12345");
}

TEST_F(FormsTest, PressesGoToTheControlUnderThemElseToThePaintBox) {
  plat::Panel panel(&form);
  panel.SetBounds(100, 100, 200, 100);
  plat::Button button(&panel, "X");
  button.SetBounds(10, 10, 60, 25);  // window 110..169 x 110..134
  plat::Button disabled(&panel);
  disabled.SetBounds(100, 10, 60, 25);  // window 200..259
  disabled.SetEnabled(false);
  plat::Panel hiddenPanel(&form);
  hiddenPanel.SetBounds(400, 100, 200, 100);
  hiddenPanel.Hide();
  plat::Button hiddenChild(&hiddenPanel);
  hiddenChild.SetBounds(0, 0, 200, 100);

  std::vector<std::string> log;
  auto name = [](MouseButton b) { return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M"; };
  paint.OnMouseDown = [&](MouseButton b, unsigned shift, int x, int y) {
    log.push_back(std::string("down ") + name(b) + std::to_string(shift) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  };
  paint.OnClick = [&] { log.push_back("paint click"); };
  paint.OnMouseMove = [&](unsigned, int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
  button.OnClick = [&] { log.push_back("button"); };
  disabled.OnClick = [&] { log.push_back("disabled"); };
  hiddenChild.OnClick = [&] { log.push_back("hidden"); };
  int buttonDowns = 0;
  button.OnMouseDown = [&](MouseButton, unsigned, int x, int y) {
    ++buttonDowns;
    EXPECT_EQ(x, 5);  // relative to the button
    EXPECT_EQ(y, 6);
  };

  Click(115, 116);                            // the button
  Press(115, 116);                            // pressed on it, released elsewhere: no click
  Release(50, 50);
  Click(210, 120);                            // the disabled button: the panel takes it
  Click(450, 150, MouseButton::Right, plat::kShift);  // the hidden panel's child: the paint box
  Click(5, 7);
  window.Sink().MouseMove(20, 30, 0);
  window.Sink().MouseMove(150, 150, 0);       // over the panel: not the paint box's

  EXPECT_EQ(buttonDowns, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"button", "down R1 450,150", "down L0 5,7", "paint click", "move 20,30"}));
  EXPECT_TRUE(button.Focused());
}

TEST_F(FormsTest, DoubleClickOnThePaintBoxIsTwoPressesAndOneClick) {
  int downs = 0, clicks = 0, doubles = 0;
  paint.OnMouseDown = [&](MouseButton, unsigned, int, int) { ++downs; };
  paint.OnClick = [&] { ++clicks; };
  paint.OnDblClick = [&] { ++doubles; };
  Click(300, 300);
  Click(301, 300);
  Click(340, 300);  // elsewhere: a new first click
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(FormsTest, ButtonsAndCheckBoxesAnswerMouseAndKeys) {
  plat::Panel panel(&form);
  panel.SetBounds(0, 0, 400, 300);
  plat::Button button(&panel, "Start / Pokračování");
  button.SetBounds(32, 16, 121, 25);
  plat::CheckBox box(&panel);
  box.SetBounds(32, 60, 25, 25);
  int clicks = 0, boxClicks = 0;
  button.OnClick = [&] { ++clicks; };
  box.OnClick = [&] { ++boxClicks; };

  ClickOn(button);
  Key(vk::kReturn);
  Key(vk::kSpace);
  Key(vk::kReturn, plat::kShift);
  EXPECT_EQ(clicks, 4);
  ClickOn(box);
  EXPECT_TRUE(box.Checked());
  EXPECT_TRUE(box.Focused());
  Key(vk::kSpace);
  Key(vk::kReturn);  // Enter does not toggle a check box
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(boxClicks, 2);
  // Two quick clicks are two toggles.
  ClickOn(box);
  ClickOn(box);
  EXPECT_EQ(boxClicks, 4);
  box.SetEnabled(false);
  ClickOn(box);
  EXPECT_EQ(boxClicks, 4);
}

// Enter in a control that does not keep it for itself clicks the default
// button of the nearest container around it that shows one, as a dialog's
// Enter does: from a spin edit (its typed value applied first), a check box,
// a closed list, the panel itself and, while the panel shows, the form.
// A focused button clicks itself, an open list picks its row, a memo keeps
// Enter, and a handler that takes Enter keeps it from the button; a hidden
// default leaves Enter to the form. The dark frame shows the button Enter
// clicks.
TEST_F(FormsTest, EnterClicksTheDefaultButtonFromFieldsThatDoNotKeepIt) {
  plat::Panel panel(&form);
  panel.SetBounds(0, 0, 600, 400);
  plat::SpinEdit spin(&panel);
  spin.SetBounds(20, 20, 41, 22);
  spin.SetMinValue(0);
  spin.SetMaxValue(23);
  plat::CheckBox check(&panel);
  check.SetBounds(20, 60, 25, 17);
  plat::ComboBox combo(&panel, plat::ComboStyle::DropDownList);
  combo.SetBounds(20, 100, 200, 21);
  combo.Items() = {"Nejnovější", "A", "B"};
  combo.SetItemIndex(0);
  plat::Memo memo(&panel);
  memo.SetBounds(300, 20, 200, 100);
  plat::Edit edit(&panel);
  edit.SetBounds(300, 140, 57, 21);
  plat::Button start(&panel, "Start / Pokračování");
  start.SetBounds(20, 300, 121, 25);
  start.SetDefault(true);
  plat::Button end(&panel, "Ukončení programu");
  end.SetBounds(200, 300, 113, 25);
  std::vector<std::string> log;
  start.OnClick = [&] { log.push_back("start " + spin.Text()); };
  end.OnClick = [&] { log.push_back("end"); };
  form.OnKeyDown = [&](uint16_t& key, unsigned) { log.push_back("form " + std::to_string(key)); };
  plat::Canvas shown;
  const auto framed = [&](const plat::Button& b) {
    window.Compose(shown);
    const plat::Rect r = b.WindowRect();
    return shown.Pixel(r.left, r.top) == plat::colors::kDarkShadow;
  };

  // A typed hour beyond the range is clamped before the start reads it.
  spin.SetFocus();
  EXPECT_TRUE(framed(start));
  Key(vk::kBack);
  Type("99");
  Key(vk::kReturn);
  ClickOn(check);
  Key(vk::kReturn);
  EXPECT_TRUE(check.Checked());  // Enter does not toggle it
  combo.SetFocus();
  Key(vk::kReturn);
  EXPECT_EQ(log, (std::vector<std::string>{"start 23", "start 23", "start 23"}));

  // The open list keeps Enter for its row; the next Enter starts.
  log.clear();
  Key(vk::kF4);
  ASSERT_TRUE(combo.DroppedDown());
  EXPECT_FALSE(framed(start));
  Key(vk::kDown);
  Key(vk::kReturn);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_TRUE(log.empty());
  Key(vk::kReturn);
  // The panel itself, a memo, another button, and a handler that takes
  // Enter.
  EXPECT_TRUE(panel.SetFocus());
  Key(vk::kReturn);
  memo.SetFocus();
  EXPECT_FALSE(framed(start));
  Key(vk::kReturn);
  end.SetFocus();
  EXPECT_TRUE(framed(end));
  EXPECT_FALSE(framed(start));
  Key(vk::kReturn);
  edit.OnKeyDown = [&](uint16_t& key, unsigned) {
    if (key == vk::kReturn) key = 0;
  };
  edit.SetFocus();
  Key(vk::kReturn);
  EXPECT_EQ(log, (std::vector<std::string>{"start 23", "start 23", "end"}));

  // The form holds the focus: the showing default still takes Enter, the
  // form the other keys; hidden, it leaves Enter to the form.
  log.clear();
  form.SetActiveControl(nullptr);
  EXPECT_TRUE(framed(start));
  Key(vk::kReturn);
  Key(vk::kF2);
  panel.Hide();
  Key(vk::kReturn);
  EXPECT_EQ(log, (std::vector<std::string>{"start 23", "form 113", "form 13"}));
}

TEST_F(FormsTest, SpinEditStepsAndClampsTypedValues) {
  plat::SpinEdit spin(&form);
  spin.SetBounds(100, 100, 41, 22);
  spin.SetMinValue(20);
  spin.SetMaxValue(60);
  spin.SetIncrement(15);
  spin.SetValue(20);
  plat::Button other(&form);
  other.SetBounds(300, 100, 50, 25);
  std::vector<int> seen;
  spin.OnChange = [&] { seen.push_back(spin.Value()); };

  const plat::Rect r = spin.WindowRect();
  const int arrowX = r.right - 5;
  Click(arrowX, r.top + 4);     // up: 35
  Click(arrowX, r.top + 4);     // 50
  Click(arrowX, r.top + 4);     // 65 -> 60
  Click(arrowX, r.top + 4);     // stays 60: no event
  Click(arrowX, r.bottom - 4);  // down: 45
  spin.SetFocus();
  Key(vk::kDown);               // 30
  Key(vk::kDown);               // 15 -> 20
  EXPECT_EQ(seen, (std::vector<int>{35, 50, 60, 45, 30, 20}));

  // Typing: the text may stand outside the range until the field is left.
  for (int i = 0; i < 2; ++i) Key(vk::kBack);
  Type("9x9");
  EXPECT_EQ(spin.Text(), "99");
  EXPECT_EQ(spin.Value(), 60);
  Key(vk::kTab);
  EXPECT_EQ(spin.Text(), "60");
  spin.SetFocus();
  for (int i = 0; i < 2; ++i) Key(vk::kBack);
  Type("5");
  Key(vk::kReturn);
  EXPECT_EQ(spin.Text(), "20");

  // With the editor disabled only the arrows change it.
  spin.SetEditorEnabled(false);
  Type("3");
  Key(vk::kBack);
  EXPECT_EQ(spin.Text(), "20");
  Key(vk::kUp);
  EXPECT_EQ(spin.Value(), 35);
}

class ComboTest : public FormsTest {
 protected:
  ComboTest() {
    combo.SetBounds(32, 220, 281, 21);
    combo.Items() = {"Nejnovější", "A", "B", "C", "D", "E", "F", "G"};
    combo.SetDropDownCount(6);
    combo.OnClick = [&] { log.push_back("click " + std::to_string(combo.ItemIndex())); };
    combo.OnChange = [&] { log.push_back("change " + std::to_string(combo.ItemIndex())); };
    combo.OnDropDown = [&] { log.push_back("drop"); };
    paint.OnMouseDown = [&](MouseButton, unsigned, int, int) { log.push_back("paint"); };
  }
  // The window point of row i of the open list.
  void ClickRow(int row) {
    const plat::Rect list = combo.PopupRect();
    const int ih = combo.Font().LineHeight() + 2;
    Click(list.left + 20, list.top + 1 + row * ih + ih / 2);
  }
  plat::ComboBox combo{&form, plat::ComboStyle::DropDownList};
  std::vector<std::string> log;
};

TEST_F(ComboTest, ClickOpensTheListAndAClickOnARowSelectsIt) {
  ClickOn(combo);
  EXPECT_TRUE(combo.DroppedDown());
  EXPECT_TRUE(combo.Focused());
  const plat::Rect list = combo.PopupRect();
  EXPECT_EQ(list.top, combo.WindowRect().bottom);
  EXPECT_EQ(list.Height(), 6 * (combo.Font().LineHeight() + 2) + 2);
  ClickRow(2);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.Text(), "B");
  // The same item again changes nothing; a press outside an open list only
  // closes it.
  ClickOn(combo);
  ClickRow(2);
  ClickOn(combo);
  Click(600, 500);
  EXPECT_FALSE(combo.DroppedDown());
  Click(600, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"drop", "click 2", "change 2", "drop", "drop", "paint"}));
}

TEST_F(ComboTest, KeysSelectAndOpenTheList) {
  combo.SetFocus();
  Key(vk::kDown);   // nothing selected: the first item
  Key(vk::kDown);
  Key(vk::kUp);
  Key(vk::kEnd);
  Type("b");        // the item beginning with the letter
  Key(vk::kF4);     // open
  Key(vk::kDown);   // highlight moves, selection stays
  Key(vk::kDown);
  Key(vk::kEscape);  // closes without a change
  EXPECT_EQ(combo.ItemIndex(), 2);
  Key(vk::kDown, plat::kAlt);
  Key(vk::kDown);
  Key(vk::kReturn);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"click 0", "change 0", "click 1", "change 1", "click 0", "change 0",
                                           "click 7", "change 7", "click 2", "change 2", "drop", "drop",
                                           "click 3", "change 3"}));
}

TEST_F(ComboTest, EditableTextClearsTheSelectionAndHidingClosesTheList) {
  plat::ComboBox kind(&form);
  kind.SetBounds(84, 28, 57, 21);
  kind.Items() = {"Ex", "R", "Sp", "Os", "Sv"};
  std::vector<int> changes;
  kind.OnChange = [&] { changes.push_back(kind.ItemIndex()); };
  kind.SetItemIndex(-1);
  kind.SetText("Os");
  EXPECT_EQ(kind.ItemIndex(), -1);
  kind.SetFocus();
  Key(vk::kDown);
  EXPECT_EQ(kind.Text(), "Ex");
  Key(vk::kBack);
  Key(vk::kBack);
  Type("Mn");
  EXPECT_EQ(kind.Text(), "Mn");
  EXPECT_EQ(changes, (std::vector<int>{0, -1, -1, -1, -1}));
  // Pressing the text part of an editable box does not open its list.
  const plat::Rect r = kind.WindowRect();
  Click(r.left + 5, r.top + 5);
  EXPECT_FALSE(kind.DroppedDown());
  Click(r.right - 5, r.top + 5);
  EXPECT_TRUE(kind.DroppedDown());
  kind.Hide();
  EXPECT_FALSE(kind.DroppedDown());
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(FormsTest, WindowEventsReachTheFormsEvents) {
  plat::ComboBox combo(&form, plat::ComboStyle::DropDownList);
  combo.Items() = {"a"};
  std::vector<std::string> log;
  form.OnActivate = [&] { log.push_back("activate"); };
  form.OnDeactivate = [&] { log.push_back("deactivate"); };
  form.OnShow = [&] { log.push_back("show"); };
  bool allow = false;
  form.OnClose = [&](bool& canClose) {
    log.push_back("close");
    canClose = allow;
  };
  form.Show();
  EXPECT_TRUE(window.Visible());
  window.Sink().Activated();
  combo.SetDroppedDown(true);
  window.Sink().Deactivated();
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_FALSE(window.Sink().CloseRequested());
  allow = true;
  EXPECT_TRUE(window.Sink().CloseRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"show", "activate", "deactivate", "close", "close"}));
}

TEST_F(FormsTest, MainMenuOpensItsItemsAndClicksThem) {
  plat::Form graph;
  graph.SetBounds(0, 0, 800, 600);
  plat::MainMenu menu(graph);
  plat::MenuItem settings(menu, "Nastavení");
  plat::MenuItem range2(settings, "Rozsah &2 h");
  plat::MenuItem line(settings, "-");
  plat::MenuItem back(settings, "Zpět do simulace");
  plat::MenuItem pause(menu, "X");
  std::vector<std::string> log;
  range2.OnClick = [&] { log.push_back("2h"); };
  back.OnClick = [&] { log.push_back("back"); };
  pause.OnClick = [&] { log.push_back("pause"); };
  graph.OnKeyDown = [&](uint16_t& key, unsigned) { log.push_back("key " + std::to_string(key)); };
  EXPECT_EQ(range2.DisplayCaption(), "Rozsah 2 h");
  EXPECT_EQ(range2.Accelerator(), '2');

  // The form shown modally takes the window's input: drive it directly.
  plat::EventSink& sink = graph;
  graph.Show();
  const int lh = graph.Font().LineHeight();
  const int top = graph.ClientRectWindow().top;  // the bottom of the menu bar
  const int barY = top - (lh + 6) / 2;
  const int rowH = lh + 6;
  const int separatorY = top + 2 + rowH + 3, backY = top + 2 + rowH + 7 + rowH / 2;
  sink.MouseDown(10, barY, MouseButton::Left, 0);  // "Nastavení" opens
  sink.MouseUp(10, barY, MouseButton::Left, 0);
  sink.MouseDown(20, separatorY, MouseButton::Left, 0);  // nothing
  sink.MouseDown(20, backY, MouseButton::Left, 0);
  sink.KeyDown(vk::kEscape, 0);  // the menu is closed: the form's key
  sink.MouseDown(10, barY, MouseButton::Left, 0);
  sink.KeyDown('2', 0);  // the accelerator
  sink.MouseDown(10, barY, MouseButton::Left, 0);
  sink.MouseDown(700, 400, MouseButton::Left, 0);  // outside: only closes
  const int pauseX = 2 + graph.Font().TextWidth("Nastavení") + 12 + 6;
  sink.MouseDown(pauseX, barY, MouseButton::Left, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"back", "key 27", "2h", "pause"}));
}

TEST_F(FormsTest, ModalFormTakesTheInputAndIsDrawnOverTheMainForm) {
  plat::Window& main = plat::app::MainWindow();
  plat::Form mainForm;
  mainForm.AttachToWindow(main);
  plat::PaintBox mainPaint(&mainForm);
  mainPaint.SetBounds(0, 0, main.ClientWidth(), main.ClientHeight());
  plat::Panel mainPanel(&mainForm);
  mainPanel.SetBounds(10, 10, 50, 50);
  plat::Form graph;
  graph.SetBounds(100, 100, 300, 200);
  graph.SetColor(plat::RgbOf(1, 2, 3));
  plat::Image image(&graph);
  image.SetBounds(0, 0, 100, 100);
  image.Canvas().Fill(plat::RgbOf(9, 9, 9));

  std::vector<std::string> log;
  mainForm.OnKeyDown = [&](uint16_t&, unsigned) { log.push_back("main key"); };
  mainPaint.OnMouseDown = [&](MouseButton, unsigned, int, int) { log.push_back("main press"); };
  graph.OnKeyDown = [&](uint16_t& key, unsigned) {
    log.push_back("graph key");
    if (key == vk::kEscape) graph.Close();
  };
  image.OnMouseDown = [&](MouseButton, unsigned, int x, int y) {
    log.push_back("image " + std::to_string(x) + "," + std::to_string(y));
  };
  graph.OnHide = [&] { log.push_back("hide"); };
  main.Surface().Fill(plat::RgbOf(200, 0, 0));
  graph.OnShow = [&] {
    log.push_back("show");
    EXPECT_EQ(&main.Sink(), &graph);
    plat::Canvas shown;
    main.Compose(shown);
    EXPECT_EQ(shown.Pixel(30, 30), mainPanel.Color());  // the main form's controls below
    EXPECT_EQ(shown.Pixel(5, 5), plat::RgbOf(200, 0, 0));
    const plat::Rect client = graph.ClientRectWindow();
    EXPECT_EQ(shown.Pixel(client.left + 5, client.top + 5), plat::RgbOf(9, 9, 9));
    EXPECT_EQ(shown.Pixel(client.left + 150, client.top + 50), plat::RgbOf(1, 2, 3));
    main.Sink().KeyDown(vk::kF2, 0);
    main.Sink().MouseDown(client.left + 3, client.top + 4, MouseButton::Left, 0);
    main.Sink().MouseUp(client.left + 3, client.top + 4, MouseButton::Left, 0);
    main.Sink().MouseDown(5, 5, MouseButton::Left, 0);  // outside the modal form: nothing
    main.Sink().KeyDown(vk::kEscape, 0);
  };

  EXPECT_EQ(graph.ShowModal(), plat::kModalResultCancel);
  EXPECT_EQ(&main.Sink(), &mainForm);
  EXPECT_FALSE(graph.Visible());
  main.Sink().KeyDown(vk::kF2, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"show", "graph key", "image 3,4", "graph key", "hide", "main key"}));
}

// A form shown over the main window from a timer's handler: the handler
// ends at once and the timer keeps firing while the form has the input;
// closing it gives the input back.
TEST_F(FormsTest, FormShownOverLetsTheTimerThatOpenedItGoOn) {
  plat::app::InitForTests();
  plat::Window& main = plat::app::MainWindow();
  plat::Form mainForm;
  mainForm.AttachToWindow(main);
  plat::Form graph;
  graph.SetBounds(0, 0, 300, 200);
  std::vector<std::string> log;
  mainForm.OnKeyDown = [&](uint16_t&, unsigned) { log.push_back("main key"); };
  graph.OnKeyDown = [&](uint16_t& key, unsigned) {
    log.push_back("graph key");
    if (key == vk::kEscape) graph.Close();
  };
  graph.OnShow = [&] { log.push_back("show"); };
  graph.OnHide = [&] { log.push_back("hide"); };

  int ticks = 0;
  plat::Timer timer(20);
  timer.onTimer = [&] {
    if (++ticks == 1) {
      graph.ShowOver();
      log.push_back("opened");
    }
  };
  plat::app::RunModal([&] { return ticks >= 5; });
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(graph.Visible());
  EXPECT_TRUE(graph.Modal());
  EXPECT_EQ(&main.Sink(), &graph);
  graph.ShowOver();  // already shown: nothing
  main.Sink().KeyDown(vk::kF2, 0);
  main.Sink().KeyDown(vk::kEscape, 0);
  EXPECT_FALSE(graph.Visible());
  EXPECT_FALSE(graph.Modal());
  EXPECT_EQ(&main.Sink(), &mainForm);
  main.Sink().KeyDown(vk::kF2, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"show", "opened", "graph key", "graph key", "hide", "main key"}));
  // Hiding it ends it too.
  graph.ShowOver();
  graph.Hide();
  EXPECT_EQ(&main.Sink(), &mainForm);
  timer.SetEnabled(false);
  plat::app::InitForTests();
}

// The desktop's close reaches the form in front: a form shown over the main
// window closes as its own Close does (its OnClose may refuse) and the
// request goes no further; once it is gone the main form decides.
TEST_F(FormsTest, CloseRequestClosesTheFormInFrontOnly) {
  plat::app::InitForTests();
  plat::Window& main = plat::app::MainWindow();
  plat::Form mainForm;
  mainForm.AttachToWindow(main);
  plat::Form graph;
  graph.SetBounds(0, 0, 300, 200);
  std::vector<std::string> log;
  bool refuse = true;
  mainForm.OnClose = [&](bool&) { log.push_back("main close"); };
  graph.OnClose = [&](bool& canClose) {
    log.push_back("graph close");
    canClose = !refuse;
  };
  graph.OnHide = [&] { log.push_back("hide"); };

  graph.ShowOver();
  EXPECT_FALSE(main.Sink().CloseRequested());
  EXPECT_TRUE(graph.Visible());
  refuse = false;
  EXPECT_FALSE(main.Sink().CloseRequested());
  EXPECT_FALSE(graph.Visible());
  EXPECT_EQ(&main.Sink(), &mainForm);
  EXPECT_TRUE(main.Sink().CloseRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"graph close", "graph close", "hide", "main close"}));

  // Shown modally: the request ends its loop, and only that.
  log.clear();
  plat::Timer later(10);
  later.onTimer = [&] {
    later.SetEnabled(false);
    log.push_back(main.Sink().CloseRequested() ? "closes" : "stays");
  };
  EXPECT_EQ(graph.ShowModal(), plat::kModalResultCancel);
  EXPECT_FALSE(plat::app::Terminated());
  EXPECT_EQ(log, (std::vector<std::string>{"graph close", "stays", "hide"}));
  plat::app::InitForTests();
}

}  // namespace
}  // namespace formstest
