/*
 * Keeps a timeline in microseconds that moves when advance() or advance_timers() is called. The
 * root clock holds the timers, the frame callbacks and the schedule listener; a paced clock
 * forwards to it and shortens the intervals of its own timers. advance() fires the due timers in
 * order of time, then runs the frame callbacks once. A Timer stays on the root's list until it is
 * destroyed, so it must go before the clock.
 */
#include "foundation/clock.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "foundation/timer.h"

namespace wuxin {

// Binds straight to the root, and speeds multiply: 2 on top of a clock of speed 3 gives 6. A speed
// below 1 counts as 1.
Clock::Clock(Clock& base, int speed)
    : base_(base.base_ ? base.base_ : &base), speed_(std::max(speed, 1) * base.speed_) {}

Clock::~Clock() { assert(timers_.empty() && "a Timer outlived its Clock"); }

Micros Clock::paced(Micros interval) const {
  if (speed_ == 1) return interval;
  // At speed 3, 10 becomes 11 / 3 = 3 and 11 becomes 12 / 3 = 4.
  return (interval + speed_ / 2) / speed_;  // nearest microsecond
}

void Clock::add(Timer* t) {
  if (base_) return base_->add(t);
  timers_.push_back(t);
}

void Clock::remove(Timer* t) {
  if (base_) return base_->remove(t);
  std::erase(timers_, t);
}

std::size_t Clock::active_timer_count() const {
  if (base_) return base_->active_timer_count();
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return t->active_; }));
}

std::optional<Micros> Clock::next_due() const {
  if (base_) return base_->next_due();
  std::optional<Micros> next;
  for (const Timer* t : timers_)
    if (t->active_ && (!next || t->due_ < *next)) next = t->due_;
  return next;
}

bool Clock::wants_frames() const {
  if (base_) return base_->wants_frames();
  return std::any_of(frames_.begin(), frames_.end(),
                     [](const FrameEntry& f) { return f.fn && f.wants_frames; });
}

void Clock::set_schedule_listener(std::function<void()> fn) {
  if (base_) return base_->set_schedule_listener(std::move(fn));
  on_schedule_ = std::move(fn);
}

void Clock::schedule_changed() {
  if (base_) return base_->schedule_changed();
  // Silent while advancing: a timer started by a callback is not announced, so the caller of
  // advance() has to ask next_due() again afterwards.
  if (!advancing_ && on_schedule_) on_schedule_();
}

void Clock::advance_timers(Micros d) {
  assert(d >= 0);
  assert(!base_ && "a paced clock follows its base");
  if (base_) return;
  const bool was_advancing = std::exchange(advancing_, true);
  const Micros target = now_ + std::max<Micros>(d, 0);
  for (;;) {
    // The timer list can change under any callback, so the next one is searched afresh.
    Timer* next = nullptr;
    for (Timer* t : timers_) {
      if (!t->active_ || t->due_ > target) continue;
      // Equal due times go by sequence_, taken at construction, so a restart does not change a
      // timer's place.
      if (!next || t->due_ < next->due_ ||
          (t->due_ == next->due_ && t->sequence_ < next->sequence_))
        next = t;
    }
    if (!next) break;
    now_ = std::max(now_, next->due_);
    if (next->repeating_) {
      // Counted from the last due time, so the period does not drift: 110 at interval 20 leads to
      // 130, then 150. The minimum of 1 keeps an interval of 0 from looping forever.
      next->due_ += std::max<Micros>(next->interval_, 1);
    } else {
      // Cleared before the callback, so that a start() inside it lasts.
      next->active_ = false;
    }
    if (next->on_timeout_) {
      auto fn = next->on_timeout_;  // the timer may be destroyed by its own callback
      fn();
    }
  }
  now_ = target;
  advancing_ = was_advancing;
}

void Clock::advance(Micros d) {
  advance_timers(d);
  run_frame_callbacks();
}

FrameSubscription Clock::on_frame(std::function<void()> fn) {
  return subscribe(std::move(fn), true);
}

FrameSubscription Clock::on_advance(std::function<void()> fn) {
  return subscribe(std::move(fn), false);
}

FrameSubscription Clock::subscribe(std::function<void()> fn, bool wants_frames) {
  if (base_) return base_->subscribe(std::move(fn), wants_frames);
  const auto id = next_sequence();
  frames_.push_back({id, std::move(fn), wants_frames});
  if (wants_frames) schedule_changed();
  return FrameSubscription(this, id);
}

void Clock::remove_frame(std::uint64_t id) {
  for (auto& f : frames_)
    if (f.id == id) f.fn = nullptr;
  // During a frame the entry is only emptied, since erasing would shift those the index loop has
  // yet to visit; run_frame_callbacks() erases it at the end.
  if (!in_frame_) std::erase_if(frames_, [](const FrameEntry& f) { return !f.fn; });
}

void Clock::run_frame_callbacks() {
  const bool was_advancing = std::exchange(advancing_, true);
  in_frame_ = true;
  // Index loop: callbacks may subscribe (appended, run from the next frame) or unsubscribe.
  const std::size_t count = frames_.size();
  for (std::size_t i = 0; i < count && i < frames_.size(); ++i) {
    if (frames_[i].fn) {
      // Copied, because the callback may remove itself or make frames_ reallocate by subscribing.
      auto fn = frames_[i].fn;
      fn();
    }
  }
  in_frame_ = false;
  advancing_ = was_advancing;
  std::erase_if(frames_, [](const FrameEntry& f) { return !f.fn; });
}

FrameSubscription::FrameSubscription(FrameSubscription&& o) noexcept
    : clock_(o.clock_), id_(o.id_) {
  o.clock_ = nullptr;
}

FrameSubscription& FrameSubscription::operator=(FrameSubscription&& o) noexcept {
  if (this != &o) {
    reset();
    clock_ = o.clock_;
    id_ = o.id_;
    o.clock_ = nullptr;
  }
  return *this;
}

void FrameSubscription::reset() {
  if (clock_) clock_->remove_frame(id_);
  clock_ = nullptr;
}

Timer::Timer(Clock& clock, std::function<void()> on_timeout)
    : clock_(clock), on_timeout_(std::move(on_timeout)), sequence_(clock.next_sequence()) {
  clock_.add(this);
}

Timer::~Timer() { clock_.remove(this); }

// Starting a running timer restarts it. An interval of 0 still waits for the clock to advance, be
// it by 0.
void Timer::start(Micros interval, bool repeating) {
  interval_ = clock_.paced(std::max<Micros>(interval, 0));
  repeating_ = repeating;
  due_ = clock_.now() + interval_;
  active_ = true;
  clock_.schedule_changed();
}

// The timer stays on the clock's list, and the schedule listener is not told.
void Timer::stop() { active_ = false; }

Micros Timer::remaining() const { return active_ ? std::max<Micros>(due_ - clock_.now(), 0) : 0; }

}  // namespace wuxin
