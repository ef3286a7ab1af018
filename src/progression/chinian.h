#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "progression/player_figures.h"

namespace wuxin {

class SignalBus;

// Delusion (痴念): maximum and current HP of the player.
class Chinian {
 public:
  static constexpr MindState state = MindState::chinian;
  static inline const QString name = QStringLiteral("痴念");

  struct Level {
    QString curr;
    QString total;
    std::int64_t add;   // HP gained on reaching this level
    std::int64_t less;  // HP a reset from this level takes away
  };

  static const std::map<std::int64_t, Level>& chinian_dir();

  // max_hp and HP grow together.
  static void add_level(PlayerFigures& player, SignalBus& bus);
  // Both fall by what the levels gave; the player keeps at least 1 HP.
  static void reset(PlayerFigures& player, SignalBus& bus);
};

}  // namespace wuxin
