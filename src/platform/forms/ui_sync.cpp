#include "platform/forms/ui_sync.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/forms/form.h"

namespace vb {
namespace {

UiSync* g_sync = nullptr;
int g_held = 0;

const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr std::uint16_t kInputButtonRelease = 5;  // XI_ButtonRelease of the X input extension
// How long a window may stand elsewhere than the program put it (a window manager may refuse).
constexpr qint64 kWindowManagerLimitMs = 2000;

xcb_connection_t* Connection(void* c) { return static_cast<xcb_connection_t*>(c); }

std::uint32_t Atom(xcb_connection_t* c, const char* name) {
  std::uint32_t atom = 0;
  if (auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr)) {
    atom = reply->atom;
    std::free(reply);
  }
  return atom;
}

// The window system reports a click twice, for the pointer the screens follow and for the device
// behind it; only the first is held back while the window manager acts on a press.
bool FromMasterDevice(const xcb_generic_event_t* ev) {
  std::uint16_t device = 0, source = 0;
  std::memcpy(&device, reinterpret_cast<const char*>(ev) + 10, 2);  // deviceid of a device event
  std::memcpy(&source, reinterpret_cast<const char*>(ev) + 56, 2);  // sourceid
  return device != source;
}

}  // namespace

UiSync::UiSync(QObject* owner, std::function<void()> acknowledged)
    : owner_(owner), acknowledged_(std::move(acknowledged)) {
  g_sync = this;
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* c = x11->connection();
    connection_ = c;
    atom_ = Atom(c, "_TARVO_SYNC");
    deleteWindow_ = Atom(c, "WM_DELETE_WINDOW");
    protocols_ = Atom(c, "WM_PROTOCOLS");
    static const char kInput[] = "XInputExtension";
    if (auto* reply = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kInput - 1, kInput), nullptr)) {
      if (reply->present) inputOpcode_ = reply->major_opcode;
      std::free(reply);
    }
    // A window that is never shown: its properties are the markers' only business.
    window_ = std::make_unique<QWindow>();
    window_->create();
    windowId_ = static_cast<std::uint32_t>(window_->winId());
  }
  qApp->installNativeEventFilter(this);
  qApp->installEventFilter(this);
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // A loop about to wait for events is idle, unless something is still queued; a processEvents
  // call from inside a handler announces itself as awake.
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AboutToBlock(); });
  connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { inLoop_ = false; });
}

UiSync::~UiSync() {
  // The picture goes with the application, which has let go of its filters by then.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  if (g_sync == this) g_sync = nullptr;
}

bool UiSync::Busy() const { return !inLoop_ || g_held > 0; }

std::string UiSync::StateLine() const {
  std::ostringstream os;
  os << "state sync=" << acked_ << " busy=" << (Busy() ? 1 : 0) << " releases=" << releases_
     << " closes=" << closes_ << " window=0x" << std::hex << windowId_;
  return os.str();
}

bool UiSync::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !connection_) return false;
  const auto* ev = static_cast<const xcb_generic_event_t*>(message);
  const std::uint8_t kind = ev->response_type & 0x7f;
  if (kind == XCB_BUTTON_RELEASE) {
    ++releases_;
  } else if (kind == XCB_GE_GENERIC) {
    const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(ev);
    if (ge->extension == inputOpcode_ && ge->event_type == kInputButtonRelease && FromMasterDevice(ev)) ++releases_;
  } else if (kind == XCB_CLIENT_MESSAGE) {
    const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(ev);
    if (cm->format == 32 && cm->type == protocols_ && cm->data.data32[0] == deleteWindow_) ++closes_;
  } else if (kind == XCB_PROPERTY_NOTIFY) {
    const auto* pe = reinterpret_cast<const xcb_property_notify_event_t*>(ev);
    if (pe->window != windowId_ || pe->atom != atom_ || pe->state != XCB_PROPERTY_NEW_VALUE) return false;
    xcb_connection_t* c = Connection(connection_);
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, windowId_, atom_, XCB_ATOM_ANY, 0, 1), nullptr);
    if (!reply) return false;
    std::uint32_t n = 0;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
      std::memcpy(&n, xcb_get_property_value(reply), 4);
    std::free(reply);
    if (g_held > 0)
      echo_ = std::max(echo_, n);
    else
      seen_ = std::max(seen_, n);
  }
  return false;
}

