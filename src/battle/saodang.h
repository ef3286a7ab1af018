#pragma once

#include <cstdint>
#include <vector>

#include <QStringList>

#include "battle/result_info.h"

namespace wuxin {

class EnemyBase;
class PlayerInfo;
class Random;
struct FightPurse;
struct PlayerFigures;

// The sweep: the spoils of every beaten enemy once more, at a reduced rate and raised by a
// bonus. Everything is drawn when the sweep is set up, so it can be paid at once; the reward
// panel's count-up only shows what was paid.
class Saodang {
 public:
  struct Plan {
    // The totals after the rate: what the count-up counts to.
    std::int64_t add_exp = 0;
    std::int64_t add_suipian = 0;
    std::int64_t add_goid_icon = 0;
    QStringList card_get;  // the cards won, in the order they were drawn
    std::int64_t max_num = 0;
    std::int64_t percentage = 100;
    // What is paid: the totals raised by the percentage, plus one.
    std::int64_t final_exp = 0;
    std::int64_t final_suipian = 0;
    std::int64_t final_gold = 0;
  };

  // 100 % plus 10 % for every step of m mod 8: 100 to 170.
  static std::int64_t bonus_percentage(std::int64_t m) { return 100 + (m % 8) * 10; }
  static std::int64_t with_bonus(std::int64_t total, std::int64_t percentage) {
    return total * percentage / 100 + 1;
  }
  // The whole part of total × 2 / 5.5.
  static std::int64_t at_rate(std::int64_t total) { return total * 4 / 11; }

  // The spoils of the enemies so far, before the rate. Experience is kept in hundredths, so
  // the fractions of every enemy add up before the rate cuts them.
  struct Sum {
    std::int64_t exp_hundredths = 0;
    std::int64_t suipian = 0;
    std::int64_t gold = 0;
    QStringList cards;
    // One enemy's spoils and its card draw: 2 wins the first card, 3 the second, else none.
    void add(const ResultInfo& r, std::int64_t pick);
    Plan plan() const;
  };

  // Draws, per enemy in order: its spoils (experience, gold, two cards), then 0 to 3, where
  // 2 wins the first card and 3 the second.
  static Plan plan(const std::vector<const EnemyBase*>& enemys, const PlayerFigures& player,
                   Random& random);
  // Plan with totals already at the rate; the draws are the caller's.
  static Plan plan_from_totals(std::int64_t exp, std::int64_t suipian, std::int64_t gold,
                               QStringList cards);

  // The experience point by point into level-ups, the cards into the player's, the player
  // saved; then fragments and gold into the goods, saved.
  static void pay(const Plan& plan, PlayerInfo& player, const FightPurse& purse);

  // One point of experience into (level, exp); true when it completes the level, which then
  // starts over at 0 one level up.
  static bool count_one_exp(std::int64_t& level, std::int64_t& exp);
};

}  // namespace wuxin
