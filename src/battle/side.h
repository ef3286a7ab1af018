#pragma once

#include <QString>

namespace wuxin {

// The two sides of a fight. Records and rules name them by `class_info`.
enum class Side { player, enemy };

inline QString class_info_of(Side s) {
  return s == Side::enemy ? QStringLiteral("enemy") : QStringLiteral("player");
}

// Anything that is not "enemy" counts as the player's side, as the cards' signals choose.
inline Side side_of(const QString& class_info) {
  return class_info == u"enemy" ? Side::enemy : Side::player;
}

inline Side other_side(Side s) { return s == Side::enemy ? Side::player : Side::enemy; }

}  // namespace wuxin
