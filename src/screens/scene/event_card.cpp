/*
 * Drives one card, either a scene card explored in place or an opened event such as an article,
 * enemy or shop. set_work_card() stores the event and connects the signals its role needs, and
 * build() derives the displayed state from the event. Exploration passes from start() to
 * on_frame(), which creates the timer, and on to on_tick(), which advances the event; stop()
 * leaves the cleanup to the next frame. Opened enemies and shops run on one-second beats instead.
 * retire() drops the timers and the connections to the hub and Global.
 */
#include "screens/scene/event_card.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/timer.h"
#include "game/game.h"
#include "goods/qiju_base.h"
#include "screens/scene/card_host.h"
#include "screens/scene/card_text.h"
#include "screens/scene/qiju_panel.h"
#include "world/color_tool.h"
#include "world/events/daoaoju_shop_event.h"
#include "world/events/enemy_base.h"
#include "world/events/qiju1_event.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

EventCard::EventCard(Game& game, CardHost& host, QObject* parent)
    : QObject(parent),
      game_(game),
      host_(host),
      countdown_(game.clock(), game.signal_bus(), [this] { enemy_second(); }) {}

EventCard::~EventCard() { retire(); }

void EventCard::set_work_card(EventPtr event, std::int64_t position) {
  event_ = std::move(event);
  position_ = position;
  SignalBus& bus = game_.signal_bus();
  // A scene card pauses and resumes its exploration. An opened card hides its controls during a
  // dialogue, and the build() run on hide_cover_layer brings them back.
  if (is_scene_card()) {
    connect(&bus, &SignalBus::pause_main_card, this, &EventCard::pause);
    connect(&bus, &SignalBus::restart_main_card, this, &EventCard::resume);
    auto* chess = dynamic_cast<Qiju1Event*>(event_.get());
    // The panel needs both casts to succeed; otherwise qiju_ stays null, and the code below tests
    // it before use.
    if (auto* board = chess ? dynamic_cast<Qiju_base*>(chess->board()) : nullptr) {
      qiju_ = std::make_unique<QijuPanel>(*chess, *board);
      // The day's first known date may renew the board and the stamina.
      connect(&game_.global(), &Global::internet_date_changed, this, &EventCard::build);
    }
  } else {
    connect(&bus, &SignalBus::show_dialogue, this, &EventCard::on_show_dialogue);
    connect(&bus, &SignalBus::hide_cover_layer, this, &EventCard::build);
  }
  build();
}

void EventCard::retire() {
  retired_ = true;
  // Dropping the frame hook and the timers first means no beat can call back into a retired card.
  every_frame_.reset();
  time_.reset();
  countdown_.discard();
  if (enemy_mode_) enemy_mode_->retire();
  shop_timer_.reset();
  disconnect(&game_.signal_bus(), nullptr, this, nullptr);
  disconnect(&game_.global(), nullptr, this, nullptr);
}

QObject* EventCard::qiju_object() const { return qiju_.get(); }

QString EventCard::kind_caption() const {
  return event_ ? event_->event_type_chinese.value_or(QString()) : QString();
}

void EventCard::build() {
  if (retired_ || !event_) return;
  show_face();
  progress_value_ = static_cast<double>(event_->event_pro);
  // At least 1, so the bar has a range even for an event whose maximum is 0 or negative.
  progress_max_ = static_cast<double>(std::max<std::int64_t>(event_->event_max_pro, 1));
  if (is_scene_card()) {
    mode_ = Mode::scene_card;
    show_scene_state();
  } else {
    const QString& type = event_->event_type;
    mode_ = type == u"scene"     ? Mode::scene
            : type == u"article" ? Mode::article
            : type == u"enemy"   ? Mode::enemy
            : type == u"shop"    ? Mode::shop
                                 : Mode::other;
    // These are defaults for the opened kinds; the enemy and shop builders below then fill in
    // their own parts.
    detail_visible_ = mode_ == Mode::scene || mode_ == Mode::article;
    buttons_visible_ = true;
    status_visible_ = false;
    if (mode_ == Mode::enemy) build_enemy();
    if (mode_ == Mode::shop) build_shop();
  }
  emit changed();
}

void EventCard::refresh_face() {
  if (retired_ || !event_) return;
  show_face();
  emit changed();
}

void EventCard::show_face() {
  name_ = card_text::shown_name(*event_);
  pic_ = event_->event_pic;
}

