#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "foundation/clock.h"

class QQuickWindow;

namespace wuxin {

// Runs the game clock on real time while the window is shown, drawing only what needs drawing.
//
// Between frames it sleeps until the next due timer. Every frame the window draws (for a change
// on screen or a running Qt animation) advances the clock too, and while a frame callback is
// subscribed it asks for the next frame, so such callbacks run once per displayed frame. Input
// to the window, and anything else that wakes the event loop, first brings the clock up to that
// moment, so what it starts counts from then.
//
// A step that comes later than expected (a frame, when frames run; the wake-up otherwise)
// counts at most `cap` beyond that, so a stall does not fire a burst of stale timers.
class FrameDriver : public QObject {
  Q_OBJECT
 public:
  FrameDriver(QQuickWindow& window, Clock& clock, Micros cap = millis(100));
  ~FrameDriver() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(bool frame);
  void plan(bool after_step);
  Micros since_step() const { return since_step_.nsecsElapsed() / 1000; }

  QQuickWindow& window_;
  Clock& clock_;
  Micros cap_;
  QTimer wake_;
  QElapsedTimer since_step_;
  // Clock time after the last step that was known to pass without a due timer or a frame.
  Micros quiet_ = 0;
  bool stepping_ = false;
};

}  // namespace wuxin
