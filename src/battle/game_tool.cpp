#include "battle/game_tool.h"

#include "progression/tanyu.h"

namespace wuxin {

std::int64_t GameTool::get_xianshou_by_skill(const SkillLevels& skill) {
  return Tanyu::get_point(skill.tanyu);
}

}  // namespace wuxin
