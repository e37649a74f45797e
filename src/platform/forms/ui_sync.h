#pragma once
// How a driver outside the process knows that the program has handled what it did (the road tests
// act with the real mouse and keyboard, then read the picture of the windows). The driver sets the
// property _TARVO_SYNC of the window the picture names to a number; the X server delivers that
// change in the program's event stream after every input the driver sent before it. The program
// acknowledges the number once it has read it, has delivered everything before it and has nothing
// left to do but wait for input (in its own loop, a modal screen's, a message box's or a dialog's),
// and writes the picture right then. Only with TARVO_UI_DUMP set; nothing in the program uses it.
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QWidget;
class QWindow;

namespace vb {

class UiSync : public QObject, public QAbstractNativeEventFilter {
 public:
  // `owner`'s events and its children's (the picture's own timers) are not the program's work;
  // `acknowledged` writes the picture.
  UiSync(QObject* owner, std::function<void()> acknowledged);
  ~UiSync() override;

  // "state sync=N busy=0|1 releases=R closes=C window=XID": the last number acknowledged, whether
  // the picture is taken in the middle of a handler's work, the mouse-button releases read from
  // the event stream (the window manager may hold a click back while it acts on the press), the
  // window manager's requests to close a window (its close box, Alt+F4) and the window that takes
  // the markers.
  std::string StateLine() const;
  bool Busy() const;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool event(QEvent* e) override;

  // See HoldingInput.
  static void Hold(bool on);
  // Where the top-level window's client area stands on the screen, as the X server has it (the
  // window manager places message boxes and dialogs without telling the toolkit at once).
  static QPoint ScreenOrigin(const QWidget& window);

 private:
  void AboutToBlock();
  void StartRound();
  const QWidget* WindowAway() const;  // a screen's window not yet where the program put it
  std::optional<QPoint> ServerOrigin(const QWidget& window) const;
  void Echo(std::uint32_t n);

  QObject* owner_;
  std::function<void()> acknowledged_;
  std::unique_ptr<QWindow> window_;
  void* connection_ = nullptr;  // the program's own X connection (xcb_connection_t)
  std::uint32_t windowId_ = 0, atom_ = 0, protocols_ = 0, deleteWindow_ = 0;
  int inputOpcode_ = -1;  // the X input extension's events carry it
  std::uint32_t seen_ = 0, acked_ = 0, echo_ = 0;
  std::uint64_t releases_ = 0, closes_ = 0, events_ = 0, roundEvents_ = 0;
  bool inLoop_ = true;
  bool probing_ = false, probeDelivered_ = false;
  int quietRounds_ = 0;
  QElapsedTimer settling_;  // since a window was found away from its place
  std::map<const QWidget*, QPoint> left_;  // windows the window manager left elsewhere
};

// A stretch in which the program reads its event stream but leaves the user's input in it (a
// repaint, the wait for a window to come up): a marker read meanwhile may have passed input sent
// before it, so it counts only once it comes round again after the stretch.
class HoldingInput {
 public:
  HoldingInput() { UiSync::Hold(true); }
  ~HoldingInput() { UiSync::Hold(false); }
  HoldingInput(const HoldingInput&) = delete;
  HoldingInput& operator=(const HoldingInput&) = delete;
};

}  // namespace vb
