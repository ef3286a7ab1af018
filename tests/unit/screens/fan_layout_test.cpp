/*
 * Checks the geometry of the battle's card fan and of the card reveal against worked numbers, with
 * no window or running game. The fan tests follow a hand from the spacing of its cards, through
 * each card's place and turn, to the corrections that keep it on the screen. The reveal test
 * samples the pose of a card at chosen steps of its animation.
 */
#include "screens/battle/fan_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "screens/battle/battle_layout.h"
#include "screens/battle/reveal_panel.h"

namespace wuxin {
namespace {

using fan_layout::Place;

TEST(FanLayout, SpacingShrinksWithTheHandAndLosesAShareWhenEven) {
  struct Row {
    std::size_t n;
    double player, enemy;
  };
  // The figures fit a factor of 0.88 for each further card, and an even hand keeps 1 - 1/n of the
  // result. Three cards give 369.6 * 0.88 * 0.88 = 286.21824; four give 369.6 * 0.88^3 * 3/4 =
  // 188.904.
  const Row rows[] = {{1, 369.6, 220.0},           {2, 162.624, 96.8},
                      {3, 286.21824, 170.368},     {4, 188.904038, 112.442880},
                      {5, 221.647405, 131.932979}, {6, 162.541430, 96.750851}};
  for (const Row& r : rows) {
    EXPECT_NEAR(fan_layout::spacing(r.n, fan_layout::player_spacing_base), r.player, 1e-5) << r.n;
    EXPECT_NEAR(fan_layout::spacing(r.n, fan_layout::enemy_spacing_base), r.enemy, 1e-5) << r.n;
  }
}

TEST(FanLayout, PlacesTurnATenthOfARadianPerPlaceAndASelectedCardStandsUp) {
  struct Row {
    std::size_t n;
    std::optional<std::size_t> selected;
    std::size_t i;
    Place want;
  };
  // Three cards, 286.22 apart, on an arc that drops 14.30 px one place out.
  const Row rows[] = {
      {1, {}, 0, {0, 0, 0, 1, false}},
      {3, {}, 0, {-286.21824, 14.298990, -0.1, 1, false}},
      {3, {}, 1, {0, 0, 0, 1, false}},
      {3, {}, 2, {286.21824, 14.298990, 0.1, 1, false}},
      {4, {}, 0, {-283.356058, 21.211887, -0.15, 1, false}},
      // The selected card upright, raised 150 and larger; the others make (500 - s) / 2 room.
      {3, 1, 0, {-393.10912, 14.298990, -0.1, 0.65, false}},
      {3, 1, 1, {0, -150, 0, 1.25, true}},
      {3, 1, 2, {393.10912, 14.298990, 0.1, 0.65, false}},
      {3, 0, 0, {-286.21824, 14.298990 - 150, 0, 1.25, true}},
      {3, 0, 1, {106.89088, 0, 0, 0.65, false}},
  };
  for (const Row& r : rows) {
    const Place p = fan_layout::places(r.n, fan_layout::player_spacing_base, r.selected)[r.i];
    SCOPED_TRACE(testing::Message() << r.n << " cards, card " << r.i);
    EXPECT_NEAR(p.x, r.want.x, 1e-5);
    EXPECT_NEAR(p.y, r.want.y, 1e-5);
    EXPECT_NEAR(p.angle, r.want.angle, 1e-9);
    EXPECT_EQ(p.scale, r.want.scale);
    EXPECT_EQ(p.buttons_enabled, r.want.buttons_enabled);
  }
}

TEST(FanLayout, ACardIsPlayedFromEightHundredPixelsAboveTheHandsTopEdge) {
  // The hand's top edge is at 1910, so the limit lies at 1110. That height itself counts, and so
  // does a point beyond the top of the screen.
  EXPECT_FALSE(fan_layout::high_enough(1910 - 799.9, 1910));
  EXPECT_TRUE(fan_layout::high_enough(1910 - 800, 1910));
  EXPECT_TRUE(fan_layout::high_enough(-50, 1910));
}

TEST(FanLayout, AWideFanIsDrawnCloserAndTheSelectedCardKeptOnScreen) {
  auto places = fan_layout::places(9, fan_layout::player_spacing_base);
  // Nine cards would span about 1063, so they are drawn in to 788. Three span about 572 and stay
  // as they are.
  fan_layout::fit_span(places, 788);
  EXPECT_NEAR(places.back().x - places.front().x, 788, 1e-9);
  EXPECT_NEAR(places[4].x, 0, 1e-9) << "about the middle";
  auto few = fan_layout::places(3, fan_layout::player_spacing_base);
  fan_layout::fit_span(few, 788);
  EXPECT_NEAR(few[0].x, -286.21824, 1e-5) << "a fan that fits is left alone";

  const Place left{-500, 0, 0, 1.25, true};  // 325 px wide
  // The result is a shift, not a position. The card's centre is at 540 - 500 = 40 and its half
  // width is 162.5, so its left edge is at -122.5 and needs 138.5 to reach 16.
  EXPECT_NEAR(fan_layout::keep_in_view(left, 260, 540, 16, 1064), 138.5, 1e-9);
  const Place middle{0, 0, 0, 1.25, true};
  EXPECT_EQ(fan_layout::keep_in_view(middle, 260, 540, 16, 1064), 0);
}

TEST(FanLayout, ATurnedCardIsKeptWhollyOnTheScreen) {
  const auto at = [](double x, double y, double angle) {
    return fan_layout::inside({x, y}, angle, 1, 260, 380, 1080, 2340);
  };
  EXPECT_EQ(at(540, 1000, 0.3).x, 540) << "inside already";
  EXPECT_EQ(at(540, 1000, 0.3).y, 1000);
  // Half the card must fit on each side of its centre: x is at least 260 / 2 = 130 and y at most
  // 2340 - 380 / 2 = 2150.
  EXPECT_EQ(at(100, 2300, 0).x, 130);
  EXPECT_EQ(at(100, 2300, 0).y, 2150);
  // Turned a quarter, it lies across: 380 wide, 260 high.
  EXPECT_NEAR(at(0, 0, std::acos(0.0)).x, 190, 1e-9);
  EXPECT_NEAR(at(0, 0, std::acos(0.0)).y, 130, 1e-9);
}

TEST(RevealPath, ApproachesInEightStepsTurnsFaceUpAndSlidesFifteenPixels) {
  const QPointF from(540, 5);
  const QPointF point = battle_layout::reveal_point;  // where the card is turned
  struct Row {
    int step;
    QPointF at;
    double scale, width;
  };
  // Position and scale run evenly over the first eight steps. The width then falls by 0.2 a step
  // to nothing at step 13, where the face changes unseen, and grows back by 0.1 a step. From step
  // 23 the card slides one pixel a step, 36 - 22 = 14 at the last row.
  const Row rows[] = {
      {0, from, 0.5, 1},
      {4, (from + point) / 2, 0.7, 1},
      {8, point, 0.9, 1},
      {9, point, 1, 0.8},
      {12, point, 1, 0.2},
      {13, point, 1, 0},  // face up from here
      {18, point, 1, 0.5},
      {22, point, 1, 0.9},
      {23, point + QPointF(0, 1), 1, 1},
      {36, point + QPointF(0, 14), 1, 1},
  };
  for (const Row& r : rows) {
    const RevealPanel::Pose p = RevealPanel::pose_at(r.step, from);
    SCOPED_TRACE(testing::Message() << "step " << r.step);
    EXPECT_NEAR(p.at.x(), r.at.x(), 1e-9);
    EXPECT_NEAR(p.at.y(), r.at.y(), 1e-9);
    EXPECT_NEAR(p.scale, r.scale, 1e-9);
    EXPECT_NEAR(p.width_factor, r.width, 1e-9);
  }
}

}  // namespace
}  // namespace wuxin
