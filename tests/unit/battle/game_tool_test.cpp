/*
 * Checks that initiative follows the first skill level: at 0 it is 0, even with the others at 20.
 */
#include "battle/game_tool.h"

#include <gtest/gtest.h>

namespace wuxin {
namespace {

TEST(GameTool, InitiativeComesFromGreedAloneAndNoneWithoutIt) {
  EXPECT_EQ(GameTool::get_xianshou_by_skill(SkillLevels{}), 0);
  EXPECT_EQ(GameTool::get_xianshou_by_skill(SkillLevels{0, 20, 20, 20, 20}), 0);
  EXPECT_EQ(GameTool::get_xianshou_by_skill(SkillLevels{13, 1, 0, 0, 0}), 19);
}

}  // namespace
}  // namespace wuxin
