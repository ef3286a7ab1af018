/*
 * Pins the experience arithmetic and the rewards of a fight: the experience each level needs, how
 * a percentage bonus is cut or counted up, and the experience, fragments and gold an enemy yields.
 * The reward test feeds scripted draws in and reads back the ranges that were asked for, so it
 * fixes both the ranges and what is made of the draw.
 */
#include "progression/exp_tool.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/clock.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/events/chenfeiji_event.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

TEST(ExpTool, TheExperienceEachLevelNeeds) {
  // Each row fits level³ + 120 × level: level 4 needs 64 + 480 = 544, level 20 needs 8000 + 2400 =
  // 10400.
  const std::vector<std::pair<std::int64_t, std::int64_t>> needs = {
      {1, 121}, {2, 248}, {3, 387}, {4, 544}, {5, 725}, {6, 936}, {20, 10400}};
  for (const auto& [level, need] : needs)
    EXPECT_EQ(ExpTool::get_player_this_level_need_exp(level), need) << level;
}

TEST(ExpTool, AFractionIsShownCutAndCountedUpWithoutRoundingDrift) {
  // 45 × 110 is 4950 hundredths, so 49.5: whole() drops the half, counted() goes up to the next
  // integer.
  EXPECT_EQ((ExpReward{45, 110}.whole()), 49);
  EXPECT_EQ((ExpReward{45, 110}.counted()), 50);
  EXPECT_DOUBLE_EQ((ExpReward{45, 110}.value()), 49.5);
  // An exact product must come out the same both ways; taking the ceiling of the double product
  // would give 45.
  EXPECT_EQ((ExpReward{40, 110}.whole()), 44);
  EXPECT_EQ((ExpReward{40, 110}.counted()), 44);  // 40 × 1.1 in doubles is a hair above 44
  EXPECT_EQ((ExpReward{156, 100}.counted()), 156);
}

// Members are built in the order they are declared and each takes those above it, so the order
// matters: the store needs the directory, the log the store, and the enemy the context of a
// finished Global.
struct RewardsTest : ::testing::Test {
  testing::TempDir dir;
  Clock clock;
  ScriptedRandom random;
  SignalBus bus;
  RecordStore store{dir.path(), "test-pass-phrase-0123456789a"};
  LogGame log{store};
  Global global{store, bus, log, random, clock};
  ChenfeijiEvent enemy{global.context()};
  PlayerFigures player;
};

TEST_F(RewardsTest, EnemyLevelSetsTheRangesAndBothSidesDoubtRaiseTheExperience) {
  struct Case {
    std::int64_t enemy_level, player_level, enemy_doubt, player_doubt;
    std::pair<std::int64_t, std::int64_t> exp_range, gold_span;
    // Percent is 100 plus what each side's doubt level gives. In the last row levels 3 and 1 give
    // 10 each, so 120, and the fragments are the enemy's level 1 plus one.
    std::int64_t percent, suipian;
  };
  const std::vector<Case> cases = {
      {1, 1, 0, 0, {36, 74}, {0, 3}, 100, 1},
      {3, 1, 0, 0, {114, 156}, {0, 10}, 100, 3},
      {4, 5, 0, 0, {156, 200}, {0, 41}, 100, 4},
      {1, 1, 3, 1, {36, 74}, {0, 3}, 120, 2},  // level 1 adds no fragment, level 3 one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy_level);
    enemy.level = c.enemy_level;
    enemy.hasSkill.yizheng = c.enemy_doubt;
    player.level = c.player_level;
    player.hasSkill.yizheng = c.player_doubt;
    // The draws are pushed in the order they are used: the bottom of the experience range first,
    // then the top of the gold range. get_add_suipian takes no random source, so calling it in
    // between does not shift them.
    random.push(c.exp_range.first);
    random.push(c.gold_span.second);
    const ExpReward exp = ExpTool::get_add_exp(enemy, player, random);
    EXPECT_EQ(exp, (ExpReward{c.exp_range.first, c.percent}));
    EXPECT_EQ(ExpTool::get_add_suipian(enemy, player), c.suipian);
    // Gold is the enemy's level plus the draw: in the third row 4 + 41 = 45.
    EXPECT_EQ(ExpTool::get_add_gold(enemy, player, random), c.enemy_level + c.gold_span.second);
    // The source is shared by all the cases and keeps its earlier requests, so only the last two
    // belong to this one.
    const auto asked = std::vector(random.asked().end() - 2, random.asked().end());
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{c.exp_range, c.gold_span}));
  }
  EXPECT_EQ(random.errors(), 0);
}

}  // namespace
}  // namespace wuxin
