/*
 * Reaches a mind-state's level field and its JSON key through two parallel tables indexed by the
 * enumerator's value, which element access, saving and loading all share.
 */
#include "world/skill_levels.h"

namespace wuxin {

namespace {

// Must stand in MindState's order, as key_of must: index() is an unchecked cast, so a state added
// or moved in one table alone would pair levels with wrong keys.
constexpr std::array<std::int64_t SkillLevels::*, 5> member_of = {
    &SkillLevels::tanyu, &SkillLevels::chenfen, &SkillLevels::chinian, &SkillLevels::manao,
    &SkillLevels::yizheng};

constexpr std::array<std::string_view, 5> key_of = {"tanyu", "chenfen", "chinian", "manao",
                                                    "yizheng"};

std::size_t index(MindState s) { return static_cast<std::size_t>(s); }

}  // namespace

std::string_view SkillLevels::key(MindState s) { return key_of[index(s)]; }

std::int64_t& SkillLevels::operator[](MindState s) { return this->*member_of[index(s)]; }

std::int64_t SkillLevels::operator[](MindState s) const { return this->*member_of[index(s)]; }

Json SkillLevels::to_json() const {
  Json j = Json::object();
  for (const MindState s : all) j[std::string(key(s))] = (*this)[s];
  return j;
}

SkillLevels SkillLevels::from_json(const Json& obj) {
  SkillLevels levels;
  // Outside 0 to the top level nothing of the game knows the level; it is not cultivated.
  for (const MindState s : all) {
    const std::int64_t v = get_whole(obj, key(s), 0);
    // Not clamped: a stored 21 becomes 0, not 20.
    levels[s] = v >= 0 && v <= top_level ? v : 0;
  }
  return levels;
}

}  // namespace wuxin
