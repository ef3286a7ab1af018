/*
 * Copies what the card displays out of its event, then refreshes those copies from timer callbacks
 * while an enemy counts down or a shop runs its cycle. set_work_card() comes first, since it
 * stores the event and starts the timing. A tap runs from touch_down() through touch_up() to
 * press(), which puts the event on the main stack. An enemy whose time is up is handed to the host
 * instead.
 */
#include "screens/scene/found_event_card.h"

#include <algorithm>
#include <cmath>

#include "foundation/timer.h"
#include "game/game.h"
#include "screens/scene/card_host.h"
#include "screens/scene/card_text.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {

FoundEventCard::FoundEventCard(Game& game, CardHost& host, QObject* parent)
    : QObject(parent),
      game_(game),
      host_(host),
      countdown_(game.clock(), game.signal_bus(), [this] { enemy_second(); }) {}

FoundEventCard::~FoundEventCard() { retire(); }

void FoundEventCard::set_work_card(EventPtr event, bool enemies_paused) {
  event_ = std::move(event);
  name_ = card_text::shown_name(*event_);
  pic_ = event_->event_pic;
  new_visible_ = event_->event_is_first_find;
  // Two flags, because they end at different moments: is_first is cleared and saved here, so
  // rebuilding the rows gives no second notice, while event_is_first_find lasts until the card is
  // pressed.
  if (event_->event_is_first_find && event_->is_first) {
    event_->on_event_find();
    event_->is_first = false;
    event_->save_event();
  }
  if (kind() == u"enemy") start_countdown(enemies_paused);
  if (kind() == u"shop") {
    show_shop();
    t_ = std::make_unique<Timer>(game_.clock(), [this] { shop_second(); });
    t_->start(seconds(1), true);
  }
  emit changed();
}

void FoundEventCard::retire() {
  retired_ = true;
  countdown_.discard();
  t_.reset();
}

void FoundEventCard::touch_down(double x, double y) {
  touch_ = true;
  touch_x_ = x;
  touch_y_ = y;
}

void FoundEventCard::touch_up(double x, double y) {
  if (!touch_) return;
  touch_ = false;
  // Straight-line distance: a move of (6, 8) is 10 and opens the card, while (9, 9) is about 12.7
  // and counts as a drag.
  if (std::hypot(x - touch_x_, y - touch_y_) <= tap_slop) press();
}

void FoundEventCard::press() {
  if (retired_ || !event_) return;
  const EventPtr event = event_;  // the rows are rebuilt under us: this card is retired
  Global& global = game_.global();
  global.add_main_event(event);
  event->on_event_in_main();
  game_.log_game().add_log(QStringLiteral("查看 —— %1").arg(event->event_name),
                           QStringLiteral("查看"), QStringLiteral("T3"));
  if (event->event_is_first_find) {
    event->event_is_first_find = false;
    event->save_event();
  }
  emit game_.signal_bus().pause_main_card();
}

void FoundEventCard::start_countdown(bool paused) {
  auto* enemy = dynamic_cast<EnemyBase*>(event_.get());
  if (enemy && enemy->arm_countdown()) countdown_.arm(paused);
  show_countdown();
}

void FoundEventCard::show_countdown() {
  // A negative maximum marks a frozen enemy. The bar is then set to 1 of 1, full and still.
  frozen_ = event_->event_max_pro < 0;
  if (frozen_) {
    countdown_text_ = card_text::frozen_found;
    countdown_value_ = countdown_max_ = 1;
    return;
  }
  countdown_text_ = countdown_time(event_->event_pro);
  countdown_value_ = static_cast<double>(event_->event_pro);
  // A maximum of 0 is raised to 1 so the bar keeps a usable range.
  countdown_max_ = static_cast<double>(std::max<std::int64_t>(event_->event_max_pro, 1));
}

void FoundEventCard::enemy_second() {
  auto enemy = std::dynamic_pointer_cast<EnemyBase>(event_);
  if (!enemy) return;
  const bool attacks = enemy->countdown_second();
  show_countdown();
  emit changed();
  if (!attacks) return;
  // Stopped before the host is told, so this countdown cannot report the same attack again.
  countdown_.discard();
  host_.enemy_attacks(enemy, true);
}

void FoundEventCard::shop_second() {
  if (auto* shop = dynamic_cast<DaoaojuShopEvent*>(event_.get())) shop->shop_tick();
  show_shop();
  emit changed();
}

void FoundEventCard::show_shop() {
  // The sign of the maximum carries the phase: above zero is open, zero or below is closed.
  shop_open_ = event_->event_max_pro > 0;
  shop_label_ = shop_open_ ? card_text::shop_open : card_text::shop_closed_found;
  shop_value_ = static_cast<double>(event_->event_pro);
}

}  // namespace wuxin
