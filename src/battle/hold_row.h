#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/card_base.h"
#include "battle/hold_list.h"
#include "battle/side.h"

namespace wuxin {

class Clock;
class FightInfo;
class Random;
class Timer;

// One side's row of held spirit cards, in the order they were played. The fight's list of
// the row (FightInfo::player_hold_card / enemy_hold_card) names the slots that have entered.
class HoldRow {
 public:
  HoldRow(Side side, Clock& clock, Random& random, FightInfo& fight);
  virtual ~HoldRow();
  HoldRow(const HoldRow&) = delete;
  HoldRow& operator=(const HoldRow&) = delete;

  Side side() const { return side_; }
  const HoldSlots& held_slots() const { return slots_; }
  Clock& clock() const { return clock_; }
  FightInfo& fight() const { return fight_; }

  // A played spirit card enters the row.
  virtual void enter(const CardPtr& card) = 0;
  // The turn-start clean-up, when this side begins a run of turns.
  virtual void on_round_changed() = 0;
  // The fight is over: no more clean-up.
  virtual void stop();

  // "混乱" of the other side: exactly num slots go, chosen by coin tosses.
  void remove_hold_card(std::int64_t num);
  // End of the fight: the last slot goes at every step until none is left.
  void on_player_win_func();
  bool clearing_done() const { return cleared_; }

  // Any slot still settling a hit it took whole.
  bool holds_enemy() const;

  // Called by a slot when it leaves, and whenever a slot changes.
  void remove(HoldCard& slot);
  void changed();

  std::function<void()> on_changed;
  std::function<void()> on_cleared;  // the end-of-fight clearing has finished

  static constexpr double player_clear_step = 0.1;
  static constexpr double enemy_clear_step = 0.15;
  static constexpr double clean_up_step_seconds = 0.15;

 protected:
  std::shared_ptr<HoldCard> append(const CardPtr& card);
  // The fight's list becomes the slots that have entered, in row order.
  void publish();
  virtual void cleared() {}

  Random& random_;
  HoldSlots slots_;
  std::unique_ptr<Timer> clean_up_;

 private:
  Side side_;
  Clock& clock_;
  FightInfo& fight_;
  std::unique_ptr<Timer> clear_;
  bool cleared_ = false;
};

}  // namespace wuxin
