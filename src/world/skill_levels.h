#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/json_record.h"

namespace wuxin {

// The five mind-states, in the order records and the cultivation screen list them.
enum class MindState { tanyu, chenfen, chinian, manao, yizheng };

// A combatant's mind-state levels (its `hasSkill`), each 0 (not cultivated) to 20.
struct SkillLevels {
  static constexpr std::array<MindState, 5> all = {MindState::tanyu, MindState::chenfen,
                                                   MindState::chinian, MindState::manao,
                                                   MindState::yizheng};

  std::int64_t tanyu = 0;
  std::int64_t chenfen = 0;
  std::int64_t chinian = 0;
  std::int64_t manao = 0;
  std::int64_t yizheng = 0;

  static std::string_view key(MindState s);

  std::int64_t& operator[](MindState s);
  std::int64_t operator[](MindState s) const;
  std::int64_t total() const { return tanyu + chenfen + chinian + manao + yizheng; }

  // {"tanyu": 0, "chenfen": 0, "chinian": 0, "manao": 0, "yizheng": 0}
  Json to_json() const;
  // Levels come back whole whatever number form they were stored in; a missing key is 0.
  static SkillLevels from_json(const Json& obj);

  bool operator==(const SkillLevels&) const = default;
};

}  // namespace wuxin
