/*
 * Works forms from code the way a user would, turning clicks, typing and choices into Qt events or
 * calls on the controls. Actions on a control mostly begin with CanUse and return false without
 * acting when a user could not reach it. The action itself goes through Run, which then lets the
 * event loop catch up and throws an error that a handler left unhandled. While a driver lives,
 * UiService is in scripted mode, and the record it keeps is what Messages and BeepCount read. The
 * last part takes pictures of windows.
 */
#include "platform/forms/screen_driver.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/dialogs/services.h"
#include "platform/forms/control.h"
#include "platform/forms/control_bridge.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"

namespace vb {

namespace {

Qt::KeyboardModifiers ModifiersOf(Integer shift) {
  Qt::KeyboardModifiers m = Qt::NoModifier;
  if (shift & vbShiftMask) m |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) m |= Qt::ControlModifier;
  if (shift & vbAltMask) m |= Qt::AltModifier;
  return m;
}

// The Qt key of a key code, and the text a key produces (empty for keys without a character).
int QtKeyOf(Integer code) {
  // The ranges rely on both sides numbering their letters, digits and function keys in sequence.
  // Keypad digits share the keys of the plain digits; SendKey adds the modifier that tells them
  // apart.
  if (code >= vbKeyA && code <= vbKeyZ) return Qt::Key_A + (code - vbKeyA);
  if (code >= vbKey0 && code <= vbKey9) return Qt::Key_0 + (code - vbKey0);
  if (code >= vbKeyNumpad0 && code <= vbKeyNumpad9) return Qt::Key_0 + (code - vbKeyNumpad0);
  if (code >= vbKeyF1 && code <= vbKeyF12) return Qt::Key_F1 + (code - vbKeyF1);
  switch (code) {
    case vbKeyBack: return Qt::Key_Backspace;
    case vbKeyTab: return Qt::Key_Tab;
    case vbKeyReturn: return Qt::Key_Return;
    case vbKeyEscape: return Qt::Key_Escape;
    case vbKeySpace: return Qt::Key_Space;
    case vbKeyPageUp: return Qt::Key_PageUp;
    case vbKeyPageDown: return Qt::Key_PageDown;
    case vbKeyEnd: return Qt::Key_End;
    case vbKeyHome: return Qt::Key_Home;
    case vbKeyLeft: return Qt::Key_Left;
    case vbKeyUp: return Qt::Key_Up;
    case vbKeyRight: return Qt::Key_Right;
    case vbKeyDown: return Qt::Key_Down;
    case vbKeyInsert: return Qt::Key_Insert;
    case vbKeyDelete: return Qt::Key_Delete;
    case vbKeyDecimal:
    case vbKeyOemPeriod: return Qt::Key_Period;
    case vbKeySubtract:
    case vbKeyOemMinus: return Qt::Key_Minus;
    case vbKeyOemComma: return Qt::Key_Comma;
    case vbKeyAdd: return Qt::Key_Plus;
    case vbKeyMultiply: return Qt::Key_Asterisk;
    case vbKeyDivide: return Qt::Key_Slash;
    // The event is still sent with key 0, so a code missing from this table reaches the control
    // without a Qt key.
    default: return 0;
  }
}

QString TextOfKey(Integer code, Integer shift) {
  if (shift & (vbCtrlMask | vbAltMask)) {
    // Ctrl with a letter types a control character: Ctrl+C is the third letter and gives character
    // 3. Other keys with Ctrl or Alt produce no text.
    if ((shift & vbCtrlMask) && code >= vbKeyA && code <= vbKeyZ) return QString(QChar(code - vbKeyA + 1));
    return {};
  }
  // Letter codes equal the capital letters, and 32 more is the small one: 65 is "A", 97 is "a".
  // Shift changes letters here and nothing else; a shifted digit still gives the digit.
  if (code >= vbKeyA && code <= vbKeyZ) return QString(QChar((shift & vbShiftMask) ? code : code + 32));
  if (code >= vbKey0 && code <= vbKey9) return QString(QChar(code));
  if (code >= vbKeyNumpad0 && code <= vbKeyNumpad9) return QString(QChar('0' + code - vbKeyNumpad0));
  switch (code) {
    case vbKeyBack: return QStringLiteral("\b");
    case vbKeyReturn: return QStringLiteral("\r");
    case vbKeyEscape: return QStringLiteral("\x1b");
    case vbKeySpace: return QStringLiteral(" ");
    case vbKeyDecimal:
    case vbKeyOemPeriod: return QStringLiteral(".");
    case vbKeySubtract:
    case vbKeyOemMinus: return QStringLiteral("-");
    case vbKeyOemComma: return QStringLiteral(",");
    case vbKeyAdd: return QStringLiteral("+");
    case vbKeyMultiply: return QStringLiteral("*");
    case vbKeyDivide: return QStringLiteral("/");
    default: return {};
  }
}

// The key a typed character comes from; characters without a key of their own have none (0).
void KeyOfChar(QChar ch, int& key, Integer& shift, bool& keypad) {
  const ushort u = ch.unicode();
  // Set first, so that a character matching no branch, such as a Japanese one, leaves key 0 and
  // travels as the text of the event alone.
  key = 0;
  shift = 0;
  keypad = false;
  if (u >= 'a' && u <= 'z') key = Qt::Key_A + (u - 'a');
  else if (u >= 'A' && u <= 'Z') key = Qt::Key_A + (u - 'A'), shift = vbShiftMask;
  else if (u >= '0' && u <= '9') key = Qt::Key_0 + (u - '0');
  else if (u == '.') key = Qt::Key_Period;
  else if (u == '-') key = Qt::Key_Minus;
  else if (u == ',') key = Qt::Key_Comma;
  else if (u == ' ') key = Qt::Key_Space;
  else if (u == '+') key = Qt::Key_Plus;
  else if (u == '/') key = Qt::Key_Slash;
  else if (u == '*') key = Qt::Key_Asterisk;
}

// Finds where a key release belongs, so it has to be called after the press was handled. It climbs
// from the pressed widget to the control that owns it and asks that control's form for the active
// control, which a handler may have changed. Without an owner, a loaded form or an input widget
// there, the pressed widget gets the release.
QWidget* ReleaseTarget(QWidget* pressed) {
  Control* c = nullptr;
  for (QWidget* w = pressed; w && !c; w = w->parentWidget()) c = detail::OwnerOf(w);
  if (!c) return pressed;
  Form& f = c->Parent();
  if (f.Loaded() && f.ActiveControl() && f.ActiveControl()->InputWidget()) return f.ActiveControl()->InputWidget();
  return pressed;
}

}  // namespace

