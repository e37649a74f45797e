/*
 * Turns Qt events on a control's widgets into the handlers a screen assigned, and keeps font,
 * colour and geometry values beside the widget that shows them. An event reaches the bridge's
 * eventFilter, which lets through what is not meant for this control and hands the rest to the
 * key, mouse or input-method methods; those run the handlers through Fire. Each handler sits in an
 * EventScope that raises a depth counter shared by all forms, and focus changes left pending are
 * flushed when the outermost scope ends. Stored properties stay in Windows terms, and the Apply
 * methods derive the Qt font, palette or pixel rectangle from them.
 */
#include "platform/forms/control.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/control_bridge.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_support.h"
#include "platform/runtime/vb.h"

namespace vb {

// ---------------------------------------------------------------------------------------------------
// Fonts and colours

String MapFontName(const String& name) {
  // Names are compared exactly, so the Japanese and the Latin spelling of one font each need their
  // own row.
  static const struct {
    const char* windows;
    const char* here;
  } table[] = {
      {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},       {"MS Mincho", "IPAMincho"},
      {"MS PGothic", "IPAPGothic"},     {"MS PMincho", "IPAPMincho"},
      {"MS UI Gothic", "IPAPGothic"},   {"ＭＳ ＵＩ ゴシック", "IPAPGothic"},
      {"MS Sans Serif", "IPAPGothic"},  {"System", "IPAPGothic"},
  };
  for (const auto& e : table)
    if (name == e.windows) return e.here;
  return name;
}

QFont MakeFont(const String& windowsName, double points, bool bold, bool italic, bool underline,
               bool strike) {
  QFont f(Q(MapFontName(windowsName)));
  // Written as a negated test so that NaN, which fails every comparison, also falls back to 9
  // points, like zero, negative and oversized values.
  if (!(points > 0) || points > 1000) points = 9;
  // Pixels at a fixed 96 dpi, whatever the monitor reports: 9 points give 9 * 96 / 72 = 12 pixels.
  // The lower bound matters because Qt rejects a pixel size of 0, which 0.3 points would round to.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStrikeOut(strike);
  return f;
}

QColor ToQColor(Long color) {
  if (IsSystemColor(color)) {
    // The palette is read at the time of the call, so the result is a snapshot; a widget already
    // coloured with it changes only when its colours are applied again.
    const QPalette pal = QApplication::palette();
    switch (color & 0xFF) {
      case 0x00: return pal.color(QPalette::Button);           // scroll bars
      case 0x01: return pal.color(QPalette::Dark);             // desktop
      case 0x02: return pal.color(QPalette::Highlight);        // active title
      case 0x04: return pal.color(QPalette::Window);           // menu
      case 0x05: return pal.color(QPalette::Base);             // window background
      case 0x06: return pal.color(QPalette::Shadow);           // window frame
      case 0x07: return pal.color(QPalette::WindowText);       // menu text
      case 0x08: return pal.color(QPalette::Text);             // window text
      case 0x09: return pal.color(QPalette::HighlightedText);  // title text
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x0F: return pal.color(QPalette::Button);           // button face
      case 0x10: return pal.color(QPalette::Dark);             // button shadow
      case 0x11: return pal.color(QPalette::PlaceholderText);  // grey text
      case 0x12: return pal.color(QPalette::ButtonText);
      case 0x14: return pal.color(QPalette::Light);
      case 0x17: return pal.color(QPalette::ToolTipText);
      case 0x18: return pal.color(QPalette::ToolTipBase);
      default: return pal.color(QPalette::Window);
    }
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// Not an inverse of ToQColor for system colours: the result is a plain RGB value, so the link to
// the desktop palette is gone, and so is any transparency.
Long FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// ---------------------------------------------------------------------------------------------------
// Event scopes: handler depth, deferred focus, forms kept alive

namespace {
// Number of event scopes now open, over all forms together; 0 means that control is back in the
// event loop or in code outside handlers.
int g_depth = 0;
// Set during FlushPendingFocus, so that scopes closing inside the focus handlers it runs do not
// start a second flush.
bool g_flushing = false;

// KeyAscii of a typed character: ASCII as it is, others as their code in the Japanese code page
// (double-byte codes negative), as the handlers of the system compare them.
Integer KeyAsciiOf(const QString& ch) {
  if (ch.isEmpty()) return 0;
  if (ch.size() == 1 && ch[0].unicode() < 0x80) return static_cast<Integer>(ch[0].unicode());
  return static_cast<Integer>(Asc(S(ch)));
}
// Callers deal with 0 before coming here, since 0 means that a handler swallowed the character.
QString TextOfKeyAscii(Integer a) {
  if (a > 0 && a < 0x80) return QString(QChar(a));
  return Q(Chr(a));
}
}  // namespace

namespace detail {

// Hands back the old depth for the caller to restore. With 0 put in its place, the next scope
// counts as an outermost one and can flush the focus when it ends.
int SwapHandlerDepth(int depth) {
  int old = g_depth;
  g_depth = depth;
  return old;
}

bool InsideHandler() { return g_depth > 0; }

void FlushPendingFocus() {
  if (g_flushing) return;
  struct Flushing {
    Flushing() { g_flushing = true; }
    ~Flushing() { g_flushing = false; }
  } flushing;
  // A LostFocus that sets the focus back can ping-pong; the bound keeps that finite.
  for (int round = 0; round < 32; ++round) {
    // Focus handlers may request further focus moves, on this form or another, so rounds go on
    // until one finds nothing pending.
    bool any = false;
    for (Form* f : Form::AllForms()) {
      // A handler run for an earlier form may have destroyed this one, so IsAlive has to be asked
      // before f is dereferenced.
      if (Form::IsAlive(f) && FormAccess::HasPendingFocus(*f)) {
        any = true;
        FormAccess::FlushFocus(*f);
      }
    }
    if (!any) break;
  }
}

// The number of exceptions in flight at entry lets the destructor tell an error leaving this scope
// from one that was already unwinding when the scope opened. A scope opened during such an
// unwinding starts and ends with the same count and may still flush.
EventScope::EventScope(Form* form) : form_(form), uncaught_(std::uncaught_exceptions()) {
  ++g_depth;
  if (form_) ++FormAccess::Busy(*form_);
}

EventScope::~EventScope() {
  // Lowered before the flush, so that the focus handlers start from depth 0 like handlers called
  // by the event loop.
  --g_depth;
  // While an error unwinds, the pending focus events wait for the next handler to finish; a handler
  // run from here must not throw out of a destructor.
  if (g_depth == 0 && !g_flushing && std::uncaught_exceptions() == uncaught_) {
    try {
      FlushPendingFocus();
    } catch (const RuntimeError& e) {
      UiService::Instance().ReportUnhandledError(e.Number(), e.Description().empty() ? e.what() : e.Description());
    } catch (const std::exception& e) {
      UiService::Instance().ReportUnhandledError(ErrIllegalCall, e.what());
    }
  }
  // Comes after the flush, so that the form still counts as busy while its focus handlers run.
  // Nested scopes take the count from 2 to 1 to 0, and IdleAgain runs only on reaching 0.
  if (form_ && --FormAccess::Busy(*form_) == 0) FormAccess::IdleAgain(*form_);
}

// RuntimeError is caught first to report its own number; other standard exceptions share
// ErrIllegalCall. The caller carries on as if fn had returned, so results that fn assigns need a
// sensible value beforehand.
void GuardFromEventLoop(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const RuntimeError& e) {
    UiService::Instance().ReportUnhandledError(e.Number(), e.Description().empty() ? e.what() : e.Description());
  } catch (const std::exception& e) {
    UiService::Instance().ReportUnhandledError(ErrIllegalCall, e.what());
  }
}

// ---------------------------------------------------------------------------------------------------
// The bridge between a control's widgets and its handlers

Control* OwnerOf(const QWidget* w) {
  // The constructor stores the control's address as an integer property on its outer widget. A
  // widget without that property gives null, which is why OverOtherControl climbs through the
  // parents.
  const QVariant v = w ? w->property("vbControl") : QVariant();
  return v.isValid() ? reinterpret_cast<Control*>(v.value<quintptr>()) : nullptr;
}

bool OverOtherControl(QWidget* w, QPoint pos, const Control* self) {
  // Starts at the deepest child under pos, in w's coordinates, and climbs to w. For a press on a
  // text box inside a frame, the frame's filter finds the text box as owner here and leaves the
  // press alone.
  for (QWidget* c = w->childAt(pos); c && c != w; c = c->parentWidget()) {
    Control* o = OwnerOf(c);
    if (o && o != self) return true;
  }
  return false;
}

ControlBridge::ControlBridge(Control* owner) : owner_(owner) {}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event) {
  // The control's destructor clears owner_ before it deletes the widget, and events sent during
  // that deletion must find no control to call.
  if (!owner_ || FormAccess::Dying(owner_->Parent())) return false;
  // Stays false when a handler throws, because the guard leaves the lambda before the assignment;
  // the widget then gets the event as usual.
  bool swallow = false;
  auto* w = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // The replacement built in DispatchKey has already been through the handlers and must go
      // straight to the widget, or the filters would run on it again.
      if (owner_->sendingReplacementKey_) return false;
      if (w && !w->isEnabled()) return false;
      // A key the input widget left unhandled travels on to its parents: it counts once.
      if (watched != owner_->InputWidget()) return false;
      // Remembered so that DispatchKey can send a changed character to the object that received
      // the original key.
      currentTarget = watched;
      GuardFromEventLoop([&] { swallow = owner_->OnKeyEvent(event); });
      return swallow;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (w && !w->isEnabled()) return false;
      // A press on a child control that the child left unhandled is not this control's.
      if (w && OverOtherControl(w, static_cast<QMouseEvent*>(event)->position().toPoint(), owner_)) return false;
      GuardFromEventLoop([&] { swallow = owner_->OnMouseEvent(event); });
      return swallow;
    case QEvent::FocusIn: {
      // The user moved the focus here (mouse, Tab handled by Qt inside a compound widget, shortcut).
      // Window activation and popups are not focus moves.
      auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
          reason == Qt::MenuBarFocusReason)
        return false;
      Control* c = owner_;
      // Qt passes the focus on by itself when the focused widget is hidden or disabled (Tab keys
      // never reach Qt here); a SetFocus made in the same handler wins over that.
      if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
          FormAccess::HasPendingFocus(c->Parent()))
        return false;
      // A control that is already the form's active one makes no new request, so focus returning
      // to it within Qt does not run its focus events again.
      if (c->CanTakeFocus() && c->Parent().ActiveControl() != c && c->Parent().Visible())
        GuardFromEventLoop([&] { FormAccess::RequestFocus(c->Parent(), c); });
      return false;
    }
    case QEvent::FocusOut:
      return false;
    case QEvent::InputMethod: {
      // Text committed by an input method (Japanese) passes KeyPress character by character, as the
      // double-byte characters do on Windows, so that the screens' key filters apply to it too.
      if (owner_->sendingReplacementKey_ || watched != owner_->InputWidget() || !owner_->FiltersInputMethod())
        return false;
      auto* im = static_cast<QInputMethodEvent*>(event);
      // While text is still being composed the event carries only preedit text; there is nothing
      // for KeyPress until characters are committed.
      if (im->commitString().isEmpty()) return false;
      GuardFromEventLoop([&] { swallow = owner_->FilterCommittedText(im); });
      return swallow;
    }
    default:
      break;
  }
  (void)watched;
  GuardFromEventLoop([&] { swallow = owner_->OnOtherEvent(event); });
  return swallow;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------
