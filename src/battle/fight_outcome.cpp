/*
 * Applies the end of a fight to the player, the goods and the world's event. The spoils are drawn
 * once and cached, and the card choice, the payment and the experience count all read that one
 * result. Flags keep repeated calls from paying, choosing or ending the event twice, while revival
 * and retreat take the losing path and share the same single settlement report.
 */
#include "battle/fight_outcome.h"

#include <utility>

#include "battle/enemy_combat.h"
#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "world/global.h"

namespace wuxin {

FightOutcome::FightOutcome(FightInfo& fight, PlayerInfo& player, Global& global, Random& random,
                           FightPurse purse)
    : fight_(fight), player_(player), global_(global), random_(random), purse_(std::move(purse)) {}

// Also fills exp_left_, so count_exp_step must come through here before it reads the counter.
const ResultInfo& FightOutcome::result_info() {
  if (!result_) {
    result_ = fight_.enemy_current
                  ? EnemyCombat::get_result_info(*fight_.enemy_current, player_, random_)
                  : ResultInfo{};
    exp_left_ = result_->add_exp.counted();
  }
  return *result_;
}

void FightOutcome::pay_goods() {
  if (paid_) return;
  paid_ = true;
  const ResultInfo& r = result_info();
  if (purse_.add_spoils) purse_.add_spoils(r.add_suipian, r.add_goid_icon);
  settle(true);
}

void FightOutcome::settle(bool won) {
  // The flag is raised even with no callback bound, and the first outcome stands: a revival
  // followed by a retreat reports one loss.
  if (std::exchange(settled_, true) || !purse_.fight_settled) return;
  purse_.fight_settled(fight_.enemy_current ? fight_.enemy_current->event_name : QString(), won);
}

bool FightOutcome::choose_card(std::size_t index) {
  const ResultInfo& r = result_info();
  // A bad index returns before card_chosen_ is set, so the choice stays open.
  if (card_chosen_ || index >= static_cast<std::size_t>(r.card_get.size())) return false;
  card_chosen_ = true;
  player_.hasCard << r.card_get.at(static_cast<qsizetype>(index));
  player_.save_player_info();
  return true;
}

// With 3 points won, three calls each add one and the fourth returns done and closes the event.
// With none won, the first call does so.
FightOutcome::CountStep FightOutcome::count_exp_step() {
  result_info();
  if (*exp_left_ <= 0) {
    if (!event_over_) {
      event_over_ = true;
      global_.set_event_over();
      player_.save_player_info();
    }
    return {true, false};
  }
  --*exp_left_;
  player_.exp += 1;
  // At the exact need; a record already past it levels up at once rather than never.
  if (player_.exp >= ExpTool::get_player_this_level_need_exp(player_.level)) {
    player_.add_level();
    return {false, true};
  }
  return {false, false};
}

FightOutcome::Revival FightOutcome::fuhuo() {
  // The balance is checked before anything is changed, so a failed revival leaves HP, enemy and
  // settlement alone.
  if (!purse_.ad_coin || purse_.ad_coin() <= 0) return Revival::no_ad_coin;
  if (purse_.less_ad_coin) purse_.less_ad_coin();
  player_.reset_hp();
  if (fight_.enemy_current) fight_.enemy_current->set_pro_by_fuhuo();
  settle(false);
  return Revival::revived;
}

void FightOutcome::retreat() {
  player_.HP = 1;
  player_.save_player_info();
  settle(false);
}

}  // namespace wuxin
