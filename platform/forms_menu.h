// A form's main menu: a bar of items under the form's caption; an item with
// items of its own opens them as a drop-down list. A caption "-" is a
// separator line; "&" marks the next character as the item's accelerator
// (shown without the "&"; "&&" is a plain "&").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Form;
class MainMenu;

class MenuItem {
 public:
  explicit MenuItem(MainMenu& menu, std::string_view caption = "");
  explicit MenuItem(MenuItem& parent, std::string_view caption = "");
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c) { caption_ = std::string(c); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  const std::vector<MenuItem*>& Items() const { return items_; }

  bool IsLine() const { return caption_ == "-"; }
  std::string DisplayCaption() const;
  // The upper-case accelerator character; 0 when there is none.
  char Accelerator() const;

  std::function<void()> OnClick;
  // Fires OnClick when the item is enabled.
  void Click();

 private:
  friend class MainMenu;
  MainMenu* menu_ = nullptr;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
};

class MainMenu {
 public:
  explicit MainMenu(Form& form);
  ~MainMenu();
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  const std::vector<MenuItem*>& Items() const { return items_; }

 private:
  friend class MenuItem;
  Form& form_;
  std::vector<MenuItem*> items_;
};

}  // namespace plat
