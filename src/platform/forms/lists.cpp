/*
 * Implements a combo box and a list box over Qt widgets, with index checks, sorting and per-item
 * data shared in ListItems. The widget holds the texts, while itemData_ and listIndex_ run beside
 * it and must be adjusted with each insertion or removal. Code that changes a widget sets quiet_
 * so that the Qt signal handlers ignore the change, then clears it and fires the events itself.
 * The flag is a plain bool, not a counter, so events are fired after it is cleared: a handler may
 * call back into these methods.
 */
#include "platform/forms/lists.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {
class ComboWidget : public QComboBox {
 public:
  std::function<void()> onPopup;

 protected:
  // The callback runs before the list opens, so items that a DropDown handler adds are there when
  // it is shown.
  void showPopup() override {
    if (onPopup) onPopup();
    QComboBox::showPopup();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------

void ListItems::CheckIndex(int index) const {
  if (index < 0 || index >= ItemCount()) Raise(ErrSubscript, Name() + ".List(" + std::to_string(index) + ")");
}

String ListItems::List(int index) const {
  // Reading one past the end gives "" on Windows; anything further is out of range.
  if (index == ItemCount() || index == -1) return {};
  // Only indexes other than -1 and the item count get this far. Accepting -1 lets a caller ask for
  // List of the current index when nothing is selected.
  CheckIndex(index);
  return S(ItemText(index));
}

void ListItems::SetList(int index, const String& item) {
  CheckIndex(index);
  // Renaming the current item of an editable combo box also rewrites its edit field, which would
  // otherwise be taken for typing and fire Change.
  quiet_ = true;
  PutItemText(index, Q(item));
  quiet_ = false;
}

Long ListItems::ItemData(int index) const {
  CheckIndex(index);
  return itemData_[static_cast<size_t>(index)];
}

void ListItems::SetItemData(int index, Long data) {
  CheckIndex(index);
  itemData_[static_cast<size_t>(index)] = data;
}

// Resolves where a new item goes, before anything is changed. An index of -1 leaves the choice to
// the list; an index equal to the count appends. An explicit index is used as it is, even in a
// sorted list.
int ListItems::InsertPosition(const String& item, int index) const {
  const int n = ItemCount();
  if (index > n || index < -1) Raise(ErrSubscript, Name() + ".AddItem");
  // The count stops at 32767, whichever position was asked for.
  if (n >= 32767) Raise(ErrOutOfMemory, Name() + ".AddItem");
  if (index >= 0) return index;
  if (!sorted_) return n;
  // The sorted place, by the text as the Windows list compares it (case-blind).
  const QString text = Q(item);
  // Stepping past equal texts puts a new item after its equals: "banana" added to "Apple",
  // "Banana", "Cherry" gets index 2. The linear search expects the items before it to be in order
  // already.
  int i = 0;
  while (i < n && ItemText(i).compare(text, Qt::CaseInsensitive) <= 0) ++i;
  return i;
}

// Keeps the selection on the same item: with listIndex_ 2, an insertion at 2 or before makes it 3,
// one at 3 leaves it. No selection (-1) stays so, as index is never negative here.
void ListItems::ItemInserted(int index) {
  itemData_.insert(itemData_.begin() + index, 0);
  if (listIndex_ >= index) ++listIndex_;
}

// Removing the selected item leaves none selected; removing one before it moves the index down, so
// 3 becomes 2 when item 1 goes.
void ListItems::ItemRemoved(int index) {
  itemData_.erase(itemData_.begin() + index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
}

// ---------------------------------------------------------------------------------------------------

ComboBox::ComboBox(Container& container, const String& name) : ListItems(container, new ComboWidget, name) {
  auto* b = static_cast<ComboWidget*>(Widget());
  b->setEditable(true);
  b->setInsertPolicy(QComboBox::NoInsert);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setMaxVisibleItems(8);
  Watch(b->lineEdit());
  SetForeColor(vbWindowText);
  SetBackColor(vbWindowBackground);
  Move(0, 0, 1215, 300);
  // A pick by the user: the item becomes the selection and Click runs (also for the same item).
  QObject::connect(b, QOverload<int>::of(&QComboBox::activated), b, [this](int index) {
    if (quiet_) return;
    detail::GuardFromEventLoop([&] {
      listIndex_ = static_cast<Integer>(index);
      Fire(Click);
    });
  });
  QObject::connect(b, &QComboBox::editTextChanged, b, [this](const QString&) {
    if (quiet_ || style_ == vbComboDropdownList) return;
    detail::GuardFromEventLoop([&] {
      // Typing a text that is no item leaves no item selected.
      const QString t = Box()->currentText();
      // The count is compared before the text is read, as the stored index may lie beyond the end
      // of the list. The selection is dropped before Change fires, so a handler already sees the
      // new state.
      if (listIndex_ >= 0 && (listIndex_ >= Box()->count() || Box()->itemText(listIndex_) != t)) listIndex_ = -1;
      Fire(Change);
    });
  });
  b->onPopup = [this] { detail::GuardFromEventLoop([&] { Fire(DropDown); }); };
}

QComboBox* ComboBox::Box() const { return static_cast<QComboBox*>(Widget()); }

// The combo box itself has the focus and hands keys on to its edit field.
QWidget* ComboBox::InputWidget() const { return Widget(); }

void ComboBox::SetStyle(Integer style) {
  if (style < vbComboDropdown || style > vbComboDropdownList) Raise(380, "Invalid property value");
  style_ = style;
  // Switching the edit field on or off can change the edit text, which must not count as typing.
  quiet_ = true;
  const bool editable = style != vbComboDropdownList;
  if (Box()->isEditable() != editable) {
    Box()->setEditable(editable);
    if (editable) {
      Box()->setInsertPolicy(QComboBox::NoInsert);
      // Qt deletes the edit field when the box stops being editable and makes a new one later, so
      // the new one has to be watched again.
      Watch(Box()->lineEdit());
    }
  }
  Box()->setCurrentIndex(listIndex_);
  quiet_ = false;
}

int ComboBox::ItemCount() const { return Box()->count(); }
QString ComboBox::ItemText(int index) const { return Box()->itemText(index); }
void ComboBox::PutItemText(int index, const QString& text) { Box()->setItemText(index, text); }

void ComboBox::AddItem(const String& item, int index) {
  index = InsertPosition(item, index);
  quiet_ = true;
  // Qt makes the first item added to an empty box current and shows its text. What the user had
  // typed is kept here and put back below, after the index is restored from listIndex_.
  const QString edit = Box()->currentText();
  Box()->insertItem(index, Q(item));
  ItemInserted(index);
  Box()->setCurrentIndex(listIndex_);
  if (Box()->isEditable()) Box()->setEditText(edit);
  quiet_ = false;
}

void ComboBox::RemoveItem(int index) {
  CheckIndex(index);
  quiet_ = true;
  const QString edit = Box()->currentText();
  Box()->removeItem(index);
  ItemRemoved(index);
  Box()->setCurrentIndex(listIndex_);
  // When no item is selected after the removal, the edit field keeps its former text, even that of
  // the item just removed. Otherwise it shows the item still selected.
  if (Box()->isEditable()) Box()->setEditText(listIndex_ < 0 && style_ != vbComboDropdownList ? edit : Box()->currentText());
  quiet_ = false;
}

void ComboBox::Clear() {
  // Taken before the items go, since Change is fired only if there was a text to lose.
  const String before = Text();
  quiet_ = true;
  Box()->clear();
  itemData_.clear();
  listIndex_ = -1;
  if (Box()->isEditable()) Box()->setEditText(QString());
  quiet_ = false;
  if (style_ != vbComboDropdownList && !before.empty()) Fire(Change);
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= Box()->count()) Raise(380, "Invalid property value");
  // Deselecting twice does nothing, so typed text stays in the field. Setting the same item again
  // is not skipped: it fires Click once more.
  if (index == -1 && listIndex_ == -1) return;
  const String before = Text();
  quiet_ = true;
  listIndex_ = static_cast<Integer>(index);
  Box()->setCurrentIndex(index);
  if (index < 0 && Box()->isEditable()) Box()->setEditText(QString());
  quiet_ = false;
  // Change comes before Click and only if the text differs; the drop-down list style fires Click
  // alone.
  if (style_ != vbComboDropdownList && Text() != before) Fire(Change);
  Fire(Click);
}

String ComboBox::Text() const {
  // The drop-down list style has no free text, so the answer follows listIndex_ and is empty
  // without a selection.
  if (style_ == vbComboDropdownList) return listIndex_ >= 0 ? S(Box()->itemText(listIndex_)) : String{};
  return S(Box()->currentText());
}

void ComboBox::SetText(const String& text) {
  if (style_ == vbComboDropdownList) {
    // MatchFixedString ignores case, so "alpha" selects the item "Alpha". A text that matches no
    // item is ignored without an error, and this style fires no event here.
    const int i = Box()->findText(Q(text), Qt::MatchFixedString);
    if (i < 0) return;
    quiet_ = true;
    listIndex_ = static_cast<Integer>(i);
    Box()->setCurrentIndex(i);
    quiet_ = false;
    return;
  }
  const String before = Text();
  quiet_ = true;
  Box()->setEditText(Q(text));
  // Here case counts: with the item "Alpha", the text "alpha" is shown but findText gives -1,
  // which is also the value for no selection.
  const int i = Box()->findText(Q(text), Qt::MatchExactly);
  listIndex_ = static_cast<Integer>(i);
  quiet_ = false;
  if (Text() != before) Fire(Change);
}

Long ComboBox::SelStart() const {
  auto* e = Box()->lineEdit();
  // With a selection the cursor may stand at its far end, so the start is asked for separately.
  // The drop-down list style has no edit field and gives 0.
  return e ? static_cast<Long>(e->hasSelectedText() ? e->selectionStart() : e->cursorPosition()) : 0;
}
void ComboBox::SetSelStart(Long start) {
  if (start < 0) Raise(380, "Invalid property value");
  if (auto* e = Box()->lineEdit()) {
    e->deselect();
    // A start beyond the text lands at its end.
    e->setCursorPosition(std::min<int>(start, static_cast<int>(e->text().size())));
  }
}
Long ComboBox::SelLength() const {
  auto* e = Box()->lineEdit();
  return e ? static_cast<Long>(e->selectedText().size()) : 0;
}
void ComboBox::SetSelLength(Long length) {
  if (length < 0) Raise(380, "Invalid property value");
  if (auto* e = Box()->lineEdit()) {
    const int start = static_cast<int>(SelStart());
    const int n = static_cast<int>(e->text().size());
    // The length is cut to the text before it is narrowed to int, then to what follows the start:
    // with 5 characters, start 3 and length 10, it becomes 5 and then 2.
    e->setSelection(start, std::min(n - start, static_cast<int>(std::min<Long>(length, n))));
  }
}

void ComboBox::SetLocked(bool on) {
  locked_ = on;
  // Without an edit field only locked_ is set, which still makes UserPick refuse.
  if (auto* e = Box()->lineEdit()) e->setReadOnly(on);
}

// Plays a user's choice from code: DropDown, then the selection, then Click. A box that is
// disabled, hidden or locked, or an index out of range, gives false and fires nothing.
bool ComboBox::UserPick(int index) {
  if (index < 0 || index >= Box()->count() || !EffectivelyEnabled() || !EffectivelyVisible() || locked_) return false;
  Fire(DropDown);
  quiet_ = true;
  Box()->setCurrentIndex(index);
  quiet_ = false;
  listIndex_ = static_cast<Integer>(index);
  Fire(Click);
  return true;
}

bool ComboBox::WantsKey(Integer keyCode, Integer) const {
  // An open list takes Enter and Esc itself.
  return (keyCode == vbKeyReturn || keyCode == vbKeyEscape) && Box()->view() && Box()->view()->isVisible();
}

// ---------------------------------------------------------------------------------------------------

ListBox::ListBox(Container& container, const String& name) : ListItems(container, new QListWidget, name) {
  auto* b = Box();
  b->setFocusPolicy(Qt::StrongFocus);
  b->setSelectionMode(QAbstractItemView::SingleSelection);
  // In a Qt scroll area the mouse events arrive at the viewport, not at the widget itself.
  Watch(b->viewport());
  SetForeColor(vbWindowText);
  SetBackColor(vbWindowBackground);
  Move(0, 0, 1215, 1000);
  // A change of the current item by mouse or keys runs Click.
  QObject::connect(b, &QListWidget::currentRowChanged, b, [this](int row) {
    // Unlike the combo box's activated, this signal is also sent when code moves the current row,
    // so each such change must set quiet_ unless Click is wanted from here.
    if (quiet_) return;
    detail::GuardFromEventLoop([&] {
      listIndex_ = static_cast<Integer>(row);
      Fire(Click);
    });
  });
}

QListWidget* ListBox::Box() const { return static_cast<QListWidget*>(Widget()); }

int ListBox::ItemCount() const { return Box()->count(); }
QString ListBox::ItemText(int index) const { return Box()->item(index)->text(); }
void ListBox::PutItemText(int index, const QString& text) { Box()->item(index)->setText(text); }

void ListBox::AddItem(const String& item, int index) {
  index = InsertPosition(item, index);
  quiet_ = true;
  Box()->insertItem(index, Q(item));
  ItemInserted(index);
  Box()->setCurrentRow(listIndex_);
  quiet_ = false;
}

void ListBox::RemoveItem(int index) {
  CheckIndex(index);
  quiet_ = true;
  // takeItem hands the item over to the caller, who has to delete it. Qt may make a neighbour
  // current meanwhile; the row is set again below, once ItemRemoved has corrected listIndex_.
  delete Box()->takeItem(index);
  ItemRemoved(index);
  Box()->setCurrentRow(listIndex_);
  quiet_ = false;
}

void ListBox::Clear() {
  quiet_ = true;
  Box()->clear();
  itemData_.clear();
  listIndex_ = -1;
  quiet_ = false;
}

void ListBox::SetListIndex(int index) {
  if (index < -1 || index >= Box()->count()) Raise(380, "Invalid property value");
  if (index == -1 && listIndex_ == -1) return;
  quiet_ = true;
  listIndex_ = static_cast<Integer>(index);
  Box()->setCurrentRow(index);
  // Qt keeps the current row and the highlighted items apart, so the highlight is cleared as well.
  if (index < 0) Box()->clearSelection();
  quiet_ = false;
  Fire(Click);
}

String ListBox::Text() const { return listIndex_ >= 0 ? S(Box()->item(listIndex_)->text()) : String{}; }

bool ListBox::Selected(int index) const {
  CheckIndex(index);
  return Box()->item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool on) {
  CheckIndex(index);
  // With single selection, switching an item on is the same as setting the list index and fires
  // Click. Switching it off only removes the highlight: listIndex_ stays and no event is fired.
  if (multiSelect_ == vbMultiSelectNone) {
    if (on)
      SetListIndex(index);
    else if (listIndex_ == index) {
      quiet_ = true;
      Box()->clearSelection();
      quiet_ = false;
    }
    return;
  }
  // With multiple selection only the item's highlight changes; listIndex_ is left alone and Click
  // does not run.
  quiet_ = true;
  Box()->item(index)->setSelected(on);
  quiet_ = false;
}

Integer ListBox::SelCount() const { return static_cast<Integer>(Box()->selectedItems().size()); }

void ListBox::SetMultiSelect(Integer mode) {
  if (mode < vbMultiSelectNone || mode > vbMultiSelectExtended) Raise(380, "Invalid property value");
  multiSelect_ = mode;
  Box()->setSelectionMode(mode == vbMultiSelectNone
                              ? QAbstractItemView::SingleSelection
                              : (mode == vbMultiSelectSimple ? QAbstractItemView::MultiSelection
                                                             : QAbstractItemView::ExtendedSelection));
}

Integer ListBox::TopIndex() const {
  // Looks up the item at a point just inside the top-left corner of the visible area. An empty
  // list has none there and gives 0.
  QListWidgetItem* top = Box()->itemAt(2, 2);
  return top ? static_cast<Integer>(Box()->row(top)) : 0;
}

void ListBox::SetTopIndex(int index) {
  CheckIndex(index);
  Box()->scrollToItem(Box()->item(index), QAbstractItemView::PositionAtTop);
}

// True means the pick was accepted, not that Click ran: choosing the row that is already current
// sends no signal.
bool ListBox::UserPick(int index) {
  if (index < 0 || index >= Box()->count() || !EffectivelyEnabled() || !EffectivelyVisible()) return false;
  // Through the widget, as a click on the item: the row-changed signal runs Click.
  Box()->setCurrentRow(index);
  return true;
}

bool ListBox::WantsKey(Integer keyCode, Integer) const {
  return keyCode == vbKeyUp || keyCode == vbKeyDown;
}

}  // namespace vb
