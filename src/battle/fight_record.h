#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "battle/battle_core.h"
#include "foundation/clock.h"
#include "foundation/json_record.h"

namespace wuxin {

// One fight as it was played, enough to play it again: where it started from (both sides'
// figures and mind-states, the enemy's countdown, who attacked), every draw of its dice, and
// every action of the player with its game time since the start, and the battle speed it was
// played at: the times are those of the game's clock, under which the fight's own clock ran
// that many times as fast. Draws rather than the
// engine's state: other parts of the game share the dice, and what they draw during a fight
// is none of the fight's business.
struct FightRecord {
  struct Step {
    BattleCore::Action action = BattleCore::Action::end_turn;
    std::int64_t index = -1;  // the card, for plays and discard choices
    Micros at = 0;            // since the fight started
    bool operator==(const Step&) const = default;
  };

  std::int64_t id = 0;  // counts up over the game; the log's entry of the fight names it
  QString enemy_name;
  QString enemy_pic;
  QString start_by;            // "player" or "enemy"
  std::int64_t enemy_pro = 0;  // the enemy's countdown: frozen enemies contest differently
  bool wait_enemy_use_buff = false;
  std::int64_t speed = 1;
  Json player = Json::object();  // PlayerInfo's record at the start
  Json enemy = Json::object();   // the enemy's figures as the fight set them up
  std::vector<std::int64_t> draws;
  std::vector<double> reals;
  std::vector<Step> steps;
  QString winner;                // "player" or "enemy"; empty while the fight is on
  Micros length = 0;             // from the start to the winning blow
  Json result = Json::object();  // the result panel's figures, once shown

  Json to_json() const;
  // Nothing when the entry lacks what a replay needs; odd forms of numbers are accepted.
  static std::optional<FightRecord> from_json(const Json& j);

  bool operator==(const FightRecord&) const = default;
};

const char* action_key(BattleCore::Action a);
std::optional<BattleCore::Action> action_from_key(std::string_view key);

}  // namespace wuxin
