/*
 * Runs the enemy's held row on timers: a card's flight into its slot and the clean-up at the
 * enemy's first round. Both raise on_enemy_is_use_card while they last, so each way out has to
 * lower it again.
 */
#include "battle/enemy_hold_row.h"

#include "battle/fight_info.h"
#include "battle/hold_card.h"
#include "foundation/timer.h"

namespace wuxin {

EnemyHoldRow::EnemyHoldRow(Clock& clock, Random& random, FightInfo& fight)
    : HoldRow(Side::enemy, clock, random, fight) {}

EnemyHoldRow::~EnemyHoldRow() = default;

void EnemyHoldRow::enter(const CardPtr& card) {
  if (flying_) land();  // never two at once; the busy flag keeps the enemy to one
  fight().on_enemy_is_use_card = true;
  // The slot joins the row at once but stays hidden and marked as entering until the flight shows
  // it.
  flying_ = append(card);
  flying_->entering = true;
  flying_->visible = false;
  flying_->face_up = false;
  flight_step_ = 0;
  flight_ = std::make_unique<Timer>(clock(), [this] { flight_tick(); });
  flight_->start_seconds(flight_step_seconds);
  changed();
}

void EnemyHoldRow::flight_tick() {
  ++flight_step_;
  // A slot removed in mid-flight lands early, so the flag does not stay raised for it.
  if (flying_->removed || flight_step_ >= flight_steps) {
    land();
    return;
  }
  if (flight_step_ == slot_shown_at) flying_->visible = true;
  changed();
}

void EnemyHoldRow::land() {
  // Stopped but not destroyed, because land can run inside this timer's own callback.
  flight_->stop();
  flying_->entering = false;
  flying_->visible = true;
  flying_.reset();
  flight_step_ = 0;
  fight().on_enemy_is_use_card = false;
  publish();
  changed();
}

void EnemyHoldRow::on_round_changed() {
  if (fight().round_current != u"enemy" || fight().enemy_round_num != 1) return;
  fight().on_enemy_is_use_card = true;
  clean_up_ = std::make_unique<Timer>(clock(), [this] { clean_up_step(); });
  clean_up_->start_seconds(clean_up_step_seconds);
}

void EnemyHoldRow::clean_up_step() {
  if (!slots_.empty()) {
    // This copy of the pointer keeps the slot alive while it removes itself.
    const auto last = slots_.back();
    if (last->card_res->can_delete) last->remove_self();
  }
  if (!slots_.empty()) return;
  clean_up_->stop();
  fight().on_enemy_is_use_card = false;
}

void EnemyHoldRow::stop() {
  if (flying_) land();
  HoldRow::stop();
}

void EnemyHoldRow::cleared() { fight().on_enemy_is_use_card = false; }

}  // namespace wuxin
