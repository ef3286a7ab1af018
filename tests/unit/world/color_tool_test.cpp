/*
 * Pins the colours the game gives to numbers, log tiers and notice types, compared as lower-case
 * "#rrggbb" names. The tier and notice tables share keys such as "T5" and "T9" but are separate:
 * "T5" is the same in both, while "T9" differs.
 */
#include <gtest/gtest.h>

#include "world/color_tool.h"

namespace wuxin {
namespace {

TEST(ColorTool, GainColourCoversTenValuesEachAndRepeatsEvery120) {
  struct Case {
    long long num;
    const char* colour;
  };
  // Twelve bands of ten values make the cycle of 120: 1210 leaves 10 and falls in the second band,
  // 125 leaves 5 and falls in the first. The bands at 70 and 110 are both pure red.
  const Case cases[] = {
      {0, "#ff8000"},   {9, "#ff8000"},    {10, "#ffff00"},  {19, "#ffff00"},  {25, "#800000"},
      {39, "#00ff00"},  {40, "#00ff80"},   {55, "#00ffff"},  {60, "#0000ff"},  {70, "#ff0000"},
      {89, "#8000ff"},  {90, "#ff00ff"},   {100, "#ff0080"}, {119, "#ff0000"}, {120, "#ff8000"},
      {125, "#ff8000"}, {1210, "#ffff00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorTool::getColor(c.num).name(), c.colour) << c.num;
}

TEST(ColorTool, TierAndNoticeTables) {
  EXPECT_EQ(ColorTool::get_T_color("T1").name(), "#bbb5ac");
  EXPECT_EQ(ColorTool::get_T_color("T2").name(), "#93d5dc");
  EXPECT_EQ(ColorTool::get_T_color("T3"), ColorTool::get_T_color("T4"));
  EXPECT_EQ(ColorTool::get_T_color("T5").name(), "#2f90b9");
  EXPECT_EQ(ColorTool::get_T_color("T6").name(), "#1661ab");
  EXPECT_EQ(ColorTool::get_T_color("T7").name(), "#61649f");
  EXPECT_EQ(ColorTool::get_T_color("T8").name(), "#440e25");
  EXPECT_EQ(ColorTool::get_T_color("T9").name(), "#ee4866");

  EXPECT_EQ(ColorTool::get_color_by_type("base").name(), "#93d5dc");
  // Letter case does not matter for a notice type.
  EXPECT_EQ(ColorTool::get_color_by_type("BASE"), ColorTool::get_color_by_type("base"));
  EXPECT_EQ(ColorTool::get_color_by_type("find").name(), "#12aa9c");
  EXPECT_EQ(ColorTool::get_color_by_type("find"), ColorTool::get_color_by_type("T4"));
  EXPECT_EQ(ColorTool::get_color_by_type("T5").name(), "#2f90b9");
  EXPECT_EQ(ColorTool::get_color_by_type("T8").name(), "#440e25");
  EXPECT_EQ(ColorTool::get_color_by_type("T9").name(), "#ff0000");
  // "T1" to "T3" are log tiers, not notice types.
  EXPECT_EQ(ColorTool::get_color_by_type("T1").name(), "#ffffff");
}

}  // namespace
}  // namespace wuxin
