/*
 * Runs the shop's cycle on two progress fields, one step per shop_tick call, and words the time
 * left. event_pro counts down from 250 while open and up from -250 while closed, so its sign
 * follows the phase.
 */
#include "world/events/daoaoju_shop_event.h"

namespace wuxin {

void DaoaojuShopEvent::set_initial_data() {
  enevt_has_dia = false;
  event_type = QStringLiteral("shop");
  event_type_chinese = QStringLiteral("志公商店");
  event_dia = QString();  // an empty text, not none
  event_pic = QStringLiteral("art/pic/shop/daojushop.png");
  event_last_time = -1;
  event_pro = open_seconds;
  event_max_pro = open_seconds;
  event_state = QLatin1String(state_wait);
  is_first = true;
  show_event_refer = false;
  event_refer = QStringLiteral("公平买卖，童叟无欺，你情我愿，买定离手，概不退换。");
  event_sound = QStringLiteral("art/sound/shop/shop1.mp3");
  event_include = {};
  event_is_first_find = true;
  event_show_name = true;
}

DaoaojuShopEvent::Tick DaoaojuShopEvent::shop_tick() {
  if (is_open()) {
    // The step from 1 to 0 closes the shop within the same call, so no tick leaves 0 behind and a
    // full phase lasts 250 ticks.
    if (--event_pro > 0) return Tick::ticked;
    event_max_pro = 0;
    event_pro = -closed_seconds;
    return Tick::closed;
  }
  if (++event_pro < 0) return Tick::ticked;
  event_max_pro = open_seconds;
  event_pro = open_seconds;
  // The cycle also runs with no stock attached.
  if (stock_) stock_->renew_stock();
  return Tick::reopened;
}

QString DaoaojuShopEvent::time_text() const {
  return is_open() ? countdown_time(event_pro) + QStringLiteral("后补货")
                   : countdown_time(-event_pro) + QStringLiteral("后营业");
}

}  // namespace wuxin
