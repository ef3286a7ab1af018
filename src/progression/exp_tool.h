#pragma once

#include <cstdint>

#include "progression/player_figures.h"

namespace wuxin {

class EnemyBase;
class Random;

// Experience won: a drawn base raised by both sides' doubt, kept in whole hundredths so that
// 40 × 110% is 44 and not a hair above it.
struct ExpReward {
  std::int64_t base = 0;
  std::int64_t percent = 100;

  double value() const { return static_cast<double>(base * percent) / 100.0; }
  // What the result text shows: the whole part.
  std::int64_t whole() const { return base * percent / 100; }
  // What the count-up adds: every started point.
  std::int64_t counted() const { return (base * percent + 99) / 100; }
  bool operator==(const ExpReward&) const = default;
};

// The experience a level needs and what beating an enemy is worth.
class ExpTool {
 public:
  // 120 × L + L³.
  static std::int64_t get_player_this_level_need_exp(std::int64_t level);
  static ExpReward get_add_exp(const EnemyBase& en, const PlayerFigures& player, Random& random);
  static std::int64_t get_add_suipian(const EnemyBase& en, const PlayerFigures& player);
  static std::int64_t get_add_gold(const EnemyBase& en, const PlayerFigures& player,
                                   Random& random);
};

}  // namespace wuxin
