#pragma once

#include <cstdint>
#include <functional>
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
class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  ~Clock();

  Micros now() const { return now_; }

  // Moves time forward by d (>= 0), firing each timer as often as its period fits.
  void advance(Micros d);
  // Fires due timers up to now + d without running frame callbacks.
  void advance_timers(Micros d);

  // Runs fn once per advance(), after the timers. Keep the subscription to stay subscribed.
  [[nodiscard]] FrameSubscription on_frame(std::function<void()> fn);

  std::size_t active_timer_count() const;

 private:
  friend class Timer;
  friend class FrameSubscription;

  void add(Timer* t);
  void remove(Timer* t);
  std::uint64_t next_sequence() { return ++sequence_; }
  void remove_frame(std::uint64_t id);
  void run_frame_callbacks();

  struct FrameEntry {
    std::uint64_t id;
    std::function<void()> fn;
  };

  Micros now_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<Timer*> timers_;
  std::vector<FrameEntry> frames_;
  bool in_frame_ = false;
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
