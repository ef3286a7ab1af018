#pragma once

#include <cstdint>

#include "battle/hold_list.h"
#include "world/skill_levels.h"

namespace wuxin {

// Small helpers the battle shares with the screens that show a combatant.
class GameTool {
 public:
  // A combatant's initiative points: what its greed level gives.
  static std::int64_t get_xianshou_by_skill(const SkillLevels& skill);
  // The slots of a held row that are still there, in row order.
  static HoldSlots remove_null_in_array(const HoldList& arr);
};

}  // namespace wuxin
