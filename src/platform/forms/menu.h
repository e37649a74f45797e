#pragma once
// Menus: the form's menu bar, its drop-down entries and sub-menus, and the popup menus (a menu hidden
// from the bar and shown by Form::PopupMenu). Captions keep "&" for the access key; "-" makes a
// separator; shortcuts are given as text ("Ctrl+S", "F5"). An entry's Click runs when it is chosen; a
// menu with entries runs its own Click when it opens. Item arrays (MenuArray) pass the index.
//
//   vb::Menu mnuEdit{*this, "mnuEdit", "編集"};
//   vb::MenuArray mniED{"mniED"};
//   // constructor: mniED.Load(1, mnuEdit, "切り取り(&T)"); ...
//   //              mniED.Click = [this](Integer Index) { mniED_Click(Index); };
//   //              mnuEdit.SetVisible(false);   PopupMenu(mnuEdit);
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/runtime/vb_types.h"

class QAction;
class QMenu;

namespace vb {

class Form;

class Menu {
 public:
  // A menu on the form's menu bar.
  Menu(Form& form, const String& name, const String& caption = {});
  // An entry of `parent`; a caption of "-" makes a separator.
  Menu(Menu& parent, const String& name, const String& caption = {}, const String& shortcut = {});
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const String& Name() const { return name_; }
  Integer Index() const { return index_; }
  Form& Parent() const { return *form_; }
  Menu* ParentMenu() const { return parent_; }
  const std::vector<Menu*>& Items() const { return items_; }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  const String& Shortcut() const { return shortcut_; }
  void SetShortcut(const String& shortcut);
  const String& Tag() const { return tag_; }
  void SetTag(const String& tag) { tag_ = tag; }
  bool IsSeparator() const { return caption_ == "-"; }
  // The caption without the access-key marks.
  String PlainCaption() const;
  // Enabled and visible up to the menu bar (a hidden top menu still pops up).
  bool Available() const;

  std::function<void()> Click;

  // Platform side.
  QAction* Action() const { return action_; }
  QMenu* SubMenu();
  // Chooses this entry as the user would: runs Click when the entry is available.
  bool Choose();

 private:
  friend class MenuArray;
  friend class Form;
  Menu(Menu& parent, const String& name, const String& caption, Integer index, Menu* after);
  void Init(const String& caption, const String& shortcut, Menu* after);
  Form* form_;
  Menu* parent_ = nullptr;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
  std::vector<Menu*> items_;
  String name_;
  Integer index_ = -1;
  String caption_;
  String shortcut_;
  String tag_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  bool orphan_ = false;  // its parent menu was destroyed first
};

// An array of menu entries sharing a name and a Click that receives the index. Entries are loaded
// into a parent menu; a run-time Load adds one after the array's last entry. A missing index raises
// ErrSubscript.
class MenuArray {
 public:
  explicit MenuArray(const String& name = {}) : name_(name) {}
  MenuArray(const MenuArray&) = delete;
  MenuArray& operator=(const MenuArray&) = delete;

  Menu& operator[](int index) const { return At(index); }
  Menu& operator()(int index) const { return At(index); }
  Menu& At(int index) const;
  bool Exists(int index) const { return items_.count(index) != 0; }
  Menu& Load(int index, Menu& parent, const String& caption = {});
  // Run-time Load: after the last entry, in the same menu, with the caption given.
  Menu& Load(int index, const String& caption = {});
  void Unload(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const;
  int UBound() const;

  std::function<void(Integer Index)> Click;

 private:
  String name_;
  std::map<int, std::unique_ptr<Menu>> items_;
};

}  // namespace vb
