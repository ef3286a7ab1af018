/*
 * Pins the greed skill: the initiative points of each level, the level from which its holder may
 * contest the turn again, and the wording of both.
 */
#include "progression/tanyu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wuxin {
namespace {

TEST(Tanyu, InitiativePointsOfEachGreedLevel) {
  // Points equal the level up to 10, then grow faster: 12, 15, 19, 24, then 5 a level up to 49,
  // and a last jump to 60.
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {
      {0, 0},   {1, 1},   {9, 9},   {10, 10}, {11, 12}, {12, 15}, {13, 19}, {14, 24}, {15, 29},
      {16, 34}, {17, 39}, {18, 44}, {19, 49}, {20, 60}, {-1, 0},  {21, 60},  // outside the table:
                                                                             // nothing below, the
                                                                             // top above
  };
  for (const auto& [level, points] : cases) EXPECT_EQ(Tanyu::get_point(level), points) << level;
  EXPECT_EQ(Tanyu::tanyu_dir().size(), 20u);
}

TEST(Tanyu, FromLevelTenTheHolderMayContestAgain) {
  SkillLevels s;
  // 9 and 10 stand on either side of the threshold.
  s.tanyu = 9;
  EXPECT_FALSE(Tanyu::re_round(s));
  s.tanyu = 10;
  EXPECT_TRUE(Tanyu::re_round(s));
}

TEST(Tanyu, TextsSayWhatALevelAddsAndWhatItHoldsInAll) {
  const auto& dir = Tanyu::tanyu_dir();
  EXPECT_EQ(dir.at(1).curr, "增加1点先手点数。");
  EXPECT_EQ(dir.at(9).total, "增加9点先手点数");
  EXPECT_EQ(dir.at(10).curr,
            "增加1点先手点数。,在你的回合结束时再次进行先手点数的比拼，如果你获得胜利，则可以再次"
            "进行你的回合。");
  EXPECT_EQ(dir.at(10).total,
            "增加10点先手点数,在你的回合结束时再次进行先手点数的比拼，如果你获得胜利，则可以再次"
            "进行你的回合");
  // "curr" is the difference between neighbouring totals: 19 - 15 = 4 at level 13, and 60 - 49 =
  // 11 at level 20.
  EXPECT_EQ(dir.at(13).curr, "增加4点先手点数。");
  EXPECT_EQ(dir.at(20).curr, "增加11点先手点数。");
  EXPECT_EQ(dir.at(20).total,
            "增加60点先手点数,在你的回合结束时再次进行先手点数的比拼，如果你获得胜利，则可以再次"
            "进行你的回合");
}

}  // namespace
}  // namespace wuxin