// Container

void Container::RescaleChildren() {
  // The stored positions and sizes stay as they are; only the pixel rectangles are worked out
  // again from the new scale.
  for (Control* c : children_) c->ApplyGeometry();
}

// ---------------------------------------------------------------------------------------------------
// Control

Control::Control(Container& container, QWidget* widget, const String& name)
    : form_(&container.OwnerForm()),
      container_(&container),
      widget_(widget),
      bridge_(std::make_unique<detail::ControlBridge>(this)),
      name_(name) {
  widget_->setParent(container.ClientWidget());
  widget_->setProperty("vbControl", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
  bridge_->widget = widget_;
  widget_->installEventFilter(bridge_.get());
  container_->children_.push_back(this);
  // Taken before AddControl, so the number is the count of controls created earlier: 0 for the
  // first, 1 for the second.
  tabIndex_ = static_cast<Integer>(form_->Controls().size());
  form_->AddControl(this);
  // Inside this constructor the virtual calls reach the base versions only. A derived control that
  // overrides them has to apply its own part in its own constructor.
  ApplyFont();
  ApplyGeometry();
  // Changing the parent hides a widget in Qt, so it has to be shown explicitly, here once its font
  // and place are set.
  widget_->setVisible(true);
}

Control::~Control() {
  // Controls go with their form, except array elements unloaded at run time: from the first one
  // destroyed the form runs no handler.
  if (!removedAlone_) FormAccess::MarkDying(*form_);
  auto& kids = container_->children_;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  form_->RemoveControl(this);
  // Has to precede the deletion below, which can itself cause events; the filter ignores them once
  // it has no owner.
  bridge_->owner_ = nullptr;
  // Tests the bridge's pointer rather than widget_, since Qt deletes child widgets with their
  // parent and the widget may already be gone.
  if (bridge_->widget) {
    // A focused widget being deleted hands the focus to nobody; no handler may run now.
    delete bridge_->widget.data();
  }
  widget_ = nullptr;
}

QWidget* Control::Widget() const { return widget_; }

bool Control::FormDying() const { return FormAccess::Dying(*form_); }

void Control::Watch(QWidget* child) {
  // The child shares the control's bridge, so its events arrive at the same hooks; keys are then
  // counted only for the widget that InputWidget names.
  if (child) child->installEventFilter(bridge_.get());
}

void Control::SetEnabled(bool enabled) {
  // The control's own flag is kept apart because Qt's isEnabled also turns false when a parent is
  // disabled.
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

bool Control::EffectivelyEnabled() const { return enabled_ && container_->ContainerEnabled() && form_->Enabled(); }
bool Control::EffectivelyVisible() const { return visible_ && container_->ContainerVisible(); }

void Control::Move(Single left, Single top, Single width, Single height) {
  // All four values are checked before any is stored, so a refused move leaves the old geometry
  // whole. Zero sizes are allowed.
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height) ||
      width < 0 || height < 0)
    Raise(380, "Invalid property value");
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

void Control::ApplyGeometry() {
  const double x0 = container_->ScaleXToPixels(left_);
  const double y0 = container_->ScaleYToPixels(top_);
  const double w = container_->ScaleWidthToPixels(width_);
  const double h = container_->ScaleHeightToPixels(height_);
  auto px = [](double v) {
    // lround has no defined result for NaN, infinity or values beyond its range, so those are
    // caught or clamped before rounding.
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, -100000.0, 100000.0);
    return static_cast<int>(std::lround(v));
  };
  const int x = px(x0), y = px(y0);
  // Round the far edges too, so that controls placed edge to edge stay edge to edge.
  const int r = px(x0 + w), b = px(y0 + h);
  // With twips, a control at 100 that is 100 wide runs from 6.67 to 13.33, thus from pixel 7 to
  // 13, and a neighbour at 200 starts at 13. Rounding the width by itself would give 7 and overlap
  // the neighbour by one pixel.
  widget_->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
  // A docked control's place depends on the form and on the other docked controls, so the form
  // lays them out again.
  if (align_ != vbAlignNone) FormAccess::LayoutDocked(*form_);
}

