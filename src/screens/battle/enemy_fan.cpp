/*
 * Poses the enemy's hand along the top of the canvas. A hand_changed for the enemy's side runs the
 * inherited sync, which calls set_card_pos to place the live cards; changes to the player's hand
 * are ignored.
 */
#include "screens/battle/enemy_fan.h"

#include <numbers>

#include "battle/battle_core.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/fan_layout.h"

namespace wuxin {

EnemyFan::EnemyFan(BattleCore& core, CardViews& views, QObject* parent)
    : HandFan(core.enemy_hand(), views, QStringLiteral("enemy_card_"), parent), core_(&core) {
  connect(&core, &BattleCore::hand_changed, this, [this](Side side) {
    if (side == Side::enemy) sync();
  });
}

void EnemyFan::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
  // Clears the inherited hand pointer too, so a later sync returns before it reads the hand.
  retire();
}

void EnemyFan::set_card_pos() {
  namespace L = battle_layout;
  const auto places = fan_layout::places(live_.size(), fan_layout::enemy_spacing_base);
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const fan_layout::Place& p = places[i];
    // Upside down: the arc bends towards the top edge and the turns go the other way.
    const auto at = fan_layout::inside(
        {L::enemy_hand_x + p.x, L::enemy_hand_y - p.y * L::enemy_card_scale}, p.angle,
        L::enemy_card_scale, L::card_width, L::card_height, L::canvas_width, L::canvas_height);
    // With three cards the angles are -0.1, 0 and 0.1 radian, so the rotations are about 185.7,
    // 180 and 174.3 degrees.
    live_[i]->set_pose({static_cast<int>(i), at.x, at.y, 180 - p.angle * 180 / std::numbers::pi,
                        L::enemy_card_scale, static_cast<int>(i), false, false});
    live_[i]->view().set_buuton_disabled(true);
  }
}

}  // namespace wuxin
