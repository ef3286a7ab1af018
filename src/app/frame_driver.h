#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "foundation/clock.h"

class QQuickWindow;

namespace wuxin {

// Advances the game clock by the real time between two frames of the window and asks for
// the next frame, so the game runs as long as the window is shown. A stalled frame counts
// for at most `cap`, so it does not fire a burst of stale timers.
class FrameDriver : public QObject {
  Q_OBJECT
 public:
  FrameDriver(QQuickWindow& window, Clock& clock, Micros cap = millis(100));

 private:
  void on_frame();

  QQuickWindow& window_;
  Clock& clock_;
  Micros cap_;
  QElapsedTimer since_last_;
};

}  // namespace wuxin
