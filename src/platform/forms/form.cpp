#include "platform/forms/form.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/buttons.h"
#include "platform/forms/caption_bar.h"
#include "platform/forms/control_bridge.h"
#include "platform/forms/layer_style.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/ui_sync.h"
#include "platform/runtime/vb.h"

namespace vb {

namespace {
// The frame a Windows form adds around its client area: border and caption, in pixels.
constexpr int kFrameX = 8;
constexpr int kFrameY = 30;

std::vector<Form*>& Registry() {
  static std::vector<Form*> forms;
  return forms;
}
Form* g_active = nullptr;
bool g_ending = false;

// The screen each modal screen was shown over, while it is shown.
std::map<const Form*, Form*>& ModalOwners() {
  static std::map<const Form*, Form*> owners;
  return owners;
}
// Screens a modal screen closed over, in the order the screens closed, waiting for their
// activation. It runs once the closing handler has returned to the event loop, or before the next
// modal screen is shown, whichever comes first: so the screen below sees each screen of a chain
// close, together with what the closing handler left for it.
std::vector<Form*>& PendingActivations() {
  static std::vector<Form*> pending;
  return pending;
}

// The screen a modal screen comes up over: the uppermost screen on view whose handler shows it,
// which is the screen the user acts in (a modeless window that code showed meanwhile is not); the
// active screen when no handler of a screen on view runs.
Form* ModalOwnerFor(const Form* shown, Form* active) {
  std::vector<Form*> acting;
  for (Form* f : Registry())
    if (f != shown && FormAccess::Busy(*f) > 0 && !FormAccess::Dying(*f) && f->Loaded() && f->Visible())
      acting.push_back(f);
  // A screen that another acting screen was shown over, directly or further down, lies below it.
  auto below = [](const Form* lower, const Form* upper) {
    for (int guard = 0; upper && guard < 100; ++guard) {
      const auto it = ModalOwners().find(upper);
      if (it == ModalOwners().end()) return false;
      upper = it->second;
      if (upper == lower) return true;
    }
    return false;
  };
  Form* uppermost = nullptr;
  for (Form* f : acting) {
    bool covered = false;
    for (const Form* g : acting) covered = covered || (g != f && below(f, g));
    if (!covered && (!uppermost || f == active)) uppermost = f;
  }
  if (uppermost) return uppermost;
  return active != shown ? active : nullptr;
}

template <class Activate>
void DeliverPendingActivations(Activate&& activate) {
  auto& pending = PendingActivations();
  while (!pending.empty()) {
    Form* owner = pending.front();
    pending.erase(pending.begin());
    if (!Form::IsAlive(owner) || !owner->Loaded() || !owner->Visible()) continue;
    g_active = owner;
    activate(owner);
  }
}

Integer ShiftOfMods(Qt::KeyboardModifiers m) {
  Integer s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}
}  // namespace

namespace detail {

bool OnRealDisplay() {
  const QString p = QGuiApplication::platformName();
  return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

void WaitForWindow(QWidget* w, bool active) {
  if (!OnRealDisplay() || !w->isVisible() || !w->windowHandle()) return;
  QWindow* h = w->windowHandle();
  const auto ready = [&] {
    return !w->isVisible() || (h->isExposed() && (!active || QGuiApplication::focusWindow() == h));
  };
  if (ready()) return;
  if (active) w->activateWindow();
  QElapsedTimer elapsed;
  elapsed.start();
  QEventLoop loop;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (ready() || elapsed.elapsed() > 3000) loop.quit();
  });
  tick.start(5);
  HoldingInput hold;
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The top-level window of a form: its close box, resizing and the form-level mouse and keys.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form* form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    // An unloading form and a program that ends let the window go: refusing would cancel the
    // application's quit when it comes from inside an unload handler.
    if (form_->dying_ || !form_->loaded_ || form_->unloading_ || g_ending) {
      e->accept();
      return;
    }
    if (!form_->controlBox_) return;  // no close box, no closing from the window manager
    GuardFromEventLoop([&] { form_->Unload(vbFormControlMenu); });
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    form_->LayoutClient();
    if (form_->everShown_ && !form_->dying_) GuardFromEventLoop([&] { form_->FireResizeIfChanged(); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Keys a control left unhandled travel up to here; only a form without a focused control has them.
    if (form_->dying_ || form_->activeControl_) return;
    GuardFromEventLoop([&] {
      Integer code = 0;
      Integer shift = ShiftOfMods(e->modifiers());
      if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) code = static_cast<Integer>(e->key());
      if (code) form_->Fire([&] { form_->Form_KeyDown(code, shift); });
      if (!e->text().isEmpty()) {
        const QString t = e->text();
        Integer ascii = t[0].unicode() < 0x80 ? static_cast<Integer>(t[0].unicode())
                                              : static_cast<Integer>(Asc(S(t.left(t[0].isHighSurrogate() ? 2 : 1))));
        form_->Fire([&] { form_->Form_KeyPress(ascii); });
      }
    });
  }
  void mousePressEvent(QMouseEvent* e) override { Mouse(e, 0); }
  void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e, 1); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!form_->dying_ && !detail::OverOtherControl(this, e->position().toPoint(), nullptr)) GuardFromEventLoop([&] { form_->Fire([&] { form_->Form_DblClick(); }); });
  }

 private:
  void Mouse(QMouseEvent* e, int kind) {
    if (form_->dying_) return;
    // Presses on controls that they left unhandled are not the form's.
    if (detail::OverOtherControl(this, e->position().toPoint(), nullptr)) return;
    const QPointF p = form_->client_->mapFromGlobal(e->globalPosition());
    Integer b = 0;
    const auto bs = e->button() | e->buttons();
    if (bs & Qt::LeftButton) b |= vbLeftButton;
    if (bs & Qt::RightButton) b |= vbRightButton;
    if (bs & Qt::MiddleButton) b |= vbMiddleButton;
    const Integer s = ShiftOfMods(e->modifiers());
    const Single x = static_cast<Single>(form_->PixelsToScaleX(p.x()));
    const Single y = static_cast<Single>(form_->PixelsToScaleY(p.y()));
    GuardFromEventLoop([&] {
      if (kind == 0) {
        form_->Fire([&] { form_->Form_MouseDown(b, s, x, y); });
      } else {
        form_->Fire([&] { form_->Form_MouseUp(b, s, x, y); });
        if (e->button() == Qt::LeftButton) form_->Fire([&] { form_->Form_Click(); });
      }
    });
  }
  Form* form_;
};