void Control::ZOrder(Integer position) {
  if (position == 0)
    widget_->raise();
  else
    widget_->lower();
}

void Control::SetToolTipText(const String& text) {
  toolTip_ = text;
  widget_->setToolTip(Q(text));
}

static Qt::CursorShape CursorOf(Integer pointer) {
  switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

void Control::SetMousePointer(Integer pointer) {
  mousePointer_ = pointer;
  // vbDefault removes the widget's own cursor, so its parent's shows through, whereas vbArrow sets
  // an arrow that hides the parent's choice.
  if (pointer == vbDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(CursorOf(pointer));
}

void Control::SetFocus() {
  if (!CanTakeFocus() || !EffectivelyEnabled() || !EffectivelyVisible()) return;
  FormAccess::RequestFocus(*form_, this);
}

bool Control::HasFocus() const { return form_->ActiveControl() == this; }

void Control::SetFontName(const String& name) { fontName_ = name; ApplyFont(); }
void Control::SetFontSize(Single points) {
  // NaN is refused too, since the test asks for a size above 0 instead of rejecting those at or
  // below it.
  if (!(points > 0) || points > 2048) Raise(380, "Invalid property value");
  fontSize_ = points;
  ApplyFont();
}
void Control::SetFontBold(bool on) { fontBold_ = on; ApplyFont(); }
void Control::SetFontItalic(bool on) { fontItalic_ = on; ApplyFont(); }
void Control::SetFontUnderline(bool on) { fontUnderline_ = on; ApplyFont(); }
void Control::SetFontStrikethru(bool on) { fontStrike_ = on; ApplyFont(); }

void Control::ApplyFont() {
  widget_->setFont(MakeFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_, fontStrike_));
}

void Control::SetForeColor(Long color) { foreColor_ = color; ApplyColors(); }
void Control::SetBackColor(Long color) { backColor_ = color; ApplyColors(); }

void Control::ApplyColors() {
  // Starting from the widget's present palette keeps the roles that are not set below.
  QPalette pal = widget_->palette();
  const QColor fore = ToQColor(foreColor_);
  const QColor back = ToQColor(backColor_);
  // The text colour is the enabled look only: a disabled control keeps the grey text of the system.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::WindowText, fore);
    pal.setColor(group, QPalette::Text, fore);
    pal.setColor(group, QPalette::ButtonText, fore);
  }
  // Without a group argument these apply to the disabled state as well, so a disabled control
  // keeps its background while its text turns grey.
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Base, back);
  pal.setColor(QPalette::Button, back);
  widget_->setPalette(pal);
  // A plain child widget does not fill its background by itself; without this the parent would
  // show through and BackColor could have no effect.
  widget_->setAutoFillBackground(true);
}

