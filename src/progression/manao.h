#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "progression/player_figures.h"

namespace wuxin {

class SignalBus;

// Arrogance (慢傲): the player's maximum AP and MP.
class Manao {
 public:
  static constexpr MindState state = MindState::manao;
  static inline const QString name = QStringLiteral("慢傲");

  struct Points {
    std::int64_t ap;
    std::int64_t mp;
  };
  struct Level {
    QString curr;
    QString total;
    Points add;   // maxima gained on reaching this level
    Points less;  // what a reset from this level takes away
  };

  static const std::map<std::int64_t, Level>& manao_dir();

  // Only the maxima change; the current AP and MP wait for the next turn's refill.
  static void add_level(PlayerFigures& player, SignalBus& bus);
  static void reset(PlayerFigures& player, SignalBus& bus);
};

}  // namespace wuxin
