#include "platform/forms/menu.h"

#include <algorithm>

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/control_bridge.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_support.h"

namespace vb {

Menu::Menu(Form& form, const String& name, const String& caption) : form_(&form), name_(name) {
  menu_ = new QMenu;
  menu_->setFont(form.Window()->font());
  action_ = form.MenuBar()->addMenu(menu_);
  QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { detail::GuardFromEventLoop([&] { form_->Fire(Click); }); });
  form.menus_.push_back(this);
  SetCaption(caption);
}

Menu::Menu(Menu& parent, const String& name, const String& caption, const String& shortcut)
    : form_(parent.form_), parent_(&parent), name_(name) {
  Init(caption, shortcut, nullptr);
}

Menu::Menu(Menu& parent, const String& name, const String& caption, Integer index, Menu* after)
    : form_(parent.form_), parent_(&parent), name_(name), index_(index) {
  Init(caption, {}, after);
}

void Menu::Init(const String& caption, const String& shortcut, Menu* after) {
  QMenu* host = parent_->SubMenu();
  action_ = new QAction;  // owned here, so that the order of destruction does not matter
  // Insert after `after` (a run-time array entry), otherwise at the end.
  QAction* before = nullptr;
  if (after) {
    const auto acts = host->actions();
    const auto it = std::find(acts.begin(), acts.end(), after->action_);
    if (it != acts.end() && it + 1 != acts.end()) before = *(it + 1);
  }
  host->insertAction(before, action_);
  auto& siblings = parent_->items_;
  auto pos = after ? std::find(siblings.begin(), siblings.end(), after) : siblings.end();
  siblings.insert(pos == siblings.end() ? siblings.end() : pos + 1, this);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    detail::GuardFromEventLoop([&] { form_->Fire(Click); });
  });
  form_->menus_.push_back(this);
  SetCaption(caption);
  if (!shortcut.empty()) SetShortcut(shortcut);
}

Menu::~Menu() {
  for (Menu* child : items_) child->parent_ = nullptr, child->orphan_ = true;
  auto& all = form_->menus_;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (parent_) {
    auto& s = parent_->items_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  if (form_->Window()) form_->Window()->removeAction(action_);
  if (parent_ == nullptr && !orphan_) {
    if (form_->menuBar_) form_->menuBar_->removeAction(action_);
    delete menu_;
  } else {
    delete menu_;
    delete action_;
  }
}

QMenu* Menu::SubMenu() {
  if (!menu_) {
    menu_ = new QMenu;
    menu_->setFont(form_->Window()->font());
    action_->setMenu(menu_);
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { detail::GuardFromEventLoop([&] { form_->Fire(Click); }); });
  }
  return menu_;
}

void Menu::SetCaption(const String& caption) {
  caption_ = caption;
  // A separator keeps no text: styles draw a separator's text beside its line.
  action_->setSeparator(caption == "-");
  action_->setText(caption == "-" ? QString() : Q(caption));
  if (menu_) menu_->setTitle(Q(caption));
}

String Menu::PlainCaption() const {
  QString t = Q(caption_);
  QString out;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == '&') {
      if (i + 1 < t.size() && t[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += t[i];
  }
  return S(out);
}

void Menu::SetEnabled(bool on) {
  enabled_ = on;
  action_->setEnabled(on);
}

void Menu::SetVisible(bool on) {
  visible_ = on;
  action_->setVisible(on);
}

void Menu::SetChecked(bool on) {
  checked_ = on;
  action_->setCheckable(true);
  action_->setChecked(on);
}

void Menu::SetShortcut(const String& shortcut) {
  shortcut_ = shortcut;
  action_->setShortcut(QKeySequence(Q(shortcut)));
  action_->setShortcutContext(Qt::WindowShortcut);
  // The window carries the action too, so that its shortcut works while the menu is closed.
  if (!shortcut.empty()) form_->Window()->addAction(action_);
}

bool Menu::Available() const {
  if (!enabled_ || IsSeparator()) return false;
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->enabled_) return false;
    if (!m->visible_ && m->parent_) return false;  // a hidden top menu still pops up
  }
  return true;
}

bool Menu::Choose() {
  if (!Available() || !items_.empty()) return false;
  form_->Fire(Click);
  return true;
}