// repaint draws at once instead of waiting for the event loop, so a long-running handler can show
// its progress.
void Control::Refresh() { widget_->repaint(); }

void Control::SetAlign(Integer align) {
  if (align < vbAlignNone || align > vbAlignRight) Raise(380, "Invalid property value");
  align_ = align;
  // Also needed when docking is switched off, because the remaining docked controls may have to
  // take up the freed edge.
  FormAccess::LayoutDocked(*form_);
}

// Uses the size conversion because the position counts from the control's own corner, so the
// container's origin must not enter. In twips, 10 pixels become 150.
Single Control::ToScaleX(double px) const { return static_cast<Single>(container_->PixelsToScaleWidth(px)); }
Single Control::ToScaleY(double py) const { return static_cast<Single>(container_->PixelsToScaleHeight(py)); }

Integer Control::KeyCodeOf(QEvent* event) {
  auto* k = static_cast<QKeyEvent*>(event);
  const int key = k->key();
  const bool keypad = k->modifiers() & Qt::KeypadModifier;
  // Qt's values for plain letters and digits equal the Windows key codes and pass unchanged.
  // Keypad digits and function keys are shifted: keypad 5 gives 96 + 5 = 101, F3 gives 112 + 2 =
  // 114.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Integer>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<Integer>(keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<Integer>(vbKeyF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyOemMinus;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : vbKeyOemPeriod;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
    case Qt::Key_Comma: return vbKeyOemComma;
    // A key without a code skips KeyDown but still reaches KeyPress when it types something, as an
    // opening parenthesis does.
    default: return 0;
  }
}

