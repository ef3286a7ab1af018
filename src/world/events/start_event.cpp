/*
 * Plays the opening dialogue and then hands the game over to the next scene. start_event only logs
 * and emits the dialogue signal; set_event_over saves this event and has Global replace the
 * main-event stack.
 */
#include "world/events/start_event.h"

#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

// A const at namespace scope is normally private to its source file; the extern declaration in the
// included header lets other scenes share this text.
const QString opening_text = QStringLiteral(
    "万事之始，所有因果的根源所在。\n我醒在无人知晓的角落，阴差阳错来到世人身前，我与众生互不识，"
    "同问何处来去也。");

namespace {
const QString dialogue = QStringLiteral("dialogue_res/初始回忆.dialogue");
}

void StartEvent::set_initial_data() {
  enevt_has_dia = true;
  event_type = QStringLiteral("scene");
  event_type_chinese.reset();
  event_dia = dialogue;
  event_pic = QStringLiteral("art/pic/map/f0c6972f23cecd3a027d95c98ac8af59.jpg");
  event_last_time = -1;
  event_pro = 100;
  event_max_pro = 100;
  event_state = QLatin1String(state_wait);
  event_main = 1;
  is_first = true;
  show_event_refer = false;
  event_refer = opening_text;
  event_sound = QStringLiteral("art/sound/chushihuiyi.mp3");
  event_include = {};
  event_is_first_find = false;
  event_show_name = true;
}

void StartEvent::start_event() {
  ctx_.log.add_log(QStringLiteral("开始执行事件——初始回忆。"), QStringLiteral("基本"),
                   QStringLiteral("T1"));
  emit ctx_.bus.show_dialogue(dialogue, QStringLiteral("game_start"));
}

// Replaces the usual ending: the memory is not marked over, it hands the player to 游云阁.
void StartEvent::set_event_over() {
  ctx_.log.add_log(QStringLiteral("事件执行完毕——初始回忆。"), QStringLiteral("基本"),
                   QStringLiteral("T1"));
  // Must be cleared before change_main_event: Global::save_game returns at once while it is set,
  // so the move to the new scene would not be saved.
  ctx_.global.is_first_load_game = false;
  show_event_refer = true;
  save_event();
  ctx_.log.add_log(QStringLiteral("发现新场景——游云阁。"), QStringLiteral("发现"),
                   QStringLiteral("T1"));
  ctx_.global.change_main_event(QStringLiteral("游云阁"));
}

}  // namespace wuxin
