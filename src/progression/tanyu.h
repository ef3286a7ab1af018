#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "progression/player_figures.h"
#include "world/skill_levels.h"

namespace wuxin {

class SignalBus;

// Greed (贪欲): initiative points, and from level 10 a new initiative contest at the end of
// the holder's turn.
class Tanyu {
 public:
  static constexpr MindState state = MindState::tanyu;
  static inline const QString name = QStringLiteral("贪欲");
  static constexpr std::int64_t re_round_level = 10;

  struct Level {
    QString curr;   // what this level adds over the one below
    QString total;  // the whole effect held at this level
    std::int64_t total_num;
  };

  // Levels 1 to 20; level 0 has no entry.
  static const std::map<std::int64_t, Level>& tanyu_dir();

  // Initiative points of a greed level: 0 at level 0; levels past the table hold its top.
  static std::int64_t get_point(std::int64_t num);
  static bool re_round(const SkillLevels& has_skill);

  // One level more for the player, and its notice; changes no gauge. The caller saves.
  static void add_level(PlayerFigures& player, SignalBus& bus);
  static void reset(PlayerFigures& player, SignalBus& bus);
};

}  // namespace wuxin
