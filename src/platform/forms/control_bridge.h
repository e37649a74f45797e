#pragma once
// Internal to the platform layer: the Qt event filter of a control, and the form's private steps the
// controls call.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace vb {

struct FormAccess {
  static int& Busy(Form& f) { return f.busy_; }
  static bool Dying(const Form& f) { return f.dying_; }
  static void MarkDying(Form& f) {
    f.dying_ = true;
    f.pendingFocus_ = nullptr;
  }
  static void IdleAgain(Form& f) { f.AfterIdle(); }
  static bool HasPendingFocus(const Form& f) { return f.pendingFocus_ != nullptr; }
  static void FlushFocus(Form& f) { f.FlushFocus(); }
  static void RequestFocus(Form& f, Control* c) { f.RequestFocus(c); }
  static void FocusNext(Form& f, bool backwards) { f.FocusNext(backwards); }
  static Control* KeyButton(Form& f, bool enter) { return enter ? f.defaultButton_ : f.cancelButton_; }
  static void LayoutDocked(Form& f) { f.LayoutDocked(); }
  // Unloads without asking (a test tearing down): hidden, unloaded, destroyed when a FormRef owns it.
  static void ForceUnload(Form& f) {
    if (!f.loaded_) return;
    f.loaded_ = false;
    f.everShown_ = false;
    f.activeControl_ = f.pendingFocus_ = f.initialFocus_ = nullptr;
    f.Hide();
    if (f.slot_) {
      *f.slot_ = nullptr;
      f.slot_ = nullptr;
      f.destroyWhenIdle_ = true;
      if (f.busy_ == 0) f.AfterIdle();
    }
  }
  static void SetKeyButton(Form& f, Control* c, bool enter) { (enter ? f.defaultButton_ : f.cancelButton_) = c; }
};

namespace detail {

// The control a widget belongs to (its own widget, not a child), or null.
Control* OwnerOf(const QWidget* w);
// Whether the point of `w` lies on a widget of another control inside it.
bool OverOtherControl(QWidget* w, QPoint pos, const Control* self);
// Whether windows go to a real display (not the offscreen platform).
bool OnRealDisplay();
// Runs events (no input) until a shown window is exposed, and active when asked; a real display maps
// and exposes a window some round trips after it is shown. Nothing to wait for offscreen.
void WaitForWindow(QWidget* w, bool active);

class ControlBridge : public QObject {
 public:
  explicit ControlBridge(Control* owner);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Control* owner_;
  QPointer<QWidget> widget;
  QObject* currentTarget = nullptr;
};

}  // namespace detail
}  // namespace vb
