#pragma once

#include <functional>
#include <memory>

#include <QMetaObject>

namespace wuxin {

class Clock;
class SignalBus;
class Timer;

// The 1 s beat of an enemy's countdown on a card. pause_enemy stops it and re_start_enemy
// starts it afresh; arming it again replaces the beat, and the card holds one pair of
// connections however often it is armed.
class EnemyCountdown {
 public:
  EnemyCountdown(Clock& clock, SignalBus& bus, std::function<void()> each_second);
  EnemyCountdown(const EnemyCountdown&) = delete;
  EnemyCountdown& operator=(const EnemyCountdown&) = delete;
  ~EnemyCountdown();

  // Starts the beat, or only sets it ready for the next re_start_enemy when paused.
  void arm(bool paused = false);
  // No beat and no connections until armed again. Safe inside the beat's own callback.
  void discard();
  bool running() const;
  bool armed() const { return timer_ != nullptr; }

 private:
  Clock& clock_;
  SignalBus& bus_;
  std::function<void()> each_second_;
  std::unique_ptr<Timer> timer_;
  QMetaObject::Connection pause_, restart_;
};

}  // namespace wuxin