// The chess encounter's state is its stamina; every other scene shows its progress.
void EventCard::show_scene_state() {
  status_visible_ = true;
  if (event_->event_name != Qiju1Event::own_name) {
    status_text_ =
        QStringLiteral("探索进度： %1 / %2").arg(event_->event_pro).arg(event_->event_max_pro);
    explore_enabled_ = true;
    return;
  }
  if (qiju_) {
    // The refresh can change the event's progress, so the value build() copied earlier is read
    // again.
    qiju_->refresh();
    progress_value_ = static_cast<double>(event_->event_pro);
  }
  if (event_->event_pro > 0 && !(qiju_ && qiju_->complete())) {
    status_text_ =
        QStringLiteral("体力剩余： %1 / %2").arg(event_->event_pro).arg(event_->event_max_pro);
    explore_enabled_ = true;
    return;
  }
  // With event_pro above 0 this point is reached only when the board is complete; otherwise the
  // stamina is used up. Both cases disable exploring and end a run in progress, without marking it
  // for resume().
  status_text_ =
      event_->event_pro > 0 ? QijuPanel::complete_text : QStringLiteral("体力耗尽，无法进行探索");
  explore_enabled_ = false;
  stop(false);
}

void EventCard::explore() {
  if (retired_ || !is_scene_card()) return;
  // The button's caption doubles as the state: the start text means a press starts, and the other
  // text means it stops.
  if (explore_text_ == start_text) {
    if (explore_enabled_) start();
  } else {
    stop(false);
  }
  emit changed();
}

void EventCard::start() {
  status_visible_ = true;
  explore_text_ = stop_text;
  event_->start_event();
  is_start_ = true;
  // A resumed run keeps its old starting value, so the gain counts across the pause. Started at
  // 10, paused at 14 and resumed, it shows +6 at 16.
  if (!has_start_) start_pro_ = event_->event_pro;
  has_start_ = false;
  follow_frames();
}

// The timer itself goes at the next frame, so a press never cuts a tick in half.
void EventCard::stop(bool for_pause) {
  explore_text_ = start_text;
  // An idle card returns here before has_start_ is set, so a pause cannot make resume() start a
  // card that was not exploring.
  if (!is_start_) return;
  is_start_ = false;
  reset_ = true;
  if (for_pause) has_start_ = true;
  follow_frames();
}

// Exploring moves the bar every frame; a start or a stop takes effect at the next frame.
void EventCard::follow_frames() {
  // An existing hook is reused, so a start and a stop within one frame do not register two
  // callbacks.
  if (!every_frame_ && !retired_) every_frame_ = game_.clock().on_frame([this] { on_frame(); });
}

void EventCard::pause() {
  if (retired_) return;
  stop(true);
  emit changed();
}

void EventCard::resume() {
  if (retired_ || !has_start_) return;
  const auto& stack = game_.global().main_event();
  // Resumes only when this event is alone on the stack. Otherwise has_start_ stays set, and a
  // later restart signal can still succeed.
  if (stack.size() != 1 || stack.front() != event_) return;
  start();
  emit changed();
}

void EventCard::on_frame() {
  // A pending stop is handled before anything else, so the old timer is gone before a running card
  // creates its next one.
  if (reset_) {
    time_.reset();
    panel_visible_ = false;
    reset_ = false;
    event_->stop_event();
    emit changed();
  }
  if (!is_start_) {
    every_frame_.reset();  // safe inside its own callback
    return;
  }
  const double interval = static_cast<double>(std::max<std::int64_t>(event_->event_last_time, 1));
  // changed goes out only when the panel appears or the interval differs; the steady per-frame
  // movement uses frame_changed.
  if (!panel_visible_ || interval_max_ != interval) {
    panel_visible_ = true;
    interval_max_ = interval;
    emit changed();
  }
  if (!time_) {
    time_ = std::make_unique<Timer>(game_.clock(), [this] { on_tick(); });
    time_->start_seconds(interval, true);
    interval_value_ = 0;
    gain_text_.clear();
    emit changed();
  } else {
    // Elapsed time in seconds from microseconds: an interval of 5000000 with 3500000 remaining
    // gives 1.5.
    interval_value_ = static_cast<double>(time_->interval() - time_->remaining()) / 1e6;
  }
  // Grows by one step per frame up to its limit; on_tick() sets it back to 1 so each new gain
  // grows again.
  if (gain_steps_ < gain_scale_steps) ++gain_steps_;
  emit frame_changed();
}

void EventCard::on_tick() {
  if (retired_) return;
  // The event advances first; the signal and all the texts after it then go by the new progress.
  event_->add_rate();
  emit game_.signal_bus().explore_tick();
  show_face();
  progress_value_ = static_cast<double>(event_->event_pro);
  // Absolute, because the value may also fall: from a start of 10, both 13 and 7 show +3.
  const std::int64_t gain = std::abs(event_->event_pro - start_pro_);
  gain_text_ = QStringLiteral("+%1").arg(gain);
  gain_steps_ = 1;
  gain_color_ = ColorTool::getColor(gain).name();
  // This may stop the run, for instance when the chess encounter's stamina reaches 0; the timer
  // then goes at the next frame.
  show_scene_state();
  emit changed();
  emit frame_changed();
}

