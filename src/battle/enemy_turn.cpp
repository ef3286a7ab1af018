/*
 * Steps the enemy through its turn on a timer: draw, then at most one card a tick, until nothing
 * in the hand can be played. Control then goes back to FightInfo, whose signals carry the turn on.
 */
#include "battle/enemy_turn.h"

#include "battle/card_play.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "foundation/timer.h"

namespace wuxin {

EnemyTurn::EnemyTurn(Clock& clock, FightInfo& fight, Hand& hand)
    : clock_(clock), fight_(fight), hand_(hand) {}

EnemyTurn::~EnemyTurn() = default;

void EnemyTurn::fight_info_change_round() {
  if (fight_.round_current != u"enemy") return;
  // With 2.5 s steps the draw comes at 2.5 s and the first possible play at 5 s.
  round_tip = -1;
  timer_ = std::make_unique<Timer>(clock_, [this] { on_round_timer_time_out(); });
  timer_->start_seconds(step_seconds);
}

void EnemyTurn::on_round_timer_time_out() {
  ++round_tip;
  if (round_tip == 0) {
    emit fight_.load_enemy_card();
    return;
  }
  if (fight_.on_enemy_is_use_card || fight_.wait_player_gedang) return;
  const std::vector<CardPtr> hand = hand_.cards();
  for (const CardPtr& card : hand) {
    fight_.enemy_use_card();
    if (!card_play::card_used(card)) continue;
    hand_.has_card_used_func(card);
    return;
  }
  // Stopped before passing on: a turn begun by the signals emitted there would otherwise be cut
  // off here.
  stop();
  fight_.try_change_round();
}

void EnemyTurn::stop() {
  round_tip = -1;
  if (timer_) timer_->stop();
}

}  // namespace wuxin
