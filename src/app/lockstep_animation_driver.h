#pragma once

#include <QAnimationDriver>

namespace wuxin {

// Runs every Qt animation on scripted time instead of the wall clock, so a script shows the
// same picture at the same moment on every run and every machine.
class LockstepAnimationDriver final : public QAnimationDriver {
 public:
  using QAnimationDriver::QAnimationDriver;
  void step_to(qint64 ms) {
    ms_ = ms;
    advance();
  }
  qint64 elapsed() const override { return ms_; }

 private:
  qint64 ms_ = 0;
};

}  // namespace wuxin
