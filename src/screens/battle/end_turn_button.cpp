/*
 * Works out the button's visibility, enabling and caption from the core and the fight at each
 * end_turn_changed, and passes a press on to the core. enabled_ implies shown_, so a read-only
 * button cannot end a turn.
 */
#include "screens/battle/end_turn_button.h"

#include "battle/battle_core.h"
#include "battle/fight_info.h"

namespace wuxin {

EndTurnButton::EndTurnButton(BattleCore& core, FightInfo& fight, QObject* parent)
    : QObject(parent), core_(&core), fight_(fight) {
  connect(&core, &BattleCore::end_turn_changed, this, &EndTurnButton::refresh);
}

void EndTurnButton::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
}

// Refreshing here hides the button without waiting for the core's next signal.
void EndTurnButton::make_read_only() {
  read_only_ = true;
  refresh();
}

void EndTurnButton::refresh() {
  if (!core_) return;
  shown_ = !read_only_ && core_->end_turn_shown();
  enabled_ = shown_ && core_->end_turn_enabled();
  // After the fight the caption stays as the last turn left it.
  if (!core_->is_over()) text_ = fight_.round_current == u"player" ? end_text : enemy_text;
  emit button_changed();
}

void EndTurnButton::on_self_preed() {
  if (core_ && enabled_) core_->end_turn();
}

}  // namespace wuxin
