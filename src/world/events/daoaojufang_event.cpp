/*
 * Sets the workshop's starting data, opens its dialogue when the player looks at it, and brings up
 * the bottom buttons when it ends.
 */
#include "world/events/daoaojufang_event.h"

#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

namespace {
const QString dialogue = QStringLiteral("dialogue_res/daoju.dialogue");
}

void DaoaojufangEvent::set_initial_data() {
  enevt_has_dia = false;
  event_type = QStringLiteral("article");
  event_type_chinese = QStringLiteral("物品");
  event_dia = dialogue;
  event_pic = QStringLiteral("art/pic/map/daojufang.png");
  event_last_time = -1;
  event_pro = 100;
  event_max_pro = 100;
  event_state = QLatin1String(state_wait);
  event_main.reset();
  is_first = true;
  show_event_refer = false;
  event_refer = QStringLiteral("上书：偷工减料，欺上瞒下，拐诱妇女儿童，买卖不公之人，皆入此地。");
  event_sound = QStringLiteral("art/sound/wind.mp3");
  event_include = {};
  event_is_first_find = true;
  event_show_name = true;
}

void DaoaojufangEvent::see_event_detail() {
  emit ctx_.bus.show_dialogue(dialogue, QStringLiteral("find_daojufang"));
}

void DaoaojufangEvent::set_event_over() {
  // Directly connected slots run during this emit, while the event still reads as not over; the
  // base call after it changes the state and writes the record.
  emit ctx_.global.show_buttom_button();
  Event_Base::set_event_over();
}

}  // namespace wuxin
