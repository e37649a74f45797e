#pragma once
// Lists. Items are numbered from 0; an index outside the list raises ErrSubscript (List) or error 380
// (ListIndex), never reads past the end.
//  ComboBox: Style 0 (drop-down with an edit field) or 2 (drop-down list). Picking an item runs Click;
//    setting ListIndex in code runs Click; setting Text does not (it runs Change on an editable box).
//    On a drop-down list, Text selects the item with that text, silently; a text no item has leaves
//    the selection as it is.
//  ListBox: a list with one selected item (or several with MultiSelect); Click as for the combo box.
#include <vector>

#include "platform/forms/control.h"

class QComboBox;
class QListWidget;
class QString;

namespace vb {

enum : Integer { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
enum : Integer { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

// The items both lists keep: their texts in the widget, an ItemData each, the current item.
class ListItems : public Control {
 public:
  Integer ListCount() const { return static_cast<Integer>(ItemCount()); }
  String List(int index) const;
  void SetList(int index, const String& item);
  Long ItemData(int index) const;
  void SetItemData(int index, Long data);
  Integer ListIndex() const { return listIndex_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on) { sorted_ = on; }

 protected:
  ListItems(Container& container, QWidget* widget, const String& name) : Control(container, widget, name) {}
  virtual int ItemCount() const = 0;
  virtual QString ItemText(int index) const = 0;
  virtual void PutItemText(int index, const QString& text) = 0;
  void CheckIndex(int index) const;
  // Where AddItem puts `item`: before `index`, or at the end (its sorted place in a sorted list).
  int InsertPosition(const String& item, int index) const;
  // The ItemData and the current item follow an item inserted or removed at `index`.
  void ItemInserted(int index);
  void ItemRemoved(int index);

  Integer listIndex_ = -1;
  std::vector<Long> itemData_;
  bool sorted_ = false;
  bool quiet_ = false;
};

class ComboBox : public ListItems {
 public:
  explicit ComboBox(Container& container, const String& name = {});

  Integer Style() const { return style_; }
  void SetStyle(Integer style);
  // Adds an item at the end, or before `index` (0..ListCount).
  void AddItem(const String& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  void SetListIndex(int index);
  String Text() const;
  void SetText(const String& text);
  Long SelStart() const;
  void SetSelStart(Long start);
  Long SelLength() const;
  void SetSelLength(Long length);
  Integer Locked() const { return locked_; }
  void SetLocked(bool on);

  // Picks an item as the user does in the open list (tests): selects it and runs Click.
  bool UserPick(int index);

  // Change: the edit field's text changed (typed, or set by Text). DropDown: the list opens.
  std::function<void()> Change;
  std::function<void()> DropDown;

  QWidget* InputWidget() const override;

 protected:
  bool WantsKey(Integer keyCode, Integer shift) const override;
  bool FiltersInputMethod() const override { return true; }

 private:
  int ItemCount() const override;
  QString ItemText(int index) const override;
  void PutItemText(int index, const QString& text) override;
  QComboBox* Box() const;
  Integer style_ = vbComboDropdown;
  bool locked_ = false;
};

class ListBox : public ListItems {
 public:
  explicit ListBox(Container& container, const String& name = {});

  void AddItem(const String& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  void SetListIndex(int index);
  // The text of the selected item ("" when none).
  String Text() const;
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  Integer SelCount() const;
  Integer MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(Integer mode);
  Integer TopIndex() const;
  void SetTopIndex(int index);
  // Clicks an item as the user does (tests): it becomes current and Click runs when it changed.
  bool UserPick(int index);

 protected:
  bool WantsKey(Integer keyCode, Integer shift) const override;

 private:
  int ItemCount() const override;
  QString ItemText(int index) const override;
  void PutItemText(int index, const QString& text) override;
  QListWidget* Box() const;
  Integer multiSelect_ = vbMultiSelectNone;
};

}  // namespace vb
