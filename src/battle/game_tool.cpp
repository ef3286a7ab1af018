/*
 * Reads a combatant's initiative points off its tanyu level, and turns a row's weak references
 * into owning ones, so a caller can keep using slots that leave meanwhile.
 */
#include "battle/game_tool.h"

#include "battle/hold_card.h"
#include "progression/tanyu.h"

namespace wuxin {

std::int64_t GameTool::get_xianshou_by_skill(const SkillLevels& skill) {
  return Tanyu::get_point(skill.tanyu);
}

HoldSlots GameTool::remove_null_in_array(const HoldList& arr) {
  HoldSlots live;
  for (const auto& weak : arr)
    if (auto slot = weak.lock(); slot && !slot->removed) live.push_back(std::move(slot));
  return live;
}

}  // namespace wuxin
