/*
 * Copies the core's initiative state into plain fields for the view and runs the scale pulse on a
 * timer. refresh() takes over the whole state and emits one panel_changed, while pulse_step()
 * changes only the scale. Both paths are cut once retire_core() has cleared core_ and dropped the
 * timer.
 */
#include "screens/battle/initiative_panel.h"

#include <cmath>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/initiative.h"
#include "foundation/timer.h"

namespace wuxin {

InitiativePanel::InitiativePanel(BattleCore& core, FightInfo& fight, Clock& clock, QObject* parent)
    : QObject(parent), core_(&core), fight_(fight), clock_(clock) {
  connect(&core, &BattleCore::initiative_changed, this, &InitiativePanel::refresh);
  // After the core has heard it: the panel already shows whose turn it is.
  connect(&fight, &FightInfo::change_round, this, &InitiativePanel::on_round_changed);
}

InitiativePanel::~InitiativePanel() = default;

void InitiativePanel::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  disconnect(&fight_, nullptr, this, nullptr);
  core_ = nullptr;
  pulse_.reset();
}

void InitiativePanel::refresh() {
  if (!core_) return;
  const Initiative& i = core_->initiative();
  // A contest is held at full size; the pulse after it brings the panel back to half.
  if (i.stage() == Initiative::Stage::counting) {
    pulse_.reset();
    scale_ = start_scale;
  }
  shown_ = !i.hidden;
  player_number_ = static_cast<int>(i.player_label);
  enemy_number_ = static_cast<int>(i.enemy_label);
  labels_shown_ = i.labels_shown;
  icons_shown_ = i.icons_shown;
  player_attacks_ = i.attacker == Side::player;
  clashing_ = i.stage() == Initiative::Stage::clash;
  turned_ = clashing_ && i.move_to == 1;
  clash_offset_ = static_cast<double>(i.move_tip);
  // A hidden panel drops its pulse and keeps the scale reached so far.
  if (!shown_) pulse_.reset();
  emit panel_changed();
}

void InitiativePanel::on_round_changed() {
  if (!core_ || !shown_) return;
  growing_ = true;
  // A new round replaces a pulse still running. scale_ is not reset, so the new pulse grows from
  // the current size.
  pulse_ = std::make_unique<Timer>(clock_, [this] { pulse_step(); });
  pulse_->start_seconds(pulse_step_seconds);
}

void InitiativePanel::pulse_step() {
  if (growing_) {
    // Rounding to hundredths stops repeated 0.1 steps from drifting past the limits. From 0.5 it
    // takes five ticks to reach 1.0 and five more to return; from 1.0 the first tick only turns
    // the direction.
    scale_ = std::min(1.0, std::round((scale_ + 0.1) * 100) / 100);
    if (scale_ >= 1.0) growing_ = false;
  } else {
    scale_ = std::round((scale_ - 0.1) * 100) / 100;
    if (scale_ <= pulse_end) {
      scale_ = pulse_end;
      pulse_->stop();
    }
  }
  emit panel_changed();
}

}  // namespace wuxin
