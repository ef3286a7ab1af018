#pragma once

#include <QPointF>

namespace wuxin::battle_layout {

// Where the battle screen puts what the rules move, in design-canvas pixels (1080 x 2340).
// Positions are card centres unless said otherwise; the views place their items by these.

inline constexpr double canvas_width = 1080;
inline constexpr double canvas_height = 2340;
inline constexpr double card_width = 260;
inline constexpr double card_height = 380;

// The player's fan: the hand's middle and its top edge, along the bottom of the screen.
inline constexpr double player_hand_x = 540;
inline constexpr double player_hand_top = 1910;
// The enemy's fan hangs upside down from the top edge, at 0.7 size.
inline constexpr double enemy_hand_x = 540;
inline constexpr double enemy_hand_y = 160;
inline constexpr double enemy_card_scale = 0.7;

// Held rows: the first tile's centre and the step to the next.
inline constexpr double held_tile_width = 118;
inline constexpr double held_tile_height = 168;
inline constexpr double held_pitch = 132;
inline constexpr double enemy_row_x = 110;
inline constexpr double enemy_row_y = 790;
inline constexpr double player_row_x = 110;
inline constexpr double player_row_y = 1410;
// A held card shown over its tile.
inline constexpr double held_popup_scale = 1.0;

// Where an enemy's stamina card is turned face up, and how far it slides before it acts.
inline constexpr QPointF reveal_point{525, 1020};
inline constexpr double reveal_end_y = 1034;
inline constexpr double reveal_card_scale = 1.5;

inline QPointF held_slot(bool enemy, int index) {
  return {(enemy ? enemy_row_x : player_row_x) + held_pitch * index,
          enemy ? enemy_row_y : player_row_y};
}

}  // namespace wuxin::battle_layout