bool UiSync::eventFilter(QObject* watched, QEvent*) {
  if (watched != this && watched != owner_ && watched->parent() != owner_) ++events_;
  return false;
}

bool UiSync::event(QEvent* e) {
  if (e->type() != kProbe) return QObject::event(e);
  probeDelivered_ = true;
  return true;
}

void UiSync::AboutToBlock() {
  inLoop_ = true;
  if (g_held > 0 || seen_ <= acked_) {
    probing_ = false;
    return;
  }
  // Done when two rounds in a row delivered nothing but the probe: whatever the handlers queued
  // (a posted event, a zero timer, input the window system had converted) has run by then, and
  // a modal screen's or a dialog's loop that a handler opened is the one waiting now.
  if (!probing_) {
    probing_ = true;
    quietRounds_ = 0;
    StartRound();
    return;
  }
  if (!probeDelivered_) return;
  quietRounds_ = events_ == roundEvents_ ? quietRounds_ + 1 : 0;
  if (quietRounds_ < 2) {
    StartRound();
    return;
  }
  // The window manager moves a window the program moved only when it gets round to it, and the
  // driver clicks where the picture says the window stands: a while for the window manager.
  if (const QWidget* away = WindowAway()) {
    if (!settling_.isValid()) settling_.start();
    if (settling_.elapsed() < kWindowManagerLimitMs) {
      quietRounds_ = 0;
      probeDelivered_ = false;
      QTimer::singleShot(10, this, [this] { StartRound(); });
      return;
    }
    left_[away] = away->geometry().topLeft();  // left where it is; not waited for again there
  }
  settling_.invalidate();
  probing_ = false;
  acked_ = seen_;
  // The windows the handlers mapped, the grabs and focus they asked for are on the server before
  // the driver reads the picture and acts again.
  xcb_connection_t* c = Connection(connection_);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  acknowledged_();
}

std::optional<QPoint> UiSync::ServerOrigin(const QWidget& window) const {
  if (!connection_ || !window.windowHandle() || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  xcb_connection_t* c = Connection(connection_);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto* reply = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(window.winId()), root, 0, 0), nullptr);
  if (!reply) return std::nullopt;
  const QPoint at(reply->dst_x, reply->dst_y);
  std::free(reply);
  return at;
}

QPoint UiSync::ScreenOrigin(const QWidget& window) {
  if (g_sync)
    if (const auto at = g_sync->ServerOrigin(window)) return *at;
  return window.mapToGlobal(QPoint(0, 0));
}

const QWidget* UiSync::WindowAway() const {
  // Only the screens' windows: the program itself put them where they are to stand.
  for (Form* f : Form::AllForms()) {
    const QWidget* w = f->Loaded() ? f->Window() : nullptr;
    if (!w || !w->isVisible()) continue;
    const QPoint want = w->geometry().topLeft();
    const auto left = left_.find(w);
    if (left != left_.end() && left->second == want) continue;
    const auto at = ServerOrigin(*w);
    if (at && *at != want) return w;
  }
  return nullptr;
}

void UiSync::StartRound() {
  probeDelivered_ = false;
  roundEvents_ = events_;
  QCoreApplication::postEvent(this, new QEvent(kProbe), Qt::LowEventPriority);
}

void UiSync::Echo(std::uint32_t n) {
  xcb_connection_t* c = Connection(connection_);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, windowId_, atom_, XCB_ATOM_CARDINAL, 32, 1, &n);
  xcb_flush(c);
}

void UiSync::Hold(bool on) {
  if (on) {
    ++g_held;
    return;
  }
  if (--g_held > 0 || !g_sync || g_sync->echo_ == 0) return;
  // The marker comes again behind the input that was left in the stream.
  const std::uint32_t n = g_sync->echo_;
  g_sync->echo_ = 0;
  g_sync->Echo(n);
}

}  // namespace vb
