/*
 * Turns signals from the hub into the state the cover layer shows. A dialogue dims the scene and
 * puts the layer at 102; a notice or a reward puts it at 201. Layer and dimming emit only when the
 * value really changes, while each notice emits even if its text repeats. detach() cuts the hub
 * first, so nothing can restart the timer it then stops.
 */
#include "screens/scene/cover.h"

#include "game/game.h"
#include "world/color_tool.h"
#include "world/signal_bus.h"

namespace wuxin {

Cover::Cover(Game& game, QObject* parent)
    : QObject(parent),
      bus_(game.signal_bus()),
      reward_panel_(game),
      notice_color_(ColorTool::get_color_by_type({}).name()),
      notice_timer_(game.clock(), [this] { emit notice_over(); }) {
  connect(&bus_, &SignalBus::show_dialogue, this, &Cover::show_dialogue_cover);
  connect(&bus_, &SignalBus::show_info_dia, this, &Cover::show_info_dia);
  connect(&bus_, &SignalBus::hide_cover_layer, this, &Cover::hide_cover_layer);
  connect(&bus_, &SignalBus::get_something_info, this,
          [this](const QString& info, const QString& card_res) {
            set_layer(notice_layer);
            reward_panel_.set_get_some_thing(info, card_res);
          });
  connect(&bus_, &SignalBus::get_something_from_saodang, this, [this](const QStringList& enemys) {
    set_layer(notice_layer);
    reward_panel_.set_get_some_thing_from_saodang(enemys);
  });
}

void Cover::detach() {
  disconnect(&bus_, nullptr, this, nullptr);
  notice_timer_.stop();
  reward_panel_.stop();
}

void Cover::show_dialogue_cover() {
  set_dimmed(true);
  set_layer(dialogue_layer);
}

void Cover::show_info_dia(const QString& info, const QString& type) {
  set_layer(notice_layer);
  notice_ = info;
  notice_color_ = ColorTool::get_color_by_type(type).name();
  ++notice_serial_;
  notice_timer_.start(notice_time, false);
  emit notice_changed();
}

// Only the dimming is undone; the layer stays where it was. The signal to the hub then restarts
// the enemy countdowns that are armed.
void Cover::hide_cover_layer() {
  set_dimmed(false);
  emit bus_.re_start_enemy();
}

void Cover::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  emit layer_changed();
}

void Cover::set_dimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  emit dimmed_changed();
}

}  // namespace wuxin