Integer Control::ShiftOf(QEvent* event) {
  const auto m = static_cast<QInputEvent*>(event)->modifiers();
  Integer s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

Integer Control::ButtonOf(QEvent* event) {
  auto* m = static_cast<QMouseEvent*>(event);
  // For a move, button() is empty and only the held buttons count. For a release, buttons() no
  // longer contains the button let go, so it is added from button().
  const auto b = event->type() == QEvent::MouseMove ? m->buttons() : m->button() | m->buttons();
  Integer r = 0;
  if (b & Qt::LeftButton) r |= vbLeftButton;
  if (b & Qt::RightButton) r |= vbRightButton;
  if (b & Qt::MiddleButton) r |= vbMiddleButton;
  return r;
}

bool Control::WantsKey(Integer, Integer) const { return false; }

bool Control::OnKeyEvent(QEvent* event) { return DispatchKey(event); }

bool Control::DispatchKey(QEvent* event) {
  auto* k = static_cast<QKeyEvent*>(event);
  Form& f = *form_;
  Integer code = KeyCodeOf(event);
  const Integer shift = ShiftOf(event);
  if (event->type() == QEvent::KeyRelease) {
    // Holding a key down makes Qt send repeated releases; only the real one runs KeyUp.
    if (k->isAutoRepeat()) return false;
    if (f.KeyPreview()) f.Fire([&] { f.Form_KeyUp(code, shift); });
    if (code != 0) Fire(KeyUp, code, shift);
    // Handlers get code by reference and may clear it to swallow the release. Asking KeyCodeOf
    // again tells that case from a key that had no code in the first place.
    return code == 0 && KeyCodeOf(event) != 0;
  }
  // Tab walks the tab order of the form unless the control keeps it.
  if (code == vbKeyTab && (shift & (vbCtrlMask | vbAltMask)) == 0 && !WantsKey(code, shift)) {
    // Returns before KeyDown and KeyPress, so neither the form nor the control sees a Tab press
    // unless WantsKey claims it.
    FormAccess::FocusNext(f, (shift & vbShiftMask) != 0);
    return true;
  }
  // Enter and Esc go to the default and cancel buttons.
  if ((code == vbKeyReturn || code == vbKeyEscape) && shift == 0 && !WantsKey(code, shift)) {
    Control* b = FormAccess::KeyButton(f, code == vbKeyReturn);
    // When the focused control is itself that button, or the button is hidden or disabled, the key
    // goes on through the normal sequence below.
    if (b && b != this && b->EffectivelyEnabled() && b->EffectivelyVisible()) {
      b->PressFromKeyboard();
      return true;
    }
  }
  // KeyDown and KeyPress are one unit: a focus move made in either runs after both.
  detail::EventScope keyUnit(form_);
  if (code != 0) {
    // The form sees the key first and shares the variable with the control: a changed code is what
    // the control receives, and 0 ends the key here.
    if (f.KeyPreview()) f.Fire([&] { f.Form_KeyDown(code, shift); });
    if (code == 0) return true;
    Fire(KeyDown, code, shift);
    // The handler may have unloaded the form. The scope opened above keeps the form object alive,
    // so it can still be asked.
    if (code == 0 || !f.Loaded()) return true;
  }
  const QString text = k->text();
  // Arrows and function keys carry no text, and Delete may carry the control character 0x7F; none
  // of these are typed characters, so the widget handles them without KeyPress.
  if (text.isEmpty() || (text.size() == 1 && text[0].unicode() == 0x7F)) return false;
  // A character outside the basic plane takes two QChars, and both are needed to find its code.
  const Integer original = KeyAsciiOf(text.left(text[0].isHighSurrogate() ? 2 : 1));
  Integer ascii = original;
  if (f.KeyPreview()) f.Fire([&] { f.Form_KeyPress(ascii); });
  if (ascii == 0) return true;
  Fire(KeyPress, ascii);
  if (ascii == 0 || !f.Loaded()) return true;
  if (ascii != original) {
    // The handler changed the character: type the new one instead.
    QKeyEvent replacement(QEvent::KeyPress, ascii == 8 ? Qt::Key_Backspace : (ascii == 13 ? Qt::Key_Return : 0),
                          k->modifiers(), TextOfKeyAscii(ascii));
    // If a handler turns 97 into 65, the widget receives a new key event with the text "A" and the
    // original is swallowed. Codes 8 and 13 also get a real key value, since editing widgets act
    // on those by key, not by text. The flag stops the filter from running the handlers on the
    // replacement.
    sendingReplacementKey_ = true;
    QCoreApplication::sendEvent(k->type() == QEvent::KeyPress ? bridge_->currentTarget : widget_, &replacement);
    sendingReplacementKey_ = false;
    return true;
  }
  return false;
}

bool Control::FilterCommittedText(QInputMethodEvent* im) {
  Form& f = *form_;
  // One scope around the whole text makes focus moves requested by a handler wait until the last
  // character has been filtered.
  detail::EventScope unit(form_);
  const QString commit = im->commitString();
  QString kept;
  for (qsizetype i = 0; i < commit.size(); ++i) {
    const QString ch = commit.mid(i, commit[i].isHighSurrogate() && i + 1 < commit.size() ? 2 : 1);
    // Skips the second half of a surrogate pair: a pair at index 3 moves i to 4 here, and the loop
    // continues at 5.
    i += ch.size() - 1;
    const Integer original = KeyAsciiOf(ch);
    Integer ascii = original;
    if (f.KeyPreview()) f.Fire([&] { f.Form_KeyPress(ascii); });
    if (ascii != 0) Fire(KeyPress, ascii);
    // Returning true drops the text, as the form that was to receive it is gone.
    if (!f.Loaded()) return true;
    // An unchanged character is copied from the committed text instead of being rebuilt from its
    // code, so one that the code page cannot express is kept.
    if (ascii == original)
      kept += ch;
    else if (ascii != 0)
      kept += TextOfKeyAscii(ascii);
  }
  // Nothing was altered, so the widget can process the original event itself.
  if (kept == commit) return false;
  QInputMethodEvent replacement(im->preeditString(), im->attributes());
  // Sent even when every character was refused, so that the widget still learns that the
  // composition ended. The replacement range is carried over because a commit may overwrite text
  // already in the field.
  replacement.setCommitString(kept, im->replacementStart(), im->replacementLength());
  sendingReplacementKey_ = true;
  QCoreApplication::sendEvent(InputWidget(), &replacement);
  sendingReplacementKey_ = false;
  return true;
}

bool Control::OnMouseEvent(QEvent* event) {
  auto* m = static_cast<QMouseEvent*>(event);
  const Integer button = ButtonOf(event);
  const Integer shift = ShiftOf(event);
  // The event may come from an inner widget with coordinates of its own; going through the global
  // position gives a point relative to the control's outer widget.
  const QPointF p = widget_->mapFromGlobal(m->globalPosition());
  const Single x = ToScaleX(p.x()), y = ToScaleY(p.y());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (CanTakeFocus() && EffectivelyEnabled()) FormAccess::RequestFocus(*form_, this);
      pressedInside_ = true;
      Fire(MouseDown, button, shift, x, y);
      break;
    case QEvent::MouseButtonRelease:
      if (!MouseUpAfterClick()) Fire(MouseUp, static_cast<Integer>(ButtonOf(event)), shift, x, y);
      // Click needs a press that began on this control and a left-button release still inside it,
      // so dragging off before letting go cancels it.
      if (pressedInside_ && ClicksOnRelease() && widget_->rect().contains(p.toPoint()) &&
          m->button() == Qt::LeftButton)
        Fire(Click);
      pressedInside_ = false;
      break;
    case QEvent::MouseButtonDblClick:
      // Qt sends press, release, double click, release. pressedInside_ is not set here, so the
      // second release runs MouseUp but no second Click.
      Fire(DblClick);
      break;
    case QEvent::MouseMove:
      Fire(MouseMove, button, shift, x, y);
      break;
    default:
      break;
  }
  // The mouse handlers cannot swallow the event; the widget goes on to process it.
  return false;
}

bool Control::OnOtherEvent(QEvent*) { return false; }

void Control::FireMouseUp(QEvent* event) {
  auto* m = static_cast<QMouseEvent*>(event);
  const QPointF p = widget_->mapFromGlobal(m->globalPosition());
  // Derived controls whose MouseUpAfterClick holds back the MouseUp in OnMouseEvent can run it
  // from here after their Click, with the same coordinates and masks.
  Fire(MouseUp, ButtonOf(event), ShiftOf(event), ToScaleX(p.x()), ToScaleY(p.y()));
}

}  // namespace vb
