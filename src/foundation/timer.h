#pragma once

#include <functional>

#include "foundation/clock.h"

namespace wuxin {

// A one-shot or repeating timer on the game Clock. Stopping or destroying it inside its own
// callback is safe. A timer must not outlive its Clock.
class Timer {
 public:
  explicit Timer(Clock& clock, std::function<void()> on_timeout = {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void set_callback(std::function<void()> on_timeout) { on_timeout_ = std::move(on_timeout); }

  // Starts (or restarts) the timer: first due after interval, then every interval if repeating.
  // On a paced clock the interval is its clock's, interval() the game clock's.
  void start(Micros interval, bool repeating = true);
  void start_seconds(double s, bool repeating = true) { start(seconds(s), repeating); }
  void stop();

  bool is_active() const { return active_; }
  bool is_repeating() const { return repeating_; }
  Micros interval() const { return interval_; }
  Micros due() const { return due_; }
  // Time left until the next firing; 0 when stopped.
  Micros remaining() const;

  Clock& clock() const { return clock_; }

 private:
  friend class Clock;

  Clock& clock_;
  std::function<void()> on_timeout_;
  Micros interval_ = 0;
  Micros due_ = 0;
  std::uint64_t sequence_ = 0;  // orders timers due at the same instant
  bool active_ = false;
  bool repeating_ = false;
};

}  // namespace wuxin
