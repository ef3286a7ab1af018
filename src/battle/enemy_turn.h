#pragma once

#include <functional>
#include <memory>

namespace wuxin {

class Clock;
class FightInfo;
class Hand;
class Timer;

// The enemy's play loop: every 2.5 s of its turn one step. The first step draws; each later
// step, unless the enemy is busy or the player's side is settling a hit, plays the first card
// of the hand it can afford; a step with nothing playable ends the turn.
class EnemyTurn {
 public:
  static constexpr double step_seconds = 2.5;

  EnemyTurn(Clock& clock, FightInfo& fight, Hand& hand);
  ~EnemyTurn();
  EnemyTurn(const EnemyTurn&) = delete;
  EnemyTurn& operator=(const EnemyTurn&) = delete;

  void fight_info_change_round();
  void on_round_timer_time_out();
  void stop();

  int round_tip = -1;  // -1 between turns; the loop's step within a turn, 0 when drawing

 private:
  Clock& clock_;
  FightInfo& fight_;
  Hand& hand_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace wuxin
