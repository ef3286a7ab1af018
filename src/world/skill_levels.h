#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/json_record.h"

namespace wuxin {

// A combatant's level lies far below this: a record that says more is not taken, so that the
// experience a level needs (120 × L + L³) and the rewards stay well inside 64 bits.
inline constexpr std::int64_t max_combat_level = 100'000;

// The five mind-states, in the order records and the cultivation screen list them.
enum class MindState { tanyu, chenfen, chinian, manao, yizheng };

// A combatant's mind-state levels (its `hasSkill`), each 0 (not cultivated) to 20.
struct SkillLevels {
  static constexpr std::array<MindState, 5> all = {MindState::tanyu, MindState::chenfen,
                                                   MindState::chinian, MindState::manao,
                                                   MindState::yizheng};

  static constexpr std::int64_t top_level = 20;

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
  // Levels come back whole whatever number form they were stored in; a missing key, or a
  // level outside 0 to top_level, is 0.
  static SkillLevels from_json(const Json& obj);

  bool operator==(const SkillLevels&) const = default;
};

}  // namespace wuxin