// ---------------------------------------------------------------------------------------------------

Menu& MenuArray::At(int index) const {
  auto it = items_.find(index);
  if (it == items_.end()) Raise(ErrSubscript, name_ + "(" + std::to_string(index) + ")");
  return *it->second;
}

Menu& MenuArray::Load(int index, Menu& parent, const String& caption) {
  if (index < 0 || index > 32767) Raise(ErrSubscript, name_);
  if (Exists(index)) Raise(360, "Object already loaded");
  Menu* after = nullptr;
  // Keep the entries in index order within the menu.
  for (auto& [i, m] : items_)
    if (i < index && m->parent_ == &parent) after = m.get();
  if (!after && !items_.empty() && items_.begin()->first > index) {
    // Before the first entry: insert after whatever precedes it.
    Menu* first = items_.begin()->second.get();
    auto& s = parent.items_;
    auto it = std::find(s.begin(), s.end(), first);
    if (it != s.begin() && it != s.end()) after = *(it - 1);
  }
  auto item = std::unique_ptr<Menu>(new Menu(parent, name_, caption, static_cast<Integer>(index), after));
  Menu& ref = *item;
  const Integer i = static_cast<Integer>(index);
  ref.Click = [this, i] { if (Click) Click(i); };
  items_.emplace(index, std::move(item));
  return ref;
}

Menu& MenuArray::Load(int index, const String& caption) {
  if (items_.empty()) Raise(ErrSubscript, name_);
  return Load(index, *items_.rbegin()->second->parent_, caption);
}

void MenuArray::Unload(int index) {
  auto it = items_.find(index);
  if (it == items_.end()) Raise(ErrSubscript, name_);
  items_.erase(it);
}

int MenuArray::LBound() const {
  if (items_.empty()) Raise(ErrSubscript, name_);
  return items_.begin()->first;
}

int MenuArray::UBound() const {
  if (items_.empty()) Raise(ErrSubscript, name_);
  return items_.rbegin()->first;
}

// ---------------------------------------------------------------------------------------------------
// Popup menus

namespace {
Menu* FindEntry(Menu& menu, const String& choice) {
  for (Menu* m : menu.Items()) {
    if (!m->Items().empty()) {
      if (Menu* inner = FindEntry(*m, choice)) return inner;
      continue;
    }
    const String indexed = m->Name() + "(" + std::to_string(m->Index()) + ")";
    // "コピー(&C)" is chosen as "コピー", "コピー(C)" or by its name.
    QString shortCaption = Q(m->Caption());
    shortCaption.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
    shortCaption.remove('&');
    if (m->Name() == choice || m->PlainCaption() == choice || m->Caption() == choice || indexed == choice ||
        S(shortCaption.trimmed()) == choice)
      return m;
  }
  return nullptr;
}
}  // namespace

void Form::PopupMenu(Menu& menu, Integer flags) {
  const QPoint p = client_->mapFromGlobal(QCursor::pos());
  PopupMenu(menu, flags, static_cast<Single>(PixelsToScaleX(p.x())), static_cast<Single>(PixelsToScaleY(p.y())));
}

void Form::PopupMenu(Menu& menu, Integer, Single x, Single y) {
  if (menu.Items().empty() || dying_) return;
  detail::EventScope keep(this);
  UiService& ui = UiService::Instance();
  if (ui.Scripted()) {
    Fire(menu.Click);
    ShownMessage m;
    m.kind = "Popup";
    m.title = caption_;
    m.text = menu.PlainCaption();
    const auto choice = ui.NextPopupChoice();
    m.choice = choice.value_or(String{});
    if (m.choice.empty()) {
      ui.Record(m);
      return;  // dismissed: nothing runs
    }
    Menu* item = FindEntry(menu, m.choice);
    if (!item || !item->Available()) {
      ui.Record(m);
      Raise(ErrIllegalCall, "The popup menu has no available entry " + m.choice);
    }
    m.answer = 1;
    ui.Record(m);
    Fire(item->Click);
    return;
  }
  const QPoint at = client_->mapToGlobal(QPoint(static_cast<int>(ScaleXToPixels(x)), static_cast<int>(ScaleYToPixels(y))));
  // The chosen entry's Click runs from inside exec, before it returns.
  menu.SubMenu()->exec(at);
}

}  // namespace vb
