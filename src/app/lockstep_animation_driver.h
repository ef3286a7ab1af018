#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace wuxin {

// Runs every Qt animation on scripted time instead of the wall clock, so a script shows the
// same picture at the same moment on every run and every machine.
//
// Qt measures animation time from the driver only while the driver runs; whenever it stops,
// Qt restarts its reckoning from the wall clock. An invisible endless animation keeps it
// running from engage() on. Views must not use PauseAnimation: while only pauses run, Qt
// stops the driver and waits on a wall-clock timer.
class LockstepAnimationDriver final : public QAnimationDriver {
 public:
  LockstepAnimationDriver();
  ~LockstepAnimationDriver() override;

  void engage();
  void disengage();
  void step_to(qint64 ms);
  qint64 elapsed() const override { return ms_ - started_at_; }

 protected:
  void start() override;

 private:
  QVariantAnimation keep_running_;
  qint64 ms_ = 0;
  qint64 started_at_ = 0;
  bool engaged_ = false;
};

}  // namespace wuxin
