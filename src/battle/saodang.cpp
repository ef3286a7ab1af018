/*
 * Turns a list of beaten enemies into a reduced and bonus-raised reward, then books it.
 * Saodang::plan feeds each enemy's spoils into a Sum, whose totals become a Plan. The random draws
 * are made there, so pay() only carries out the numbers and cards that the Plan holds.
 */
#include "battle/saodang.h"

#include <algorithm>

#include "battle/enemy_combat.h"
#include "battle/fight_outcome.h"
#include "battle/player_info.h"
#include "foundation/random.h"
#include "progression/exp_tool.h"

namespace wuxin {

void Saodang::Sum::add(const ResultInfo& r, std::int64_t pick) {
  exp_hundredths += r.add_exp.base * r.add_exp.percent;
  suipian += r.add_suipian;
  gold += r.add_goid_icon;
  // A pick of 0 or 1 wins nothing, and neither does a pick beyond the cards this enemy has.
  if (pick >= 2 && r.card_get.size() > pick - 2) cards << r.card_get.at(pick - 2);
}

// One division keeps the fractions to the end: 50 experience at 110 percent is 5500 hundredths,
// and 5500 / 275 = 20.
Saodang::Plan Saodang::Sum::plan() const {
  // total / 100 × 2 / 5.5
  return plan_from_totals(exp_hundredths / 275, at_rate(suipian), at_rate(gold), cards);
}

Saodang::Plan Saodang::plan(const std::vector<const EnemyBase*>& enemys,
                            const PlayerFigures& player, Random& random) {
  Sum sum;
  for (const EnemyBase* en : enemys) {
    const ResultInfo r = EnemyCombat::get_result_info(*en, player, random);
    sum.add(r, random.range(0, 3));
  }
  return sum.plan();
}

Saodang::Plan Saodang::plan_from_totals(std::int64_t exp, std::int64_t suipian, std::int64_t gold,
                                        QStringList cards) {
  Plan p;
  p.add_exp = std::max<std::int64_t>(0, exp);
  p.add_suipian = std::max<std::int64_t>(0, suipian);
  p.add_goid_icon = std::max<std::int64_t>(0, gold);
  p.card_get = std::move(cards);
  // The largest reduced total sets one percentage for all three: 20, 5 and 3 give 20 mod 8 = 4, so
  // 140 %, and 29, 8 and 5 are paid.
  p.max_num = std::max({p.add_exp, p.add_suipian, p.add_goid_icon});
  p.percentage = bonus_percentage(p.max_num);
  p.final_exp = with_bonus(p.add_exp, p.percentage);
  p.final_suipian = with_bonus(p.add_suipian, p.percentage);
  p.final_gold = with_bonus(p.add_goid_icon, p.percentage);
  return p;
}

bool Saodang::count_one_exp(std::int64_t& level, std::int64_t& exp) {
  exp += 1;
  // At the exact need; a record already past it levels up at once rather than never.
  if (exp < ExpTool::get_player_this_level_need_exp(level)) return false;
  exp = 0;
  level += 1;
  return true;
}

void Saodang::pay(const Plan& plan, PlayerInfo& player, const FightPurse& purse) {
  for (std::int64_t i = 0; i < plan.final_exp; ++i) {
    // Counts on copies, because a completed level is booked by add_level() and the copies are then
    // dropped.
    std::int64_t level = player.level;
    std::int64_t exp = player.exp;
    if (count_one_exp(level, exp)) {
      player.add_level();
    } else {
      player.exp = exp;
    }
  }
  player.hasCard << plan.card_get;
  player.save_player_info();
  if (purse.add_spoils) purse.add_spoils(plan.final_suipian, plan.final_gold);
}

}  // namespace wuxin
