#pragma once

#include <functional>
#include <memory>

#include "battle/card_base.h"

namespace wuxin {

class Clock;
class FightInfo;
class HoldRow;
class Timer;

// An enemy stamina card (or "混乱") on its way to the middle of the screen: it approaches,
// turns face up and slides, and acts only at the end, 37 steps of 0.05 s after it was played.
class Reveal {
 public:
  static constexpr double step_seconds = 0.05;
  static constexpr int approach_steps = 8;  // at step 9 it stands at the reveal point
  static constexpr int turned_at = 13;      // its width is 0: it shows its face
  static constexpr int slide_from = 23;
  static constexpr int last_step = 37;

  // The player's row tells whether a block is still settling the hit.
  Reveal(Clock& clock, FightInfo& fight, const HoldRow& player_row);
  ~Reveal();
  Reveal(const Reveal&) = delete;
  Reveal& operator=(const Reveal&) = delete;

  void _on_enemy_use_tili_card(const CardPtr& card);
  void on_time_time_out();

  const CardPtr& card_res() const { return card_res_; }
  int step() const { return step_; }
  bool face_up() const { return step_ >= turned_at; }
  bool shown() const { return card_res_ != nullptr; }

  std::function<void()> on_changed;

 private:
  void apply();
  void changed();

  Clock& clock_;
  FightInfo& fight_;
  const HoldRow& player_row_;
  CardPtr card_res_;
  int step_ = 0;
  std::unique_ptr<Timer> timer_;
};

}  // namespace wuxin
