/*
 * Holds the player's figures and plays the player's side of a fight with them. Saving and loading
 * go through to_json() and apply_json(), and a load also follows game_load_over. During a fight
 * the gauges change in memory only; hits pass along the held row first, and the turn-start walk
 * clears wait_enemy_use_buff when it is done.
 */
#include "battle/player_info.h"

#include "battle/card_manager.h"
#include "battle/combat_rules.h"
#include "battle/fight_info.h"
#include "foundation/record_store.h"
#include "foundation/timer.h"
#include "progression/chenfen.h"
#include "world/global.h"

namespace wuxin {

PlayerInfo::PlayerInfo(RecordStore& records, Random& random, FightInfo& fight, Global& global,
                       QObject* parent)
    : QObject(parent), records_(records), random_(random), fight_(fight) {
  fight_.player_combatant = this;
  connect(&global, &Global::game_load_over, this, [this] { load_player_info(); });
}

PlayerInfo::~PlayerInfo() {
  // Another player object built on the same fight may have taken the place since; its registration
  // must stay.
  if (fight_.player_combatant == this) fight_.player_combatant = nullptr;
}

Json PlayerInfo::to_json() const {
  Json cards = Json::array();
  for (const QString& c : hasCard) cards.push_back(c.toStdString());
  Json j = Json::object();
  j["HP"] = HP;
  j["AP"] = AP;
  j["MP"] = MP;
  j["max_hp"] = max_hp;
  j["max_ap"] = max_ap;
  j["max_mp"] = max_mp;
  j["hasCard"] = std::move(cards);
  j["hasSkill"] = hasSkill.to_json();
  j["level"] = level;
  j["used_point"] = used_point;
  j["exp"] = exp;
  return j;
}

void PlayerInfo::apply_json(const Json& r) {
  // Each figure's present value is handed over as the fallback, so what is in memory matters when
  // a record is applied.
  HP = get_count(r, "HP", HP);
  AP = get_count(r, "AP", AP);
  MP = get_count(r, "MP", MP);
  max_hp = get_count(r, "max_hp", max_hp);
  max_ap = get_count(r, "max_ap", max_ap);
  max_mp = get_count(r, "max_mp", max_mp);
  // A missing or wrongly typed list keeps the cards already owned, while an empty array clears
  // them. Entries that are not strings are skipped, and the rest pass through known_cards().
  if (const auto it = r.find("hasCard"); it != r.end() && it->is_array()) {
    QStringList cards;
    for (const Json& c : *it)
      if (c.is_string()) cards << QString::fromStdString(c.get<std::string>());
    hasCard = CardManager::known_cards(cards, QString::fromLatin1(file_name));
  }
  if (const auto it = r.find("hasSkill"); it != r.end() && it->is_object())
    hasSkill = SkillLevels::from_json(*it);
  // A level above max_combat_level is ignored, not cut down to it: the present level stays.
  if (const std::int64_t v = get_count(r, "level", level); v <= max_combat_level) level = v;
  used_point = get_count(r, "used_point", used_point);
  exp = get_count(r, "exp", exp);
}

// Cards, points and what a fight paid are saved at once, not with the next batch.
void PlayerInfo::save_player_info() {
  records_.write(file_name, to_json());
  records_.write_now();
  // Sent last, once the store has the record and has been told to write it.
  emit player_info_saved();
}

bool PlayerInfo::load_player_info() {
  const RecordRead read = records_.read(file_name);
  if (!read.found() || !read.value.is_object()) return false;
  apply_json(read.value);
  return true;
}

void PlayerInfo::reset_hp() {
  HP = max_hp;
  save_player_info();
}

void PlayerInfo::add_level() {
  exp = 0;
  level += 1;
  HP = max_hp;
  save_player_info();
}

std::int64_t PlayerInfo::gauge(Gauge g) const {
  switch (g) {
    case Gauge::hp:
      return HP;
    case Gauge::ap:
      return AP;
    // MP is returned after the switch, so the function has a result on every path.
    case Gauge::mp:
      break;
  }
  return MP;
}

void PlayerInfo::set_gauge(Gauge g, std::int64_t value) {
  switch (g) {
    case Gauge::hp:
      HP = value;
      return;
    case Gauge::ap:
      AP = value;
      return;
    case Gauge::mp:
      MP = value;
      return;
  }
}

std::int64_t PlayerInfo::cells(Gauge g) const {
  switch (g) {
    case Gauge::hp:
      return max_hp;
    case Gauge::ap:
      return max_ap;
    case Gauge::mp:
      break;
  }
  return max_mp;
}

void PlayerInfo::on_hit(std::int64_t hit) {
  // HP is not lowered here: what the row lets through goes out as a signal, and a hit stopped
  // whole sends none.
  const std::int64_t left = combat_rules::hit_through_row(fight_.player_hold_card, hit);
  if (left > 0) emit fight_.less_player_hp(left);
}

QStringList PlayerInfo::load_card() {
  // The number of cards asked for is one more than the skill gives, so a skill worth 2 asks for 3.
  // The fight's own dice, when set, take the place of random_.
  return combat_rules::draw(fight_.player_all_card, hasCard, 2, 1 + Chenfen::get_card_num(hasSkill),
                            fight_.dice ? *fight_.dice : random_);
}

// The callback keeps references to this player and to the caller's timer, so both must last while
// it runs. The first step of the walk comes after turn_start_step, not at once.
void PlayerInfo::start_fight(Timer& t) {
  walk_.begin();
  t.set_callback([this, &t] {
    if (!walk_.step(fight_.enemy_hold_card, fight_.player_hold_card)) return;
    t.stop();
    // The player row's clean-up does nothing at its steps while this flag is set, so it can begin
    // removing cards only from here on.
    fight_.wait_enemy_use_buff = false;
  });
  t.start_seconds(turn_start_step);
}

}  // namespace wuxin