// The old mode is read in the initialiser, before the body switches it on, so the destructor can
// put it back.
ScreenDriver::ScreenDriver() : wasScripted_(UiService::Instance().Scripted()) {
  UiService::Instance().SetScripted(true);
  UiService::Instance().Reset();
}

// Exceptions are swallowed because one leaving a destructor would end the program.
ScreenDriver::~ScreenDriver() {
  try {
    // Newest first, so that screens close before the windows under them.
    auto forms = Form::AllForms();
    // Walks a copy of the list, and checks that a form is still alive because unloading one can
    // take others with it.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
      if (Form::IsAlive(*it)) FormAccess::ForceUnload(**it);
    // Handling events can post new ones, so the loop is run a few times.
    for (int i = 0; i < 3; ++i) vb::DoEvents();
  } catch (...) {
  }
  // Placed after the catch so that it also runs when closing the forms failed.
  UiService::Instance().Reset();
  UiService::Instance().SetScripted(wasScripted_);
}

// Events come first, since handlers they start may be the ones that fail. The error is then thrown
// to the caller of the driver; an error without a number is given ErrIllegalCall.
void ScreenDriver::Settle() {
  vb::DoEvents();
  if (auto e = UiService::Instance().TakeUnhandledError()) throw RuntimeError(e->number ? e->number : ErrIllegalCall, e->text);
}

// If fn itself throws, nothing is settled and the exception goes straight to the caller.
void ScreenDriver::Run(const std::function<void()>& fn) {
  fn();
  Settle();
}

