/*
 * Lets the player give up the fight after a confirming question. When the end-turn state changes,
 * refresh derives the button's flags from the core; press opens the question and confirm passes
 * the surrender on.
 */
#include "screens/battle/surrender_button.h"

#include "battle/battle_core.h"

namespace wuxin {

SurrenderButton::SurrenderButton(BattleCore& core, QObject* parent)
    : QObject(parent), core_(&core) {
  connect(&core, &BattleCore::end_turn_changed, this, &SurrenderButton::refresh);
}

void SurrenderButton::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
  // Without a core, refresh turns all three flags off.
  refresh();
}

void SurrenderButton::make_read_only() {
  read_only_ = true;
  refresh();
}

void SurrenderButton::refresh() {
  shown_ = !read_only_ && core_ && core_->end_turn_shown() && !core_->is_over();
  enabled_ = shown_ && core_->end_turn_enabled();
  // A question left open when the turn passes or the fight ends is no longer asked.
  asking_ = asking_ && enabled_;
  emit button_changed();
}

void SurrenderButton::press() {
  if (!enabled_ || asking_) return;
  asking_ = true;
  emit button_changed();
}

void SurrenderButton::confirm() {
  if (!asking_) return;
  // The question is closed first, so a refresh set off by surrender finds it settled; core_ is
  // tested after the signal because a handler could retire it.
  asking_ = false;
  emit button_changed();
  if (core_) core_->surrender();
}

void SurrenderButton::cancel() {
  if (!asking_) return;
  asking_ = false;
  emit button_changed();
}

}  // namespace wuxin
