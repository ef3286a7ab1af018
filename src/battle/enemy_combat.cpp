/*
 * Adapts an enemy record to the Combatant interface. Gauges are copied from the record and then
 * change on their own, while sizes, skills and owned cards are read from it. Hits and turn starts
 * work on the held rows in FightInfo, and results go out through its signals.
 */
#include "battle/enemy_combat.h"

#include "battle/card_manager.h"
#include "battle/combat_rules.h"
#include "battle/fight_info.h"
#include "foundation/timer.h"
#include "progression/chenfen.h"
#include "world/events/enemy_base.h"

namespace wuxin {

EnemyCombat::EnemyCombat(std::shared_ptr<EnemyBase> enemy, FightInfo& fight, Random& random)
    : enemy_(std::move(enemy)), fight_(fight), random_(random) {
  Q_ASSERT(enemy_);  // a fight is always against someone: the starter sets enemy_current
  hp_ = enemy_->HP;
  ap_ = enemy_->AP;
  mp_ = enemy_->MP;
}

EnemyCombat::~EnemyCombat() = default;

// The order matters: the reload may replace the card list and the figures, so filtering and
// filling the gauges come after it.
void EnemyCombat::set_enemy_info() {
  enemy_->set_enemy_info();
  enemy_->hasCard = CardManager::known_cards(
      enemy_->hasCard, QString::fromStdString(EnemyBase::enemy_record_path(enemy_->event_name)));
  hp_ = enemy_->HP;
  ap_ = enemy_->AP;
  mp_ = enemy_->MP;
}

void EnemyCombat::on_lose() { emit fight_.player_win(); }

void EnemyCombat::set_pro_by_fuhuo() { enemy_->set_pro_by_fuhuo(); }

// Experience, gold and cards share one Random, so reordering those calls would change what a given
// random sequence yields.
ResultInfo EnemyCombat::get_result_info(const EnemyBase& en, const PlayerFigures& player,
                                        Random& random) {
  ResultInfo r;
  r.add_exp = ExpTool::get_add_exp(en, player, random);
  r.add_suipian = ExpTool::get_add_suipian(en, player);
  r.add_goid_icon = ExpTool::get_add_gold(en, player, random);
  r.card_get = CardManager::get_fight_result_card(random);
  return r;
}

const SkillLevels& EnemyCombat::skills() const { return enemy_->hasSkill; }

std::int64_t EnemyCombat::gauge(Gauge g) const {
  switch (g) {
    case Gauge::hp:
      return hp_;
    case Gauge::ap:
      return ap_;
    case Gauge::mp:
      break;
  }
  return mp_;
}

void EnemyCombat::set_gauge(Gauge g, std::int64_t value) {
  switch (g) {
    case Gauge::hp:
      hp_ = value;
      return;
    case Gauge::ap:
      ap_ = value;
      return;
    case Gauge::mp:
      mp_ = value;
      return;
  }
}

// Reads the record, not the running values: an enemy hit from 5 HP down to 3 still has 5 cells.
std::int64_t EnemyCombat::cells(Gauge g) const {
  switch (g) {
    case Gauge::hp:
      return enemy_->HP;
    case Gauge::ap:
      return enemy_->AP;
    case Gauge::mp:
      break;
  }
  return enemy_->MP;
}

// A fully absorbed hit emits nothing. Otherwise the signal carries only the remainder, and hp_ is
// not touched here.
void EnemyCombat::on_hit(std::int64_t hit) {
  const std::int64_t left = combat_rules::hit_through_row(fight_.enemy_hold_card, hit);
  if (left > 0) emit fight_.less_enemy_hp(left);
}

QStringList EnemyCombat::load_card() {
  return combat_rules::draw(fight_.enemy_all_card, enemy_->hasCard, 1,
                            1 + Chenfen::get_card_num(enemy_->hasSkill), random_);
}

// The opponent's row goes first and the enemy's own second. The callback holds this and t by
// reference, so both must outlive the timer's run.
void EnemyCombat::start_fight(Timer& t) {
  walk_.begin();
  t.set_callback([this, &t] {
    if (walk_.step(fight_.player_hold_card, fight_.enemy_hold_card)) t.stop();
  });
  t.start_seconds(turn_start_step);
}

}  // namespace wuxin
