#include "battle/player_hold_row.h"

#include "battle/fight_info.h"
#include "battle/hold_card.h"
#include "foundation/timer.h"

namespace wuxin {

PlayerHoldRow::PlayerHoldRow(Clock& clock, Random& random, FightInfo& fight)
    : HoldRow(Side::player, clock, random, fight) {}

void PlayerHoldRow::enter(const CardPtr& card) {
  append(card);
  publish();
  changed();
}

void PlayerHoldRow::on_round_changed() {
  if (fight().round_current != u"player" || fight().player_round_num != 1) return;
  hold_wait_delete_num = 0;
  // Plays wait from now on, not from the first step: a card played in between would be
  // taken away again by this same clean-up.
  fight().wait_player_delete_hold_card = true;
  clean_up_ = std::make_unique<Timer>(clock(), [this] { clean_up_step(); });
  clean_up_->start_seconds(clean_up_step_seconds);
}

void PlayerHoldRow::clean_up_step() {
  if (fight().wait_enemy_use_buff) return;
  fight().wait_player_delete_hold_card = true;
  if (slots_.empty()) {
    finish_clean_up();
    return;
  }
  const auto index = static_cast<std::size_t>(hold_wait_delete_num);
  if (index < slots_.size()) {
    const auto slot = slots_[index];
    if (slot->is_in_use) return;  // looked at again at the next step
    if (slot->card_res->can_delete)
      slot->remove_self();  // the next slot moves into this place
    else
      ++hold_wait_delete_num;
  }
  if (static_cast<std::size_t>(hold_wait_delete_num) >= slots_.size()) finish_clean_up();
}

void PlayerHoldRow::finish_clean_up() {
  fight().wait_player_delete_hold_card = false;
  hold_wait_delete_num = 0;
  clean_up_->stop();
}

void PlayerHoldRow::stop() {
  if (clean_up_ && clean_up_->is_active()) fight().wait_player_delete_hold_card = false;
  HoldRow::stop();
}

}  // namespace wuxin
