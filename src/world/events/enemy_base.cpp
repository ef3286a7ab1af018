/*
 * Keeps an enemy in two records: the event's own, with countdown and state, and one under enemy/
 * with the combat figures. init_event_data settles the event first, then loads the figures or
 * creates them from the profile. The countdown, revival and talisman methods all work on event_pro
 * and event_max_pro; arm_countdown changes them in memory only, the others save the event.
 */
#include "world/events/enemy_base.h"

#include <algorithm>

#include "foundation/random.h"
#include "foundation/record_store.h"

namespace wuxin {

namespace {

constexpr std::int64_t top_skill_level = 20;

}  // namespace

// The base class is initialised before the member, so profile.name is copied before the profile is
// moved from.
EnemyBase::EnemyBase(const WorldContext& ctx, Profile profile)
    : Event_Base(ctx, profile.name), profile_(std::move(profile)) {}

void EnemyBase::init_event_data() {
  Event_Base::init_event_data();
  set_enemy_info();
}

void EnemyBase::set_initial_data() {
  enevt_has_dia = false;
  event_type = QStringLiteral("enemy");
  event_type_chinese = QStringLiteral("敌人");
  event_dia.reset();
  event_pic = profile_.pic;
  event_last_time = -1;
  event_pro = profile_.countdown;
  event_state = QLatin1String(state_wait);
  event_main.reset();
  event_max_pro = profile_.countdown;
  event_refer = profile_.refer;
  show_event_refer = false;
  is_first = true;
  event_include = {};
  event_sound = profile_.sound;
  event_is_first_find = true;
  event_show_name = true;
}

void EnemyBase::set_enemy_info() {
  if (load_enemy_info(event_name)) return;
  level = profile_.figures.level;
  HP = profile_.figures.HP;
  AP = profile_.figures.AP;
  MP = profile_.figures.MP;
  hasCard = profile_.figures.hasCard;
  if (!has_skill_) set_skill_of_enemy();
  save_enemy_info();
}

Json EnemyBase::enemy_info_json() const {
  Json cards = Json::array();
  for (const QString& c : hasCard) cards.push_back(c.toStdString());
  Json j = Json::object();
  j["level"] = level;
  j["HP"] = HP;
  j["AP"] = AP;
  j["MP"] = MP;
  j["hasCard"] = std::move(cards);
  j["hasSkill"] = hasSkill.to_json();
  return j;
}

void EnemyBase::save_enemy_info() {
  ctx_.records.write(enemy_record_path(event_name), enemy_info_json());
}

bool EnemyBase::load_enemy_info(const QString& name_of_enemy) {
  const RecordRead read = ctx_.records.read(enemy_record_path(name_of_enemy));
  if (!read.found() || !read.value.is_object()) return false;
  const Json& r = read.value;
  // A level above the maximum is ignored and the present one stays.
  if (const std::int64_t v = get_count(r, "level", level); v <= max_combat_level) level = v;
  HP = get_count(r, "HP", HP);
  AP = get_count(r, "AP", AP);
  MP = get_count(r, "MP", MP);
  if (const auto it = r.find("hasCard"); it != r.end() && it->is_array()) {
    hasCard.clear();
    for (const Json& c : *it)
      if (c.is_string()) hasCard << QString::fromStdString(c.get<std::string>());
  }
  if (const auto it = r.find("hasSkill"); it != r.end() && it->is_object()) {
    hasSkill = SkillLevels::from_json(*it);
    has_skill_ = true;
  }
  return true;
}

void EnemyBase::set_skill_of_enemy() {
  // Each draw is capped by the points left and by 20, and yizheng takes the rest without a cap, so
  // the five add up to level. Level 3 with draws 1, 0, 1, 0 leaves yizheng 1.
  std::int64_t left = level;
  for (const MindState s :
       {MindState::tanyu, MindState::chenfen, MindState::chinian, MindState::manao}) {
    const std::int64_t n = ctx_.random.range(0, std::min(left, top_skill_level));
    hasSkill[s] = n;
    left -= n;
  }
  hasSkill.yizheng = left;
  has_skill_ = true;
}

bool EnemyBase::arm_countdown() {
  // A frozen enemy has a negative maximum and gets no countdown. For others, a counter found at 0
  // or below becomes 10, so the attack does not come the moment a card appears.
  if (event_max_pro < 0) return false;
  if (event_pro <= 0 && event_max_pro > 0) event_pro = attack_again_after;
  return true;
}

// Call it only after arm_countdown returned true: a step on a frozen enemy would move event_pro
// off the exact -100 that is_frozen looks for.
bool EnemyBase::countdown_second() {
  --event_pro;
  save_event();
  // The step from 1 to 0 is the attack.
  if (event_pro > 0 || event_max_pro <= 0) return false;
  // The record keeps the value just written; arm_countdown gives the same delay after a restart.
  event_pro = attack_again_after;
  return true;
}

void EnemyBase::set_pro_by_fuhuo() {
  // Only the time left grows, so it may exceed event_max_pro.
  if (event_max_pro > 0) event_pro += revival_delay;
  save_event();
}

void EnemyBase::use_fu(EnemyFu fu) {
  switch (fu) {
    case EnemyFu::tancha:
      show_event_refer = true;
      break;
    case EnemyFu::qusan:
      // Both values move together, which keeps the time already elapsed: 100 left of 250 becomes
      // 400 left of 550.
      event_max_pro += qusan_delay;
      event_pro += qusan_delay;
      break;
    case EnemyFu::zhenhun:
      // Both are needed: the negative maximum stops arm_countdown and the revival delay, while
      // is_frozen tests event_pro.
      event_max_pro = event_pro = frozen;
      break;
  }
  save_event();
}

}  // namespace wuxin
