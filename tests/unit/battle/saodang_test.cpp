/*
 * Checks the reward arithmetic: spoils are summed per enemy, reduced by a rate of 4/11, then
 * raised by a bonus. The first test enters after the rate with ready totals, the second goes
 * through Sum and its plan. The last covers paying experience out point by point.
 */
#include "battle/saodang.h"

#include <vector>

#include <gtest/gtest.h>

namespace wuxin {
namespace {

TEST(Saodang, FinalAmountsAreTheTotalsRaisedByTheBonusOfTheLongestCountPlusOne) {
  struct Case {
    std::int64_t exp, suipian, gold;
    std::int64_t max_num, percentage, final_exp, final_suipian, final_gold;
  };
  // The bonus is 10 % for each unit of the largest total's remainder by 8. For 123 the remainder
  // is 3, giving 130 %: 123 becomes 159.9, cut to 159, plus one is 160. The 40 gold become 52 and
  // then 53.
  const std::vector<Case> cases = {
      // Nothing left after the rate still pays one of each, at 100 %.
      {0, 0, 0, 0, 100, 1, 1, 1},
      {123, 9, 40, 123, 130, 160, 12, 53},
      // A multiple of 8 gives no bonus; 7 past it gives the most.
      {16, 3, 2, 16, 100, 17, 4, 3},
      {2, 15, 1, 15, 170, 4, 26, 2},
  };
  for (const Case& c : cases) {
    const Saodang::Plan p = Saodang::plan_from_totals(c.exp, c.suipian, c.gold, {});
    EXPECT_EQ(p.max_num, c.max_num) << c.exp;
    EXPECT_EQ(p.percentage, c.percentage) << c.exp;
    EXPECT_EQ(p.final_exp, c.final_exp) << c.exp;
    EXPECT_EQ(p.final_suipian, c.final_suipian) << c.exp;
    EXPECT_EQ(p.final_gold, c.final_gold) << c.exp;
  }
}

TEST(Saodang, EnemiesAddUpBeforeTheRateAndTheirDrawPicksNoCardOrOneOfTwo) {
  // Card names carry the base experience, so the plan shows which enemy a card came from and which
  // of its two was picked.
  const auto spoils = [](std::int64_t base, std::int64_t percent, std::int64_t suipian,
                         std::int64_t gold) {
    ResultInfo r;
    r.add_exp = {base, percent};
    r.add_suipian = suipian;
    r.add_goid_icon = gold;
    r.card_get = {QStringLiteral("A%1").arg(base), QStringLiteral("B%1").arg(base)};
    return r;
  };
  Saodang::Sum sum;
  // 49.5 experience each: 99 together gives 36 at the rate, where 49 + 49 would give 35.
  sum.add(spoils(45, 110, 2, 7), 0);
  // Draws of 0 and 1 give no card, 2 gives the enemy's first card and 3 its second.
  sum.add(spoils(45, 110, 2, 7), 1);
  sum.add(spoils(50, 100, 3, 10), 2);
  sum.add(spoils(60, 100, 4, 9), 3);
  const Saodang::Plan p = sum.plan();
  // 209 × 4 / 11 is 76, with the division done once on the whole sum.
  EXPECT_EQ(p.add_exp, (99 + 50 + 60) * 4 / 11);
  EXPECT_EQ(p.add_suipian, 11 * 4 / 11);
  EXPECT_EQ(p.add_goid_icon, 33 * 4 / 11);
  EXPECT_EQ(p.card_get, QStringList({QStringLiteral("A50"), QStringLiteral("B60")}));

  Saodang::Sum fractions;
  fractions.add(spoils(45, 110, 0, 0), 0);
  fractions.add(spoils(45, 110, 0, 0), 0);
  EXPECT_EQ(fractions.plan().add_exp, 36);
}

TEST(Saodang, OnePointAtATimeLevelsUpAtTheExactNeed) {
  std::int64_t level = 1, exp = 119;
  EXPECT_FALSE(Saodang::count_one_exp(level, exp));
  EXPECT_EQ(exp, 120);
  // The call that levels up adds no point; it spends the 120 already there.
  EXPECT_TRUE(Saodang::count_one_exp(level, exp));
  EXPECT_EQ(level, 2);
  EXPECT_EQ(exp, 0);
}

}  // namespace
}  // namespace wuxin
