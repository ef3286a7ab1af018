#include "app/frame_driver.h"

#include <algorithm>

#include <QQuickWindow>

namespace wuxin {

FrameDriver::FrameDriver(QQuickWindow& window, Clock& clock, Micros cap)
    : window_(window), clock_(clock), cap_(cap) {
  // afterAnimating comes on the GUI thread before the scene is synchronized, so what the
  // clock changes shows in this very frame.
  connect(&window_, &QQuickWindow::afterAnimating, this, &FrameDriver::on_frame);
  since_last_.start();
  window_.update();
}

void FrameDriver::on_frame() {
  const Micros real = since_last_.nsecsElapsed() / 1000;
  since_last_.restart();
  clock_.advance(std::clamp<Micros>(real, 0, cap_));
  window_.update();
}

}  // namespace wuxin
