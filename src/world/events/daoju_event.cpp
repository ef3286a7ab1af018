/*
 * Drives the exploration of the scene: start_event notes the progress, each add_rate adds a point
 * and may reveal an event, and stop_event logs the gain. Revealed names go into event_include,
 * which is saved and so also keeps an enemy from being drawn again after a restart.
 */
#include "world/events/daoju_event.h"

#include "foundation/random.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {
const QString dialogue = QStringLiteral("dialogue_res/game_start.dialogue");
}

DaojuEvent::DaojuEvent(const WorldContext& ctx)
    : Event_Base(ctx, own_name),
      enemy_candidates_{QStringLiteral("小工"), QStringLiteral("陈肥己"), QStringLiteral("曾亦民"),
                        QStringLiteral("疯婆婆")} {}

void DaojuEvent::set_initial_data() {
  enevt_has_dia = true;
  event_type = QStringLiteral("scene");
  event_type_chinese = QStringLiteral("场景");
  event_dia = dialogue;
  event_pic = QStringLiteral("art/pic/map/daojuyu.png");
  event_last_time = 3;
  event_pro = 0;
  event_max_pro = 100;
  event_state = QLatin1String(state_wait);
  event_main.reset();
  is_first = true;
  show_event_refer = false;
  event_refer = QStringLiteral("偷工减料，欺上瞒下，拐诱妇女儿童，买卖不公之人，皆入此地。");
  event_sound = QStringLiteral("art/sound/daoju_bgm.wav");
  event_include = {};
  event_is_first_find = true;
  event_show_name = false;
}

// Its sound is the scene's music, which the main card area plays; only the opening is shown.
void DaojuEvent::on_event_in_main() {
  if (ctx_.global.is_first_load_game)
    emit ctx_.bus.show_dialogue(dialogue, QStringLiteral("game_start"));
}

void DaojuEvent::start_event() {
  // Held in memory only. Starting at 7 and stopping at 12 logs a gain of 5.
  start_pro_ = event_pro;
  log_explore_start();
}

void DaojuEvent::add_rate() {
  // Raised before the reveal, so the first tick of a new game meets case 1. The save below covers
  // ticks that reveal nothing.
  ++event_pro;
  show_notice(QStringLiteral("%1探索进度 + 1").arg(event_name), QStringLiteral("base"));
  reveal_by_progress();
  save_event();
}

void DaojuEvent::stop_event() { log_explore_end(event_pro - start_pro_); }

void DaojuEvent::reveal_by_progress() {
  switch (event_pro) {
    case 1:
      add_event_inscene(QStringLiteral("刀锯坊"));
      break;
    case 5:
      add_event_inscene(QStringLiteral("志公商店"));
      break;
    case 10:
      add_event_inscene(QStringLiteral("天道棋壹"));
      break;
    default:
      roll_for_enemy();
  }
}

void DaojuEvent::roll_for_enemy() {
  // Any draw other than 0 ends the tick without an enemy.
  if (ctx_.random.range(0, 2) != 0) return;
  // A new object starts with the full list, so names already revealed are dropped before the first
  // one left is taken. With 小工 revealed, 陈肥己 comes next.
  enemy_candidates_.removeIf([this](const QString& n) { return event_include.contains(n); });
  if (enemy_candidates_.isEmpty()) return;
  add_event_inscene(enemy_candidates_.takeFirst());
}

void DaojuEvent::add_event_inscene(const QString& add_event_name) {
  // Appends without looking for duplicates, so callers pass a name not yet revealed. The save
  // comes before the signal, so the record is written by the time listeners react.
  event_include.add(add_event_name);
  save_event();
  emit ctx_.bus.restart_main_card_has_event();
}

}  // namespace wuxin