void DestroyOwnedForm(Form* form) {
  if (!form || !Form::IsAlive(form)) return;
  // At program exit the application may be gone already; its widgets cannot be deleted then.
  if (!QCoreApplication::instance()) return;
  form->slot_ = nullptr;
  form->dying_ = true;
  delete form;
}

}  // namespace detail

Form::Form(const String& name) : name_(name), window_(std::make_unique<detail::FormWindow>(this)) {
  detail::InstallLayerStyle();
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new QWidget(window_.get());
  client_->setAutoFillBackground(true);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(backColor_));
  client_->setPalette(pal);
  window_->setFont(MakeFont(fontName_, fontSize_));
  Registry().push_back(this);
  SetClientSize(4800, 3600);
}

Form::~Form() {
  dying_ = true;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  if (g_active == this) g_active = nullptr;
  ModalOwners().erase(this);
  auto& pending = PendingActivations();
  pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
  if (slot_) *slot_ = nullptr;
  if (modalLoop_) modalLoop_->quit();
  window_.reset();
}

void End() {
  UiService& ui = UiService::Instance();
  if (!ui.Scripted()) g_ending = true;
  for (Form* f : Form::AllForms())
    if (f->Window()) f->Window()->hide();
  if (ui.Scripted()) {
    ShownMessage m;
    m.kind = "End";
    ui.Record(m);
    return;
  }
  // exit() ends every running loop, the modal ones too, without asking the windows; the queued call
  // ends a loop that is entered only after this handler returns.
  QCoreApplication::exit(0);
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

bool Ending() { return g_ending; }

Form* Form::ActiveForm() { return IsAlive(g_active) ? g_active : nullptr; }
std::vector<Form*> Form::AllForms() { return Registry(); }
bool Form::IsAlive(const Form* form) {
  if (!form) return false;
  const auto& r = Registry();
  return std::find(r.begin(), r.end(), form) != r.end();
}

QWidget* Form::Window() const { return window_.get(); }
QWidget* Form::ClientWidget() const { return client_; }

QMenuBar* Form::MenuBar() {
  if (!menuBar_) {
    const QSize client = client_->size();
    menuBar_ = new QMenuBar(window_.get());
    menuBar_->setFont(MakeFont(fontName_, fontSize_));
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    // The menu bar takes its room above the client area, which keeps its size.
    ResizeInner(client.width(), client.height() + menuBar_->sizeHint().height());
  }
  return menuBar_;
}

QMargins Form::FrameInsets() const { return ownFrame_ ? detail::OwnFrameMargins() : QMargins(); }

void Form::ResizeInner(int width, int height) {
  const QMargins m = FrameInsets();
  const int w = width + m.left() + m.right(), h = height + m.top() + m.bottom();
  if (window_->minimumSize() == window_->maximumSize()) window_->setFixedSize(w, h);
  window_->resize(w, h);
  LayoutClient();
}

void Form::SetOwnFrame(bool own, const detail::CaptionButtons& buttons) {
  const QMargins m = FrameInsets();
  const QSize inner(window_->width() - m.left() - m.right(), window_->height() - m.top() - m.bottom());
  if (own)
    detail::AttachCaptionBar(window_.get(), buttons);
  else
    delete detail::CaptionBarOf(window_.get());
  if (own == ownFrame_) return;
  ownFrame_ = own;
  window_->setMinimumSize(0, 0);
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  ResizeInner(inner.width(), inner.height());
}

void Form::LayoutClient() {
  const QRect inner = window_->rect().marginsRemoved(FrameInsets());
  const int mh = (menuBar_ && !menuBar_->isHidden()) ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(inner.x(), inner.y(), inner.width(), mh);
  client_->setGeometry(inner.x(), inner.y() + mh, inner.width(), std::max(0, inner.height() - mh));
  if (scaleMode_ == vbUser) RescaleChildren();
  LayoutDocked();
}

void Form::LayoutDocked() {
  // Docked controls take the edges in creation order, as the form designer stacks them.
  int top = 0, bottom = client_->height(), left = 0, right = client_->width();
  for (Control* c : controls_) {
    if (c->Align() == vbAlignNone || &c->ContainerOf() != this || !c->Visible()) continue;
    QWidget* w = c->Widget();
    const int h = w->height(), wd = w->width();
    switch (c->Align()) {
      case vbAlignTop: w->setGeometry(left, top, std::max(0, right - left), h); top += h; break;
      case vbAlignBottom: w->setGeometry(left, bottom - h, std::max(0, right - left), h); bottom -= h; break;
      case vbAlignLeft: w->setGeometry(left, top, wd, std::max(0, bottom - top)); left += wd; break;
      case vbAlignRight: w->setGeometry(right - wd, top, wd, std::max(0, bottom - top)); right -= wd; break;
      default: break;
    }
    const QRect g = w->geometry();
    c->left_ = static_cast<Single>(PixelsToScaleX(g.x()));
    c->top_ = static_cast<Single>(PixelsToScaleY(g.y()));
    c->width_ = static_cast<Single>(PixelsToScaleWidth(g.width()));
    c->height_ = static_cast<Single>(PixelsToScaleHeight(g.height()));
  }
}

void Form::AddControl(Control* c) { controls_.push_back(c); }

void Form::MoveToCreationEnd(const std::vector<Control*>& moved) {
  auto toEnd = [](std::vector<Control*>& list, Control* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    list.push_back(c);
  };
  for (Control* c : moved) {
    toEnd(controls_, c);
    toEnd(c->container_->children_, c);
    c->widget_->raise();
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->tabIndex_ = static_cast<Integer>(i);
}

void Form::RemoveControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  if (activeControl_ == c) activeControl_ = nullptr;
  if (pendingFocus_ == c) pendingFocus_ = nullptr;
  if (initialFocus_ == c) initialFocus_ = nullptr;
  if (defaultButton_ == c) defaultButton_ = nullptr;
  if (cancelButton_ == c) cancelButton_ = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Load, show, hide, unload

void Form::Load() {
  if (loaded_ || loading_ || dying_) return;
  loading_ = true;
  loaded_ = true;
  Fire([&] { Form_Load(); });
  loading_ = false;
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

void Form::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

void Form::FireActivate() {
  // A modal screen shown from Form_Activate returns into that handler; it does not start another.
  if (activating_) return;
  activating_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{activating_};
  Fire([&] { Form_Activate(); });
}

void Form::Show(Integer modal) {
  if (dying_) return;
  if (modal && Visible()) Raise(400, "Form already displayed; can't show modally");
  // A default instance that unloaded itself (in its Form_Load, before this Show) is on its way out:
  // it is neither loaded again nor shown.
  if (!loaded_ && destroyWhenIdle_) return;
  // The screen a closed one returned to is activated before the next modal screen comes up.
  if (modal && !Visible()) DeliverPendingActivations([](Form* owner) { owner->FireActivate(); });
  Load();
  if (!loaded_ || dying_) return;
  Form* previous = ActiveForm();
  const bool wasVisible = Visible();
  if (modal && !wasVisible) {
    Form* owner = ModalOwnerFor(this, previous);
    if (owner)
      ModalOwners()[this] = owner;
    else
      ModalOwners().erase(this);
  }
  if (!wasVisible) {
    // The title bar has the buttons of the screen: a fixed dialog no minimise or maximise, a screen
    // without a control box none, a modal screen no minimise. Window managers add their own buttons
    // whatever the hints say, so such screens draw their own title bar and frame.
    detail::CaptionButtons buttons;
    buttons.icon = buttons.close = controlBox_;
    buttons.minimize = controlBox_ && minButton_ && !modal && (borderStyle_ == vbSizable || borderStyle_ == vbFixedSingle);
    buttons.maximize = controlBox_ && maxButton_ && borderStyle_ == vbSizable;
    buttons.sizable = borderStyle_ == vbSizable || borderStyle_ == vbSizableToolWindow;
    const bool everyButton = buttons.close && buttons.minimize && buttons.maximize;
    const bool own = borderStyle_ != vbBSNone && !everyButton;
    SetOwnFrame(own, buttons);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (own) {
      flags = Qt::Window | Qt::FramelessWindowHint;
    } else if (controlBox_) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
      if (maxButton_ && borderStyle_ == vbSizable) flags |= Qt::WindowMaximizeButtonHint;
    }
    window_->setWindowFlags(flags);
    if (borderStyle_ != vbSizable && borderStyle_ != vbSizableToolWindow)
      window_->setFixedSize(window_->size());
    else
      window_->setMinimumSize(0, 0), window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window_->show();
  }
  g_active = this;
  if (!wasVisible) {
    const bool first = !everShown_;
    everShown_ = true;
    if (first) FireResizeIfChanged();
    if (!loaded_) return;
    FireActivate();
    if (!loaded_) return;
    if (first) InitialFocus();
  }
  // Scripts act on a window that is on the screen and has the keyboard, as a person's would.
  if (loaded_ && Visible() && UiService::Instance().Scripted()) detail::WaitForWindow(window_.get(), true);
  if (!modal || !loaded_ || !Visible()) return;

  // The modal loop: the screen's own event loop, or its test script. Handlers inside it run with a
  // fresh handler depth, as they would in the screen's own message loop.
  detail::EventScope keepAlive(this);
  const int savedDepth = detail::SwapHandlerDepth(0);
  ++modalDepth_;
  struct Restore {
    Form* f;
    int depth;
    ~Restore() {
      --f->modalDepth_;
      detail::SwapHandlerDepth(depth);
    }
  } restore{this, savedDepth};
  // The screen's own loop starts with the focus events its loading left pending.
  detail::FlushPendingFocus();
  UiService& ui = UiService::Instance();
  if (ui.Scripted()) {
    const UiService::ModalScript* script = ui.FindModalScript(*this);
    if (!script) {
      Unload();
      Raise(ErrIllegalCall, "No test script for the modal screen " + (name_.empty() ? String(typeid(*this).name()) : name_));
    }
    UiService::ModalScript copy = *script;  // the script may replace the scripts
    copy(*this);
    if (loaded_ && Visible()) {
      Unload();
      Raise(ErrIllegalCall, "The test script left the modal screen " + name_ + " open");
    }
  } else {
    QEventLoop loop;
    modalLoop_ = &loop;
    if (loaded_ && Visible() && !g_ending) loop.exec();
    modalLoop_ = nullptr;
  }
  window_->setWindowModality(Qt::NonModal);
  // Back to the screen below, unless its activation already ran.
  ModalOwners().erase(this);
  DeliverPendingActivations([](Form* owner) { owner->FireActivate(); });
}

void Form::Hide() {
  if (!window_) return;
  const bool shown = window_->isVisible();
  if (shown) window_->hide();
  if (modalLoop_) modalLoop_->quit();
  if (g_active == this) g_active = nullptr;
  // A modal screen that closes makes the screen it was shown over the active one; its activation
  // follows (see PendingActivations).
  const auto it = ModalOwners().find(this);
  if (shown && it != ModalOwners().end()) {
    Form* owner = it->second;
    ModalOwners().erase(it);
    if (IsAlive(owner) && owner != this) {
      if (owner->loaded_ && owner->Visible()) g_active = owner;
      PendingActivations().push_back(owner);
      QTimer::singleShot(0, qApp, [] {
        detail::GuardFromEventLoop([] { DeliverPendingActivations([](Form* o) { o->FireActivate(); }); });
      });
    }
  }
}

bool Form::Unload(Integer unloadMode) {
  if (!loaded_ || unloading_ || dying_) return true;
  unloading_ = true;
  Integer cancel = 0;
  Fire([&] { Form_QueryUnload(cancel, unloadMode); });
  if (cancel == 0) Fire([&] { Form_Unload(cancel); });
  unloading_ = false;
  if (cancel != 0) return false;
  loaded_ = false;
  everShown_ = false;
  activeControl_ = nullptr;
  pendingFocus_ = nullptr;
  initialFocus_ = nullptr;
  Hide();
  if (slot_) {
    *slot_ = nullptr;
    slot_ = nullptr;
    destroyWhenIdle_ = true;
    if (busy_ == 0) AfterIdle();
  }
  return true;
}

void Form::AfterIdle() {
  if (!destroyWhenIdle_) return;
  // Deleted from the event loop, never from inside a handler of its own.
  Form* self = this;
  QTimer::singleShot(0, qApp, [self] {
    if (IsAlive(self) && self->busy_ == 0 && self->destroyWhenIdle_) {
      self->dying_ = true;
      delete self;
    }
  });
}

// ---------------------------------------------------------------------------------------------------
// Focus

void Form::RequestFocus(Control* c) {
  if (!c || dying_) return;
  if (!Visible()) {
    initialFocus_ = c;
    return;
  }
  pendingFocus_ = c;
  if (!detail::InsideHandler()) detail::FlushPendingFocus();
}

void Form::FlushFocus() {
  Control* c = pendingFocus_;
  pendingFocus_ = nullptr;
  if (c && loaded_ && Visible()) MoveFocusNow(c);
}

void Form::MoveFocusNow(Control* c) {
  if (c == activeControl_) {
    if (c->Widget() && !c->Widget()->hasFocus()) c->Widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!c->EffectivelyEnabled() || !c->EffectivelyVisible()) return;
  Control* old = activeControl_;
  activeControl_ = c;
  c->Widget()->setFocus(Qt::OtherFocusReason);
  if (old) old->Fire(old->LostFocus);
  // LostFocus may have removed the control (a run-time array element).
  if (std::find(controls_.begin(), controls_.end(), c) != controls_.end()) c->Fire(c->GotFocus);
}

Control* Form::FirstFocusable() const {
  Control* best = nullptr;
  for (Control* c : controls_) {
    if (!c->CanTakeFocus() || !c->TabStop() || !c->EffectivelyEnabled() || !c->EffectivelyVisible()) continue;
    if (!best || c->TabIndex() < best->TabIndex()) best = c;
  }
  return best;
}

void Form::InitialFocus() {
  Control* c = initialFocus_;
  initialFocus_ = nullptr;
  // Form_Activate may have set the focus already.
  if (activeControl_ || pendingFocus_) return;
  if (!c || !c->EffectivelyEnabled() || !c->EffectivelyVisible()) c = FirstFocusable();
  if (c) RequestFocus(c);
}

// An option group is one tab stop: its selected button (any button while none is selected).
static bool GroupTabStop(const Control* c) {
  auto* o = dynamic_cast<const OptionButton*>(c);
  if (!o || o->Value()) return true;
  for (const Control* s : c->ContainerOf().Children())
    if (auto* so = dynamic_cast<const OptionButton*>(s); so && so->Value()) return false;
  return true;
}

void Form::FocusNext(bool backwards) {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->CanTakeFocus() && c->TabStop() && c->EffectivelyEnabled() && c->EffectivelyVisible() &&
        (GroupTabStop(c) || c == activeControl_))
      order.push_back(c);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(order.begin(), order.end(), activeControl_);
  size_t i = 0;
  if (it == order.end()) {
    i = backwards ? order.size() - 1 : 0;
  } else {
    const size_t cur = static_cast<size_t>(it - order.begin());
    i = backwards ? (cur + order.size() - 1) % order.size() : (cur + 1) % order.size();
  }
  RequestFocus(order[i]);
}

// ---------------------------------------------------------------------------------------------------
// Geometry and appearance

Single Form::Left() const { return static_cast<Single>(window_->x() * TwipsPerPixel); }
Single Form::Top() const { return static_cast<Single>(window_->y() * TwipsPerPixel); }
// The frame allowance is the same whoever draws the frame: ours is as wide as the allowance.
Single Form::Width() const {
  const QMargins m = FrameInsets();
  return static_cast<Single>((window_->width() - m.left() - m.right() + kFrameX) * TwipsPerPixel);
}
Single Form::Height() const {
  const QMargins m = FrameInsets();
  return static_cast<Single>((window_->height() - m.top() - m.bottom() + kFrameY) * TwipsPerPixel);
}

void Form::Move(Single left, Single top, Single width, Single height) {
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height) ||
      width < 0 || height < 0)
    Raise(380, "Invalid property value");
  const int w = std::max(1, TwipsToPixels(width) - kFrameX);
  const int h = std::max(1, TwipsToPixels(height) - kFrameY);
  window_->move(TwipsToPixels(left), TwipsToPixels(top));
  ResizeInner(w, h);
}

