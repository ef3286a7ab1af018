#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "progression/player_figures.h"

namespace wuxin {

class SignalBus;

// Anger (嗔忿): extra cards drawn each turn, and extra cards the player may keep.
class Chenfen {
 public:
  static constexpr MindState state = MindState::chenfen;
  static inline const QString name = QStringLiteral("嗔忿");

  struct Level {
    QString curr;
    QString total;
    std::int64_t get;   // extra cards drawn per turn
    std::int64_t keep;  // extra cards kept at the end of a turn
  };

  static const std::map<std::int64_t, Level>& chenfen_dir();

  static std::int64_t get_card_num(const SkillLevels& has_skill);
  static std::int64_t keep_card_num(const SkillLevels& has_skill);

  static void add_level(PlayerFigures& player, SignalBus& bus);
  static void reset(PlayerFigures& player, SignalBus& bus);
};

}  // namespace wuxin
