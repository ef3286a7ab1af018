/*
 * Fills in the starting data of a character event. Its description is the shared opening_text
 * rather than a copy, and it has no type word, so announce_find would leave that part empty.
 */
#include "world/events/fangmuchun_event.h"

#include "world/events/start_event.h"

namespace wuxin {

void Fangmuchun_Event::set_initial_data() {
  enevt_has_dia = true;
  event_type = QStringLiteral("character");
  event_type_chinese.reset();
  event_dia.reset();
  event_pic = QStringLiteral("art/pic/character/fangmuchun.png");
  event_last_time = 3;
  event_pro = 0;
  event_max_pro = 0;
  event_state = QLatin1String(state_wait);
  event_main.reset();
  is_first = true;
  show_event_refer = false;
  event_refer = opening_text;
  event_sound = QStringLiteral("art/sound/fangmuchun.mp3");
  event_include = {};
  event_is_first_find = true;
  event_show_name = false;
}

}  // namespace wuxin