void Form::SetClientSize(Single widthTwips, Single heightTwips) {
  if (!(widthTwips >= 0) || !(heightTwips >= 0)) Raise(380, "Invalid property value");
  const int mh = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const int w = std::max(1, TwipsToPixels(widthTwips));
  const int h = std::max(1, TwipsToPixels(heightTwips)) + mh;
  ResizeInner(w, h);
}

Single Form::ScaleWidth() const {
  if (scaleMode_ == vbUser) return static_cast<Single>(scaleW_);
  return static_cast<Single>(PixelsToScaleWidth(client_->width()));
}
Single Form::ScaleHeight() const {
  if (scaleMode_ == vbUser) return static_cast<Single>(scaleH_);
  return static_cast<Single>(PixelsToScaleHeight(client_->height()));
}

static double UnitsPerPixel(Integer mode) {
  switch (mode) {
    case vbPixels: return 1.0;
    case vbPoints: return 0.75;
    case vbMillimeters: return 15.0 / 56.7;
    default: return 15.0;
  }
}

void Form::SetScaleMode(Integer mode) {
  if (mode != vbTwips && mode != vbPixels && mode != vbPoints && mode != vbMillimeters && mode != vbUser)
    Raise(380, "Invalid property value");
  if (mode == vbUser && scaleMode_ != vbUser) {
    scaleLeft_ = scaleTop_ = 0;
    scaleW_ = client_->width() * UnitsPerPixel(scaleMode_);
    scaleH_ = client_->height() * UnitsPerPixel(scaleMode_);
  }
  scaleMode_ = mode;
  RescaleChildren();
}

