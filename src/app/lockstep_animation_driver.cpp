/*
 * Hands Qt's animations the time given to step_to, from engage() until disengage(); repeating
 * either call changes nothing.
 */
#include "app/lockstep_animation_driver.h"

namespace wuxin {

LockstepAnimationDriver::LockstepAnimationDriver() {
  keep_running_.setStartValue(0.0);
  keep_running_.setEndValue(1.0);
  keep_running_.setDuration(1000);
  keep_running_.setLoopCount(-1);
}

LockstepAnimationDriver::~LockstepAnimationDriver() { disengage(); }

void LockstepAnimationDriver::engage() {
  if (engaged_) return;
  engaged_ = true;
  install();
  keep_running_.start();
}

void LockstepAnimationDriver::disengage() {
  if (!engaged_) return;
  engaged_ = false;
  keep_running_.stop();
  uninstall();
}

void LockstepAnimationDriver::start() {
  started_at_ = ms_;  // Qt adds the time since the start to where it had got to
  QAnimationDriver::start();
}

void LockstepAnimationDriver::step_to(qint64 ms) {
  // Kept even while the driver is stopped, so that a later start() counts from the right moment.
  ms_ = ms;
  if (isRunning()) advance();
}

}  // namespace wuxin
