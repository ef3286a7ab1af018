#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wuxin {

// Game time in microseconds. Whole microseconds keep timer order exact and repeatable.
using Micros = std::int64_t;

constexpr Micros seconds(double s) {
  return static_cast<Micros>(s * 1'000'000.0 + (s >= 0 ? 0.5 : -0.5));
}
constexpr Micros millis(std::int64_t ms) { return ms * 1000; }

class Timer;
class FrameSubscription;

// The one clock of the game. Nothing advances by itself: the frame driver (or a test) calls
// advance(), which fires due timers in time order (creation order for the same instant) and
// then every frame callback once.
//
// The frame driver sleeps until the next due timer and draws frames only while a frame
// callback asks for them, so it is told (outside advance) whenever a timer starts or such a
// callback subscribes.
//
// A paced clock is a view of another that runs `speed` times as fast: its timers live on
// the base clock with their intervals divided by the speed, so they keep their exact order
// among themselves and with the base's own timers. It shows the base's time and frames and
// is never advanced itself.
class Clock {
 public:
  Clock() = default;
  Clock(Clock& base, int speed);
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  ~Clock();

  Micros now() const { return base_ ? base_->now() : now_; }
  // 1 for the game's clock; a paced clock's speed otherwise.
  int speed() const { return speed_; }
  // What an interval asked of this clock takes on the game's clock.
  Micros paced(Micros interval) const;

  // Moves time forward by d (>= 0), firing each timer as often as its period fits.
  void advance(Micros d);
  // Fires due timers up to now + d without running frame callbacks.
  void advance_timers(Micros d);

  // Runs fn once per advance(), after the timers. Keep the subscription to stay subscribed.
  // While subscribed, the window draws every frame: keep it only while something moves.
  [[nodiscard]] FrameSubscription on_frame(std::function<void()> fn);
  // The same, without asking for frames: for bookkeeping that follows time but shows nothing.
  // Between frames it runs whenever a timer wakes the driver.
  [[nodiscard]] FrameSubscription on_advance(std::function<void()> fn);

  std::size_t active_timer_count() const;
  // When the earliest running timer is due (on the game's clock); none while no timer runs.
  std::optional<Micros> next_due() const;
  // Whether an on_frame callback is subscribed.
  bool wants_frames() const;
  // fn is called when a timer starts or an on_frame callback subscribes, except inside
  // advance(): what the driver asks once advance() returns anyway. One listener, shared
  // with the paced clocks.
  void set_schedule_listener(std::function<void()> fn);

 private:
  friend class Timer;
  friend class FrameSubscription;

  void add(Timer* t);
  void remove(Timer* t);
  std::uint64_t next_sequence() { return base_ ? base_->next_sequence() : ++sequence_; }
  void remove_frame(std::uint64_t id);
  void run_frame_callbacks();
  FrameSubscription subscribe(std::function<void()> fn, bool wants_frames);
  void schedule_changed();

  struct FrameEntry {
    std::uint64_t id;
    std::function<void()> fn;
    bool wants_frames;
  };

  Clock* base_ = nullptr;
  int speed_ = 1;
  Micros now_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<Timer*> timers_;
  std::vector<FrameEntry> frames_;
  bool in_frame_ = false;
  bool advancing_ = false;
  std::function<void()> on_schedule_;
};

// Unsubscribes its frame callback when destroyed.
class FrameSubscription {
 public:
  FrameSubscription() = default;
  FrameSubscription(Clock* clock, std::uint64_t id) : clock_(clock), id_(id) {}
  FrameSubscription(FrameSubscription&& o) noexcept;
  FrameSubscription& operator=(FrameSubscription&& o) noexcept;
  FrameSubscription(const FrameSubscription&) = delete;
  FrameSubscription& operator=(const FrameSubscription&) = delete;
  ~FrameSubscription() { reset(); }
  void reset();
  explicit operator bool() const { return clock_ != nullptr; }

 private:
  Clock* clock_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace wuxin