void Form::Scale(Single x1, Single y1, Single x2, Single y2) {
  if (x1 == x2 || y1 == y2 || !std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2))
    Raise(380, "Invalid property value");
  scaleMode_ = vbUser;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleW_ = x2 - x1;
  scaleH_ = y2 - y1;
  RescaleChildren();
}

double Form::ScaleToPixels(Axis axis, double v, bool size) const {
  if (scaleMode_ != vbUser) return v / UnitsPerPixel(scaleMode_);
  const bool x = axis == Axis::X;
  const double from = size ? v : v - (x ? scaleLeft_ : scaleTop_);
  return from * (x ? client_->width() : client_->height()) / (x ? scaleW_ : scaleH_);
}
double Form::PixelsToScale(Axis axis, double px, bool size) const {
  if (scaleMode_ != vbUser) return px * UnitsPerPixel(scaleMode_);
  const bool x = axis == Axis::X;
  const double units = px * (x ? scaleW_ : scaleH_) / std::max(1, x ? client_->width() : client_->height());
  return size ? units : (x ? scaleLeft_ : scaleTop_) + units;
}

void Form::CenterForm() {
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const int w = TwipsToPixels(Width()), h = TwipsToPixels(Height());
  window_->move(area.x() + std::max(0, (area.width() - w) / 2), area.y() + std::max(0, (area.height() - h) / 2));
}

