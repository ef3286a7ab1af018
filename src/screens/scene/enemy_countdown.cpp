/*
 * Keeps a one-second Timer for a card and ties it to the hub's pause and restart signals. arm()
 * swaps in a new Timer, while discard() drops both it and the connections.
 */
#include "screens/scene/enemy_countdown.h"

#include <QObject>

#include "foundation/timer.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {
constexpr Micros beat = seconds(1);
}

EnemyCountdown::EnemyCountdown(Clock& clock, SignalBus& bus, std::function<void()> each_second)
    : clock_(clock), bus_(bus), each_second_(std::move(each_second)) {}

EnemyCountdown::~EnemyCountdown() { discard(); }

void EnemyCountdown::arm(bool paused) {
  timer_ = std::make_unique<Timer>(clock_, each_second_);
  if (!paused) timer_->start(beat, true);
  // Connected once and kept over later arms: the lambdas go through timer_, so they reach
  // whichever Timer is current.
  if (!pause_)
    pause_ = QObject::connect(&bus_, &SignalBus::pause_enemy, [this] { timer_->stop(); });
  if (!restart_)
    restart_ =
        QObject::connect(&bus_, &SignalBus::re_start_enemy, [this] { timer_->start(beat, true); });
}

void EnemyCountdown::discard() {
  // Disconnected before the Timer goes, because both lambdas use timer_ without a null check.
  QObject::disconnect(pause_);
  QObject::disconnect(restart_);
  pause_ = restart_ = {};
  timer_.reset();  // the Clock copies a callback before running it
}

bool EnemyCountdown::running() const { return timer_ && timer_->is_active(); }

}  // namespace wuxin
