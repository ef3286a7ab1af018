/*
 * Runs a scene whose event_pro counts up from 0, saving after each step. start_event must come
 * before stop_event, since the logged gain is measured from the value it remembers.
 */
#include "world/events/youyunge_event.h"

#include "world/events/start_event.h"

namespace wuxin {

void YouyungeEvent::set_initial_data() {
  enevt_has_dia = false;
  event_type = QStringLiteral("scene");
  event_type_chinese.reset();
  event_dia.reset();
  event_pic = QStringLiteral("art/pic/map/youyunge.png");
  event_last_time = 3;
  event_pro = 0;
  event_max_pro = 1000;
  event_state = QLatin1String(state_wait);
  event_main = 1;
  is_first = true;
  show_event_refer = false;
  event_refer = opening_text;
  event_sound = QStringLiteral("art/sound/youyunge_kaichang.mp3");
  event_include = {};
  event_include.add(QStringLiteral("方沐春"));
  event_is_first_find = false;
  event_show_name = false;
}

void YouyungeEvent::start_event() {
  start_pro_ = event_pro;
  log_explore_start();
}

void YouyungeEvent::add_rate() {
  ++event_pro;
  save_event();
}

// Logs only this exploration's gain: begun at 40 and stopped at 55, it gives 15.
void YouyungeEvent::stop_event() { log_explore_end(event_pro - start_pro_); }

}  // namespace wuxin
