/*
 * Ties menu items into a tree by plain pointers: an item joins the end of its menu's or parent's
 * list when constructed, and whichever side is destroyed first clears the link.
 */
#include "platform/forms_menu.h"

#include <algorithm>

#include "platform/forms_form.h"

namespace plat {

MenuItem::MenuItem(MainMenu& menu, std::string_view caption) : menu_(&menu), caption_(caption) {
  menu.items_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string_view caption) : parent_(&parent), caption_(caption) {
  parent.items_.push_back(this);
}

MenuItem::~MenuItem() {
  for (MenuItem* child : items_) child->parent_ = nullptr;
  // An item with neither parent nor menu picks its own list here, which means that there are no
  // siblings to leave.
  auto& siblings = parent_ ? parent_->items_ : menu_ ? menu_->items_ : items_;
  if (&siblings != &items_) siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

// A single "&" at the very end marks nothing and is kept.
std::string MenuItem::DisplayCaption() const {
  std::string out;
  for (size_t i = 0; i < caption_.size(); ++i) {
    if (caption_[i] == '&' && i + 1 < caption_.size()) ++i;
    out.push_back(caption_[i]);
  }
  return out;
}

char MenuItem::Accelerator() const {
  for (size_t i = 0; i + 1 < caption_.size(); ++i) {
    if (caption_[i] != '&') continue;
    // Skipping both characters keeps the second "&" from counting as a mark: "A&&&b" gives 'B'.
    if (caption_[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption_[i + 1];
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
  }
  return 0;
}

void MenuItem::Click() {
  if (enabled_ && OnClick) OnClick();
}

MainMenu::MainMenu(Form& form) : form_(form) { form.SetMenu(this); }

MainMenu::~MainMenu() {
  // Items may outlive the menu; their destructors must not reach into its list.
  for (MenuItem* item : items_) item->menu_ = nullptr;
  if (form_.Menu() == this) form_.SetMenu(nullptr);
}

}  // namespace plat