void EventCard::close() {
  if (retired_ || is_scene_card()) return;
  // Removal must come before the restart signal, because resume() on the scene card accepts it
  // only with a single event on the stack.
  game_.global().remove_main_event();  // the area drops this card
  emit game_.signal_bus().restart_main_card();
}

void EventCard::enter() {
  if (retired_ || !enter_visible()) return;
  game_.global().change_main_event(event_->event_name);
}

void EventCard::view() {
  if (retired_ || !view_visible()) return;
  event_->see_event_detail();
}

void EventCard::on_show_dialogue() {
  detail_visible_ = false;
  buttons_visible_ = false;
  emit changed();
}

void EventCard::build_enemy() {
  // The mode object is made once and rebuilt afterwards, so its signal is connected a single time.
  // If the event is not an EnemyBase it stays null and only the countdown is shown.
  if (!enemy_mode_) {
    if (auto enemy = std::dynamic_pointer_cast<EnemyBase>(event_)) {
      enemy_mode_ = std::make_unique<EnemyCardMode>(game_, host_, std::move(enemy));
      connect(enemy_mode_.get(), &EnemyCardMode::enemy_changed, this, &EventCard::on_enemy_changed);
    }
  } else {
    enemy_mode_->rebuild();
  }
  show_enemy();
  if (frozen_)
    countdown_.discard();
  else
    countdown_.arm();  // replaces the beat of an earlier build
}

void EventCard::show_enemy() {
  // The frozen marker in either field counts. It is not an amount of time, so the bar is shown
  // full as 1 of 1 instead of using it.
  frozen_ = event_->event_max_pro == EnemyBase::frozen || event_->event_pro == EnemyBase::frozen;
  if (frozen_) {
    countdown_text_ = card_text::frozen_opened;
    countdown_value_ = countdown_max_ = 1;
    return;
  }
  countdown_text_ = countdown_time(event_->event_pro) + card_text::before_fight;
  countdown_value_ = static_cast<double>(event_->event_pro);
  countdown_max_ = static_cast<double>(std::max<std::int64_t>(event_->event_max_pro, 1));
}

// A talisman's effect shows at once; a freeze lets the beat go at its next second.
void EventCard::on_enemy_changed() {
  if (retired_) return;
  show_enemy();
  emit changed();
}

void EventCard::enemy_second() {
  auto enemy = std::dynamic_pointer_cast<EnemyBase>(event_);
  // This is where a freeze made between two beats ends the countdown.
  if (!enemy || event_->event_pro == EnemyBase::frozen) {
    countdown_.discard();
    show_enemy();
    emit changed();
    return;
  }
  // True means the time is up. The beat is dropped before the host starts the attack, so it cannot
  // fire a second time, and the card is not touched afterwards. The local pointer keeps the enemy
  // alive through the call.
  if (enemy->countdown_second()) {
    countdown_.discard();
    host_.enemy_attacks(enemy, false);
    return;
  }
  show_enemy();
  emit changed();
}

void EventCard::build_shop() {
  show_shop();
  // The stock panel is kept between builds, while the timer below is replaced each time, so
  // repeated builds leave one beat running.
  if (!shop_stock_)
    shop_stock_ = std::make_unique<ShopStockPanel>(
        game_, std::dynamic_pointer_cast<DaoaojuShopEvent>(event_));
  shop_stock_->show_state();
  shop_timer_ = std::make_unique<Timer>(game_.clock(), [this] { shop_second(); });
  shop_timer_->start(seconds(1), true);
}

void EventCard::shop_second() {
  // The shop advances before the stock panel and the labels read it, so they show the same second.
  if (auto* shop = dynamic_cast<DaoaojuShopEvent*>(event_.get())) shop->shop_tick();
  if (shop_stock_) shop_stock_->follow();
  show_shop();
  emit changed();
}

void EventCard::show_shop() {
  const auto* shop = dynamic_cast<const DaoaojuShopEvent*>(event_.get());
  // The maximum decides the state: above 0 the shop is open, at 0 or below it is closed.
  shop_open_ = event_->event_max_pro > 0;
  shop_label_ = shop_open_ ? card_text::shop_open : card_text::shop_closed_opened;
  shop_value_ = static_cast<double>(event_->event_pro);
  // Drawn in the shop's own panel, under its label and bar, not as the scene's status line.
  status_visible_ = false;
  status_text_ = shop ? shop->time_text() : QString();
}

}  // namespace wuxin