void Form::FireResizeIfChanged() {
  const int w = client_->width(), h = client_->height();
  if (w == lastResizeW_ && h == lastResizeH_) return;
  lastResizeW_ = w;
  lastResizeH_ = h;
  Fire([&] { Form_Resize(); });
}

Integer Form::WindowState() const {
  const auto s = window_->windowState();
  if (s & Qt::WindowMinimized) return vbMinimized;
  if (s & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Form::SetWindowState(Integer state) {
  switch (state) {
    case vbNormal: window_->setWindowState(Qt::WindowNoState); break;
    case vbMinimized: window_->setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: window_->setWindowState(Qt::WindowMaximized); break;
    default: Raise(380, "Invalid property value");
  }
}

bool Form::Enabled() const { return window_->isEnabled(); }
void Form::SetEnabled(bool enabled) { window_->setEnabled(enabled); }
void Form::SetControlBox(bool on) { controlBox_ = on; }
void Form::SetMinButton(bool on) { minButton_ = on; }
void Form::SetMaxButton(bool on) { maxButton_ = on; }
void Form::SetBorderStyle(Integer style) {
  if (style < vbBSNone || style > vbSizableToolWindow) Raise(380, "Invalid property value");
  borderStyle_ = style;
}

void Form::SetCaption(const String& caption) {
  caption_ = caption;
  window_->setWindowTitle(Q(caption));
}

void Form::SetIcon(const Picture& icon) {
  icon_ = icon;
  if (icon.Image()) window_->setWindowIcon(QIcon(QPixmap::fromImage(*icon.Image())));
}

void Form::SetBackColor(Long color) {
  backColor_ = color;
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  client_->setPalette(pal);
}

void Form::SetMousePointer(Integer pointer) {
  mousePointer_ = pointer;
  if (pointer == vbDefault)
    window_->unsetCursor();
  else
    window_->setCursor(pointer == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
}

void Form::Refresh() {
  // Drawn now, also when the window was shown a moment ago and is not on the screen yet.
  detail::WaitForWindow(window_.get(), false);
  window_->repaint();
  if (!detail::OnRealDisplay()) return;
  HoldingInput hold;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vb
