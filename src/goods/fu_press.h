#pragma once

#include <cstdint>

#include "world/enemy_fu.h"

namespace wuxin {

// What a press of "探查", "驱散" or "镇魂" on an opened enemy card leads to. The card and its
// confirmation panel act on the answer; neither decides on its own.
enum class FuPress {
  show_figures,   // "探查" on an enemy already revealed
  confirm_fu,     // the confirmation panel in talisman mode
  spend_fu,       // one talisman spent, its effect applied
  confirm_ad,     // the confirmation panel in ad-coin mode
  spend_ad_coin,  // one ad coin spent instead, the effect applied
  request_ad,     // nothing to pay with: a rewarded ad, and no effect
};

struct FuPressState {
  EnemyFu fu;
  bool show_event_refer;  // the enemy's figures are already revealed
  bool check_fuzhuan;
  bool check_ad;
  std::int64_t fu_held;
  std::int64_t ad_coin;
};

FuPress route_fu_press(const FuPressState& s);

}  // namespace wuxin
