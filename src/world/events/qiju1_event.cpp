/*
 * Runs a scene whose event_pro is stamina that counts down, one point for each board step.
 * Attaching a board goes through renew_day, which may refill the stamina; start_event then
 * remembers the level, add_rate spends it and stop_event logs the difference.
 */
#include "world/events/qiju1_event.h"

#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

void Qiju1Event::set_initial_data() {
  enevt_has_dia = true;
  event_type = QStringLiteral("scene");
  event_type_chinese = QStringLiteral("场景");
  event_dia = QString();  // an empty text, not none
  event_pic = QStringLiteral("art/pic/map/tiandaoqiyi.png");
  event_last_time = 4;
  event_pro = 100;
  event_max_pro = 100;
  event_state = QLatin1String(state_wait);
  is_first = true;
  show_event_refer = false;
  event_refer = QStringLiteral("经天纬地，纵横乾坤。");
  event_sound = QStringLiteral("art/sound/bgm/tiandao.ogg");
  event_include = {};
  event_include.add(QStringLiteral("刀锯狱"));  // the way back
  event_is_first_find = true;
  event_show_name = false;
}

void Qiju1Event::set_board(std::shared_ptr<QijuBoard> board) {
  board_ = std::move(board);
  renew_day();
}

void Qiju1Event::renew_day() {
  if (!board_) return;
  // Asked before make_current, because the replacement board would no longer report that the day
  // is over and the refill would be skipped.
  const bool new_day = board_->get_date();
  board_->make_current();
  if (!new_day) return;
  event_pro = event_max_pro;
  save_event();
}

void Qiju1Event::on_event_in_main() {
  emit ctx_.bus.play_temp_bgm(welcome_sound);
  ctx_.global.show_main_card_name();
}

void Qiju1Event::on_event_find() { announce_find(welcome_sound); }

void Qiju1Event::start_event() {
  start_stamina_ = event_pro;
  log_explore_start();
}

void Qiju1Event::add_rate() {
  --event_pro;
  show_notice(QStringLiteral("%1探索进度 + 1 , 体力 - 1").arg(event_name), QStringLiteral("base"));
  if (board_) board_->on_rate_add();
  save_event();
}

// Stamina falls, so the start value comes first: begun at 100 and stopped at 97, the log gets 3.
void Qiju1Event::stop_event() { log_explore_end(start_stamina_ - event_pro); }

}  // namespace wuxin