// A control counts as usable when its form is loaded, visible and enabled too. The answer holds
// for the moment of the call; a handler run by the action can change it.
bool ScreenDriver::CanUse(const Control& c) const {
  return c.EffectivelyEnabled() && c.EffectivelyVisible() && c.Parent().Loaded() && c.Parent().Visible() &&
         c.Parent().Enabled();
}

// ---------------------------------------------------------------------------------------------------
// Mouse

static void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers mods, QPointF local) {
  // Widgets expect the position both in their own coordinates and on the screen.
  const QPointF global = w->mapToGlobal(local);
  QMouseEvent e(type, local, global, button, buttons, mods);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the handlers have run when this returns.
  QCoreApplication::sendEvent(w, &e);
}

static QPointF Middle(const Control& c) {
  const QWidget* w = c.Widget();
  return QPointF(w->width() / 2.0, w->height() / 2.0);
}

// x and y are in the scale of the container, not of the control. If x comes to pixel 100 of the
// container and the widget starts at 40, the event's x is 60.
static QPointF Local(const Control& c, Single x, Single y) {
  const Container& k = c.ContainerOf();
  const QWidget* w = c.Widget();
  const QPoint origin = w->pos();
  return QPointF(k.ScaleXToPixels(x) - origin.x(), k.ScaleYToPixels(y) - origin.y());
}

static QWidget* MouseTarget(const Control& c) {
  QWidget* w = c.Widget();
  // A text box takes the mouse in its edit field.
  if (QWidget* in = c.InputWidget(); in && in != w && in->isVisibleTo(w)) return in;
  return w;
}

bool ScreenDriver::Click(Control& c) {
  if (!CanUse(c)) return false;
  Run([&] {
    QWidget* w = MouseTarget(c);
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, p);
    // The press has already run its handlers, and one of them may have closed the form, so the
    // release depends on form and widget still being there.
    if (Form::IsAlive(&c.Parent()) && c.Widget())
      SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, p);
  });
  return true;
}

namespace {

// Press, release, double click and release at one point of the widget.
void SendDoubleClick(QWidget* w, const QPointF& p) {
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, p);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, p);
  // Qt reports the second press of a double click as this event, so the widget sees one plain
  // press, not two.
  SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, p);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, p);
}

}  // namespace

bool ScreenDriver::DblClick(Control& c) {
  if (!CanUse(c)) return false;
  Run([&] {
    QWidget* w = MouseTarget(c);
    SendDoubleClick(w, QPointF(w->width() / 2.0, w->height() / 2.0));
  });
  return true;
}

bool ScreenDriver::DblClick(Control& c, Single x, Single y) {
  if (!CanUse(c)) return false;
  // Local counts from the corner of c.Widget(), so the events go to that widget and not to the
  // edit field MouseTarget might pick.
  Run([&] { SendDoubleClick(c.Widget(), Local(c, x, y)); });
  return true;
}

bool ScreenDriver::RightClick(Control& c) {
  if (!CanUse(c)) return false;
  const QPointF p = Middle(c);
  const Container& k = c.ContainerOf();
  const QPoint o = c.Widget()->pos();
  // The other overload takes container units, so the middle is converted to them and Local turns
  // it back. A widget at pixel 40 and 100 wide gives 40 + 50 = 90 in the container, and 50 again
  // inside the widget.
  return RightClick(c, static_cast<Single>(k.PixelsToScaleX(o.x() + p.x())),
                    static_cast<Single>(k.PixelsToScaleY(o.y() + p.y())));
}

bool ScreenDriver::RightClick(Control& c, Single x, Single y) {
  if (!MouseDown(c, vbRightButton, 0, x, y)) return false;
  // The press may have disabled the control or hidden its form. MouseUp then sends nothing, and
  // the click still counts as made.
  MouseUp(c, vbRightButton, 0, x, y);
  return true;
}

// The value is read as a mask in which right wins over middle. Anything else, 0 included, means
// left, so MouseMove has to test for 0 itself.
static Qt::MouseButton QtButtonOf(Integer button) {
  if (button & vbRightButton) return Qt::RightButton;
  if (button & vbMiddleButton) return Qt::MiddleButton;
  return Qt::LeftButton;
}

