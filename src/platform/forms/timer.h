#pragma once
// A timer: while Enabled with an Interval above 0 (milliseconds) it runs Timer once per interval from
// the event loop. Tests call Tick() to run one tick without waiting. The event is TimerEvent (a
// member cannot share the class's name): Timer1.TimerEvent = [this] { Timer1_Timer(); };
#include "platform/forms/control.h"

class QTimer;

namespace vb {

class Timer : public Control {
 public:
  explicit Timer(Container& container, const String& name = {});
  ~Timer() override;

  Long Interval() const { return interval_; }
  void SetInterval(Long ms);
  void SetEnabled(bool enabled) override;
  void SetVisible(bool) override {}
  bool CanTakeFocus() const override { return false; }

  // One tick now, as the event loop would run it.
  void Tick();

  std::function<void()> TimerEvent;

 private:
  void Restart();
  QTimer* timer_;
  Long interval_ = 0;
};

}  // namespace vb
