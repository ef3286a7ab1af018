#pragma once

#include <cstdint>

#include "battle/hold_row.h"

namespace wuxin {

// The player's row: cards enter at once. At the first of a run of player turns, once the
// turn-start phase is over, the clean-up removes every held card that has can_delete.
class PlayerHoldRow final : public HoldRow {
 public:
  PlayerHoldRow(Clock& clock, Random& random, FightInfo& fight);

  void enter(const CardPtr& card) override;  // on_player_use_jish_card_to_bc
  void on_round_changed() override;
  void stop() override;

  std::int64_t hold_wait_delete_num = 0;  // the clean-up's walk index

 private:
  void clean_up_step();
  void finish_clean_up();
};

}  // namespace wuxin
