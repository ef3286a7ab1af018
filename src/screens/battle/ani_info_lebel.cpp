/*
 * Shows one message at a time from two sources, the fight and the signal bus, and hides it after a
 * delay. Both end in play, but just the bus path sets a colour first. retire cuts both sources and
 * drops the pending hide.
 */
#include "screens/battle/ani_info_lebel.h"

#include "battle/fight_info.h"
#include "foundation/timer.h"
#include "world/color_tool.h"
#include "world/signal_bus.h"

namespace wuxin {

AniInfoLebel::AniInfoLebel(FightInfo& fight, SignalBus& bus, Clock& clock, QObject* parent)
    : QObject(parent), fight_(fight), bus_(bus), clock_(clock) {
  connect(&fight, &FightInfo::play_info_ani, this, &AniInfoLebel::set_ani_info_and_play);
  connect(&bus, &SignalBus::show_info_dia, this, &AniInfoLebel::show_indo);
}

AniInfoLebel::~AniInfoLebel() = default;

void AniInfoLebel::retire() {
  disconnect(&fight_, nullptr, this, nullptr);
  disconnect(&bus_, nullptr, this, nullptr);
  hide_.reset();
}

void AniInfoLebel::set_ani_info_and_play(const QString& text) { play(text); }

void AniInfoLebel::show_indo(const QString& text, const QString& type) {
  color_ = ColorTool::get_color_by_type(type).name();
  play(text);
}

void AniInfoLebel::play(const QString& text) {
  text_ = text;
  shown_ = true;
  ++serial_;
  // A fresh timer replaces the running one, so a message arriving 2.0 s after another hides at 4.4
  // s, not at 2.4 s.
  hide_ = std::make_unique<Timer>(clock_, [this] {
    shown_ = false;
    emit message_changed();
  });
  hide_->start_seconds(shown_seconds, false);
  emit message_changed();
}

}  // namespace wuxin
