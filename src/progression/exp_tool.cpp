/*
 * Computes what a level costs and what a beaten enemy pays out, from levels, mind-state bonuses
 * and random draws, without changing either side.
 */
#include "progression/exp_tool.h"

#include <cmath>

#include "foundation/random.h"
#include "progression/yizheng.h"
#include "world/events/enemy_base.h"

namespace wuxin {

std::int64_t ExpTool::get_player_this_level_need_exp(std::int64_t level) {
  return 120 * level + level * level * level;
}

ExpReward ExpTool::get_add_exp(const EnemyBase& en, const PlayerFigures& player, Random& random) {
  const std::int64_t e = en.level;
  // The bounds are the same formula at levels e and e + 1: 36 and 74 for a level 1 enemy.
  const std::int64_t base = random.range(35 * e + e * e, 35 * (e + 1) + (e + 1) * (e + 1));
  // The two bonuses add up rather than multiply: 10 and 20 give 130.
  return {base, 100 + Yizheng::get_exp_percent(player.hasSkill.yizheng) +
                    Yizheng::get_exp_percent(en.hasSkill.yizheng)};
}

std::int64_t ExpTool::get_add_suipian(const EnemyBase& en, const PlayerFigures& player) {
  return en.level + Yizheng::get_suipian_add(player.hasSkill.yizheng) +
         Yizheng::get_suipian_add(en.hasSkill.yizheng);
}

std::int64_t ExpTool::get_add_gold(const EnemyBase& en, const PlayerFigures& player,
                                   Random& random) {
  // Levels 1 and 1 give 2^1.7, about 3.25, so the draw is bounded by 3.
  const double span = std::pow(static_cast<double>(en.level + player.level), 1.7);
  return en.level + random.range(0, static_cast<std::int64_t>(std::floor(span)));
}

}  // namespace wuxin
