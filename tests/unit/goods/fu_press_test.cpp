/*
 * Checks route_fu_press() with a table of states in which several conditions often hold at once,
 * so the rows fix which one wins. A revealed 探查 comes before confirmation, confirmation before a
 * held talisman, a held talisman before the ad-coin check, and that check before spending a coin
 * or requesting an ad.
 */
#include "goods/fu_press.h"

#include <gtest/gtest.h>

#include <vector>

namespace wuxin {
namespace {

struct PressCase {
  const char* what;
  FuPressState state;
  FuPress route;
};

TEST(FuPress, APressGoesToTheFirstRouteThatApplies) {
  const auto z = EnemyFu::zhenhun;
  // The last two numbers of a state are talismans held and ad coins: with 1 and 5 the talisman
  // goes first.
  const std::vector<PressCase> cases = {
      {"revealed: 探查 only shows",
       {EnemyFu::tancha, true, true, true, 0, 0},
       FuPress::show_figures},
      {"revealed does not stop 驱散",
       {EnemyFu::qusan, true, false, false, 1, 0},
       FuPress::spend_fu},
      {"confirmation on asks even with talismans",
       {z, false, true, true, 3, 3},
       FuPress::confirm_fu},
      {"confirmation on asks with nothing held",
       {z, false, true, false, 0, 0},
       FuPress::confirm_fu},
      {"held is spent even with coins", {z, false, false, true, 1, 5}, FuPress::spend_fu},
      {"none held, ad-coin check on", {z, false, false, true, 0, 1}, FuPress::confirm_ad},
      {"none held, ad-coin check off", {z, false, false, false, 0, 1}, FuPress::spend_ad_coin},
      {"nothing to pay with", {z, false, false, false, 0, 0}, FuPress::request_ad},
      {"nothing to pay with, ad-coin check on", {z, false, false, true, 0, 0}, FuPress::confirm_ad},
  };
  for (const PressCase& c : cases) EXPECT_EQ(route_fu_press(c.state), c.route) << c.what;
}

}  // namespace
}  // namespace wuxin