bool ScreenDriver::MouseDown(Control& c, Integer button, Integer shift, Single x, Single y) {
  if (!CanUse(c)) return false;
  Run([&] {
    const Qt::MouseButton b = QtButtonOf(button);
    SendMouse(c.Widget(), QEvent::MouseButtonPress, b, b, ModifiersOf(shift), Local(c, x, y));
  });
  return true;
}

bool ScreenDriver::MouseUp(Control& c, Integer button, Integer shift, Single x, Single y) {
  if (!CanUse(c)) return false;
  Run([&] {
    // Qt's button state describes the moment after the event: a press includes its button, a
    // release no longer does.
    SendMouse(c.Widget(), QEvent::MouseButtonRelease, QtButtonOf(button), Qt::NoButton, ModifiersOf(shift),
              Local(c, x, y));
  });
  return true;
}

bool ScreenDriver::MouseMove(Control& c, Integer button, Integer shift, Single x, Single y) {
  if (!CanUse(c)) return false;
  Run([&] {
    // A move has no button of its own; a held one is reported in the state, which makes it a drag.
    const Qt::MouseButtons bs = button ? Qt::MouseButtons(QtButtonOf(button)) : Qt::MouseButtons(Qt::NoButton);
    SendMouse(c.Widget(), QEvent::MouseMove, Qt::NoButton, bs, ModifiersOf(shift), Local(c, x, y));
  });
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Keyboard

bool ScreenDriver::Focus(Control& c) {
  if (!CanUse(c) || !c.CanTakeFocus()) return false;
  Run([&] { FormAccess::RequestFocus(c.Parent(), &c); });
  // Read again after the events have settled, because a handler may have sent the focus elsewhere.
  return c.HasFocus();
}

bool ScreenDriver::SendKey(Control& c, Integer keyCode, Integer shift, const String& text) {
  QWidget* w = c.InputWidget();
  if (!w) return false;
  Run([&] {
    const int key = keyCode ? QtKeyOf(keyCode) : 0;
    Qt::KeyboardModifiers mods = ModifiersOf(shift);
    // Covers the keypad's digits and operators as one run of codes that ends with vbKeyDivide.
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyDivide) mods |= Qt::KeypadModifier;
    QKeyEvent down(QEvent::KeyPress, key, mods, Q(text));
    QCoreApplication::sendEvent(w, &down);
    // The release goes to whatever has the focus now, as on Windows.
    QKeyEvent up(QEvent::KeyRelease, key, mods, Q(text));
    QCoreApplication::sendEvent(ReleaseTarget(w), &up);
  });
  return true;
}

bool ScreenDriver::Type(Control& c, const String& text) {
  if (!CanUse(c)) return false;
  if (!c.HasFocus() && !Focus(c)) return false;
  // Goes to the form and not to c: when a handler moves the focus halfway, the remaining
  // characters follow it, as they would for a user.
  return TypeInto(&c.Parent(), text);
}

bool ScreenDriver::Type(const String& text) { return TypeInto(nullptr, text); }

// Types into the focused control of `form` (of the active form when null), which may change as the
// handlers move the focus.
bool ScreenDriver::TypeInto(Form* form, const String& text) {
  Form* f = form ? form : Form::ActiveForm();
  if (!f || !f->ActiveControl()) return false;
  const QString t = Q(text);
  for (qsizetype i = 0; i < t.size(); ++i) {
    // Checked again for every character, since the handlers of the one before may have closed the
    // form or left it without an active control. False can therefore mean that part of the text
    // was typed.
    if (!Form::IsAlive(f) || !f->Loaded() || !f->ActiveControl()) return false;
    Control& c = *f->ActiveControl();
    QString ch = t.mid(i, 1);
    // A character outside the basic plane takes two UTF-16 units. Both go into one key event, and
    // i++ steps over the second.
    if (t[i].isHighSurrogate() && i + 1 < t.size()) ch = t.mid(i++, 2);
    int key = 0;
    Integer shift = 0;
    bool keypad = false;
    KeyOfChar(ch[0], key, shift, keypad);
    QWidget* w = c.InputWidget();
    // Settles after each character, so the next one meets the focus and text the handlers left
    // behind.
    Run([&] {
      QKeyEvent down(QEvent::KeyPress, key, ModifiersOf(shift), ch);
      QCoreApplication::sendEvent(w, &down);
      QKeyEvent up(QEvent::KeyRelease, key, ModifiersOf(shift), ch);
      QCoreApplication::sendEvent(ReleaseTarget(w), &up);
    });
  }
  return true;
}

