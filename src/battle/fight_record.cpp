/*
 * Turns a recorded fight into JSON and back. Writing puts out each field as it stands; reading is
 * strict about whatever steers a replay and lenient about the rest. An unreadable draw, step or
 * speed rejects the whole record, since a replay built on it would drift from the fight, while
 * missing descriptive fields fall back to defaults.
 */
#include "battle/fight_record.h"

#include <array>
#include <utility>

#include "world/global.h"

namespace wuxin {

namespace {

// Serves both directions, so writing and reading cannot disagree. These keys are stored in saved
// fights: renaming one makes from_json reject every record with a step that uses the old key.
constexpr std::array<std::pair<BattleCore::Action, const char*>, 5> action_keys = {{
    {BattleCore::Action::play_card, "play"},
    {BattleCore::Action::end_turn, "end"},
    {BattleCore::Action::discard_toggle, "toggle"},
    {BattleCore::Action::discard_confirm, "discard"},
    {BattleCore::Action::surrender, "give_up"},
}};

QString text_of(const Json& j, std::string_view key) {
  return QString::fromStdString(get_text(j, key, {}));
}

}  // namespace

// The fallback is reached only by an action without a row in the table. A new action needs a row,
// or it would be saved as the end of a turn.
const char* action_key(BattleCore::Action a) {
  for (const auto& [action, key] : action_keys)
    if (action == a) return key;
  return "end";
}

// An unknown key gives nothing rather than a default, which lets from_json refuse the record.
std::optional<BattleCore::Action> action_from_key(std::string_view key) {
  for (const auto& [action, k] : action_keys)
    if (key == k) return action;
  return std::nullopt;
}

Json FightRecord::to_json() const {
  Json j = Json::object();
  j["id"] = id;
  j["enemy"] = enemy_name.toStdString();
  j["enemy_pic"] = enemy_pic.toStdString();
  j["start_by"] = start_by.toStdString();
  j["enemy_pro"] = enemy_pro;
  j["wait_enemy_use_buff"] = wait_enemy_use_buff;
  j["speed"] = speed;
  j["player_info"] = player;
  j["enemy_info"] = enemy;
  j["draws"] = draws;
  j["reals"] = reals;
  // Each step is a plain triple in the order action, index, time: playing card 2 at time 1500000
  // becomes ["play", 2, 1500000]. from_json reads by position, so the order must match.
  Json s = Json::array();
  for (const Step& step : steps)
    s.push_back(Json::array({action_key(step.action), step.index, step.at}));
  j["steps"] = std::move(s);
  j["winner"] = winner.toStdString();
  j["length"] = length;
  j["result"] = result;
  return j;
}

std::optional<FightRecord> FightRecord::from_json(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  FightRecord r;
  r.enemy_name = text_of(j, "enemy");
  const auto p = j.find("player_info");
  const auto e = j.find("enemy_info");
  // The enemy's name and both sides' figures are the minimum. They are checked first, before any
  // optional field is read.
  if (r.enemy_name.isEmpty() || p == j.end() || !p->is_object() || e == j.end() || !e->is_object())
    return std::nullopt;
  r.player = *p;
  r.enemy = *e;
  r.id = get_whole(j, "id", 0);
  r.enemy_pic = text_of(j, "enemy_pic");
  r.start_by = text_of(j, "start_by");
  r.enemy_pro = get_whole(j, "enemy_pro", 0);
  r.wait_enemy_use_buff = get_bool(j, "wait_enemy_use_buff", false);
  // Older records were all played at the normal pace. A pace this build never plays at would
  // replay another fight.
  r.speed = get_whole(j, "speed", 1);
  // A missing speed has become 1 by now and passes. A stored 0, or one above the maximum, is
  // refused.
  if (r.speed < 1 || r.speed > Global::max_battle_speed) return std::nullopt;
  // A missing list, or one that is not an array, leaves draws empty and the record is still
  // accepted; only a bad element inside an array rejects it.
  if (const auto it = j.find("draws"); it != j.end() && it->is_array())
    for (const Json& d : *it) {
      const auto v = as_whole(d);
      if (!v) return std::nullopt;  // a gap in the draws would replay another fight
      r.draws.push_back(*v);
    }
  if (const auto it = j.find("reals"); it != j.end() && it->is_array())
    for (const Json& d : *it) {
      const auto v = as_real(d);
      if (!v) return std::nullopt;
      r.reals.push_back(*v);
    }
  if (const auto it = j.find("steps"); it != j.end() && it->is_array())
    for (const Json& s : *it) {
      if (!s.is_array() || s.size() != 3) return std::nullopt;
      const auto key = as_text(s[0]);
      // A key that is not text ends up as no action, just like an unknown one, and both are
      // refused below.
      const auto action = key ? action_from_key(*key) : std::nullopt;
      const auto index = as_whole(s[1]);
      const auto at = as_whole(s[2]);
      if (!action || !index || !at) return std::nullopt;
      r.steps.push_back(Step{*action, *index, *at});
    }
  r.winner = text_of(j, "winner");
  r.length = get_whole(j, "length", 0);
  // Stays an empty object when absent, as for a fight whose result panel was never shown.
  if (const auto it = j.find("result"); it != j.end() && it->is_object()) r.result = *it;
  return r;
}

}  // namespace wuxin
