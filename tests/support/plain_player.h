#pragma once

#include "battle/battle_core.h"
#include "battle/discard_choice.h"
#include "battle/fight_info.h"
#include "battle/hand.h"

namespace wuxin::testing {

enum class PlainMove { none, discarded, played, ended_turn };

// The plain player of whole-fight tests and benchmarks. On its own turn, once no turn-start
// work holds its cards, it makes one move: it discards its last cards when it must, else plays
// the first card it can pay for, else ends the turn. `before` hears of the move just before it
// is made, ahead of what the move sets off.
template <typename Before>
PlainMove plain_move(BattleCore& core, const FightInfo& fight, Before before) {
  if (!core.end_turn_enabled() || fight.wait_enemy_use_buff || fight.wait_player_delete_hold_card)
    return PlainMove::none;
  const DiscardChoice& panel = core.discard();
  if (panel.is_open()) {
    for (std::size_t i = panel.all_card().size(); i-- > 0 && panel.need_diuqi() > 0;)
      core.discard_toggle(i);
    before(PlainMove::discarded);
    return core.discard_confirm() ? PlainMove::discarded : PlainMove::none;
  }
  for (std::size_t i = 0; i < core.player_hand().size(); ++i)
    if (!core.play_refusal(i)) {
      before(PlainMove::played);
      return core.play_card(i) ? PlainMove::played : PlainMove::none;
    }
  before(PlainMove::ended_turn);
  core.end_turn();
  return PlainMove::ended_turn;
}

inline PlainMove plain_move(BattleCore& core, const FightInfo& fight) {
  return plain_move(core, fight, [](PlainMove) {});
}

}  // namespace wuxin::testing
