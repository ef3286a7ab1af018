#include "battle/reveal.h"

#include "battle/fight_info.h"
#include "battle/hold_row.h"
#include "foundation/timer.h"

namespace wuxin {

Reveal::Reveal(Clock& clock, FightInfo& fight, const HoldRow& player_row)
    : clock_(clock), fight_(fight), player_row_(player_row) {}

Reveal::~Reveal() = default;

void Reveal::changed() {
  if (on_changed) on_changed();
}

void Reveal::_on_enemy_use_tili_card(const CardPtr& card) {
  if (card_res_) apply();  // one at a time; the busy flag keeps the enemy to that
  fight_.on_enemy_is_use_card = true;
  card_res_ = card;
  step_ = 0;
  timer_ = std::make_unique<Timer>(clock_, [this] { on_time_time_out(); });
  timer_->start_seconds(step_seconds);
  changed();
}

void Reveal::on_time_time_out() {
  ++step_;
  if (step_ >= last_step) {
    apply();
    return;
  }
  changed();
}

void Reveal::apply() {
  timer_->stop();
  const CardPtr card = std::move(card_res_);
  card_res_.reset();
  step_ = 0;
  fight_.on_enemy_is_use_card = false;
  fight_.wait_player_gedang = true;
  card->on_card_work();
  // Only HP lost or a block settling ends the wait; an effect that does neither (a hit of 0
  // with no block, an MP gain, a removal) must not leave the enemy waiting for ever.
  if (fight_.wait_player_gedang && !player_row_.holds_enemy()) fight_.wait_player_gedang = false;
  changed();
}

}  // namespace wuxin
