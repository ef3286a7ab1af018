#pragma once

#include <memory>

#include "battle/hold_row.h"

namespace wuxin {

// The enemy's row. A played card flies in for 1.5 s while the enemy is busy. At the first of
// a run of enemy turns the clean-up takes the last slot while it has can_delete, and waits
// while the last one does not (a "充盈" leaves after acting at the turn start).
class EnemyHoldRow final : public HoldRow {
 public:
  static constexpr double flight_step_seconds = 0.15;
  static constexpr int flight_steps = 10;
  static constexpr int slot_shown_at = 7;
  static constexpr int card_in_slot_at = 9;

  EnemyHoldRow(Clock& clock, Random& random, FightInfo& fight);
  ~EnemyHoldRow() override;

  void enter(const CardPtr& card) override;  // on_enemy_use_jish_card_to_bc
  void on_round_changed() override;
  void stop() override;

  // The card on its way and the flight's step (1 to 8 moving, the slot shown from 7, the card
  // in its slot at 9, done at 10); none between flights.
  const std::shared_ptr<HoldCard>& flying() const { return flying_; }
  int flight_step() const { return flight_step_; }

 private:
  void flight_tick();
  void land();
  void clean_up_step();
  void cleared() override;

  std::shared_ptr<HoldCard> flying_;
  std::unique_ptr<Timer> flight_;
  int flight_step_ = 0;
};

}  // namespace wuxin