bool ScreenDriver::Press(Control& c, Integer keyCode, Integer shift) {
  if (!CanUse(c)) return false;
  // A control that cannot take the focus is still sent the key directly.
  if (!c.HasFocus() && c.CanTakeFocus() && !Focus(c)) return false;
  return SendKey(c, keyCode, shift, S(TextOfKey(keyCode, shift)));
}

// Without a named control, the key goes to the active control of the active form, with no CanUse
// test.
bool ScreenDriver::Press(Integer keyCode, Integer shift) {
  Form* f = Form::ActiveForm();
  if (!f || !f->ActiveControl()) return false;
  return SendKey(*f->ActiveControl(), keyCode, shift, S(TextOfKey(keyCode, shift)));
}

// Selects the old text so that the first typed character replaces it. Controls other than text and
// combo boxes get the text typed with their selection as it is.
bool ScreenDriver::Retype(Control& c, const String& text) {
  if (!CanUse(c)) return false;
  if (!c.HasFocus() && !Focus(c)) return false;
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    t->SetSelStart(0);
    // Counted in UTF-16 units through Q, not in the bytes of the String: one kana is three bytes
    // in UTF-8 but one unit here.
    t->SetSelLength(static_cast<Long>(Q(t->Text()).size()));
  } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
    cb->SetSelStart(0);
    cb->SetSelLength(static_cast<Long>(Q(cb->Text()).size()));
  }
  // With no character to replace the selection, the Delete key has to remove it.
  if (text.empty()) return Press(vbKeyDelete);
  return Type(text);
}

// ---------------------------------------------------------------------------------------------------
// Lists, bars, timers, menus

bool ScreenDriver::Choose(ComboBox& c, int index) {
  if (!CanUse(c)) return false;
  bool ok = false;
  // Run returns nothing, so the answer is carried out in ok. If a handler failed, Run throws and
  // no answer is returned.
  Run([&] { ok = c.UserPick(index); });
  return ok;
}

bool ScreenDriver::Choose(ComboBox& c, const String& item) {
  // Compares the whole text exactly; among equal items the first is chosen.
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.List(i) == item) return Choose(c, i);
  return false;
}

bool ScreenDriver::Choose(ListBox& c, int index) {
  if (!CanUse(c)) return false;
  bool ok = false;
  Run([&] { ok = c.UserPick(index); });
  return ok;
}

bool ScreenDriver::Scroll(ScrollBar& c, Integer value, bool drag) {
  if (!CanUse(c)) return false;
  bool ok = false;
  Run([&] { ok = c.UserScroll(value, drag); });
  return ok;
}

// Fires the timer directly, without waiting for its interval.
void ScreenDriver::Tick(Timer& t) {
  Run([&] { t.Tick(); });
}

bool ScreenDriver::ChooseMenu(Menu& m) {
  if (!m.Parent().Loaded() || !m.Parent().Visible() || !m.Available()) return false;
  // Opening the menus on the way runs their Click first, as on Windows.
  std::vector<Menu*> path;
  // Inserting at the front puts the outermost menu first. For an item two levels down, the path is
  // the top menu, then the submenu; the item itself is not in it.
  for (Menu* p = m.ParentMenu(); p; p = p->ParentMenu()) path.insert(path.begin(), p);
  for (Menu* p : path) {
    // Tested just before its Click and not for the whole path beforehand, because the Click of an
    // outer menu may show or hide the ones inside it.
    if (!p->Visible()) return false;
    Run([&] { p->Parent().Fire(p->Click); });
  }
  bool ok = false;
  Run([&] { ok = m.Choose(); });
  return ok;
}

