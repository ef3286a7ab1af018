#pragma once

#include <cstdint>

#include <QStringList>

#include "world/skill_levels.h"

namespace wuxin {

// The player's record as numbers: what cultivation, levels and fights change. The battle's
// PlayerInfo is this plus its fight behaviour and its file; the mind-states and the rewards
// work on this part alone.
struct PlayerFigures {
  std::int64_t HP = 5;
  std::int64_t AP = 2;
  std::int64_t MP = 2;
  std::int64_t max_hp = 5;
  std::int64_t max_ap = 2;
  std::int64_t max_mp = 2;
  QStringList hasCard = {QStringLiteral("Gongji1Card"), QStringLiteral("Gedang1Card")};
  SkillLevels hasSkill;
  std::int64_t level = 1;
  std::int64_t used_point = 0;  // always the sum of the five levels
  std::int64_t exp = 0;         // within the current level

  std::int64_t free_points() const { return level - used_point; }

  bool operator==(const PlayerFigures&) const = default;
};

}  // namespace wuxin
