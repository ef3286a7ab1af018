#include "world/events/enemy_base.h"

namespace wuxin {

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

bool EnemyBase::arm_countdown() {
  if (event_max_pro < 0) return false;
  if (event_pro <= 0 && event_max_pro > 0) event_pro = attack_again_after;
  return true;
}

bool EnemyBase::countdown_second() {
  --event_pro;
  save_event();
  if (event_pro > 0 || event_max_pro <= 0) return false;
  // The record keeps the value just written; arm_countdown gives the same delay after a restart.
  event_pro = attack_again_after;
  return true;
}

void EnemyBase::set_pro_by_fuhuo() {
  if (event_max_pro > 0) event_pro += revival_delay;
  save_event();
}

}  // namespace wuxin