bool ScreenDriver::PressShortcut(Form& f, const String& keys) {
  const QKeySequence seq(Q(keys));
  for (Menu* m : f.Menus()) {
    // Compared as key sequences, so different spellings such as "ctrl+s" and "Ctrl+S" match.
    if (m->Shortcut().empty() || QKeySequence(Q(m->Shortcut())) != seq) continue;
    // The first menu with the shortcut decides, and later ones are not tried. Unlike ChooseMenu,
    // the Click of the parent menus does not run.
    if (!f.Visible() || !m->Available()) return false;
    bool ok = false;
    Run([&] { ok = m->Choose(); });
    return ok;
  }
  return false;
}

bool ScreenDriver::PressToolbar(Toolbar& t, const String& key) {
  if (!CanUse(t)) return false;
  bool ok = false;
  Run([&] { ok = t.Press(key); });
  return ok;
}

void ScreenDriver::CloseWindow(Form& f) {
  // close() sends a close event that can be refused, so the form may still be open afterwards.
  Run([&] { f.Window()->close(); });
}

// ---------------------------------------------------------------------------------------------------
// The record and pictures

std::vector<ShownMessage> ScreenDriver::Messages() const {
  std::vector<ShownMessage> out;
  // Keeps the order of the record and leaves out other kinds of entry, such as the beeps that
  // BeepCount counts.
  for (const auto& m : Shown())
    if (m.kind == "MsgBox" || m.kind == "Question" || m.kind == "Error") out.push_back(m);
  return out;
}

std::vector<String> ScreenDriver::MessageTexts() const {
  std::vector<String> out;
  for (const auto& m : Messages()) out.push_back(m.text);
  return out;
}

int ScreenDriver::BeepCount() const {
  int n = 0;
  for (const auto& m : Shown())
    if (m.kind == "Beep") ++n;
  return n;
}

// Renders the widget itself, without the window frame, so it also works where nothing is on a
// display.
Picture ScreenDriver::Grab(Form& f) { return Picture(f.Window()->grab().toImage()); }

namespace {
// The window with its frame as the display shows it, once drawn.
QImage ScreenImage(Form& f) {
  QWidget* w = f.Window();
  QScreen* screen = w->screen();
  // Without a real display or a visible window there is nothing to copy from the screen, so the
  // widget is rendered instead and the frame is missing.
  if (!detail::OnRealDisplay() || !w->isVisible() || !screen) return w->grab().toImage();
  detail::WaitForWindow(w, false);
  // Painting and a pass of the event loop come before the copy, so that the display has the form's
  // present state to show.
  w->repaint();
  vb::DoEvents();
  const QRect r = w->frameGeometry();
  // Window 0 stands for the whole screen, from which the rectangle with the frame is cut. Whatever
  // lies over the window is copied too.
  return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}
}  // namespace

Picture ScreenDriver::GrabScreen(Form& f) {
  // What the display holds now, without waiting or painting first.
  QWidget* w = f.Window();
  QScreen* screen = w->screen();
  if (!detail::OnRealDisplay() || !w->isVisible() || !screen) return Picture(w->grab().toImage());
  // Asks for this window by its id, where ScreenImage cuts the frame's rectangle out of the
  // screen.
  return Picture(screen->grabWindow(w->winId()).toImage());
}

bool ScreenDriver::SavePng(Form& f, const String& path) {
  const QImage img = ScreenImage(f);
  // False covers both an empty picture and a file that could not be written.
  return !img.isNull() && img.save(Q(path), "PNG");
}

bool ScreenDriver::SaveScreenshot(Form& f, const String& name) {
  const QByteArray dir = qgetenv("TARVO_SCREENSHOT_DIR");
  // Screenshots are switched on by this variable, so false can simply mean that no folder was set.
  if (dir.isEmpty()) return false;
  // Creates missing parent folders as well, and does no harm when the folder exists.
  QDir().mkpath(QString::fromLocal8Bit(dir));
  return SavePng(f, S(QDir(QString::fromLocal8Bit(dir)).filePath(Q(name) + QStringLiteral(".png"))));
}

}  // namespace vb
