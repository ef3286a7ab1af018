/*
 * Runs one held card through its life in the row: it acts on a hit or at a turn start, is shown in
 * use for settle_seconds, then either returns to rest or leaves. A block that took a whole hit
 * also holds up the enemy, through wait_player_gedang, until settle() or remove_self() lets it go.
 */
#include "battle/hold_card.h"

#include "battle/fight_info.h"
#include "battle/hold_row.h"
#include "foundation/timer.h"

namespace wuxin {

HoldCard::HoldCard(HoldRow& row, CardPtr card) : card_res(std::move(card)), row_(row) {}

HoldCard::~HoldCard() = default;

void HoldCard::later(double s, std::function<void()> then) {
  // A slot has one timer, so a new wait replaces one still running and the earlier callback never
  // comes.
  timer_ = std::make_unique<Timer>(row_.clock(), std::move(then));
  timer_->start_seconds(s, false);
}

void HoldCard::show_acting() {
  is_in_use = true;
  face_up = true;
  popup_shown = true;
  row_.changed();
}

std::int64_t HoldCard::on_onwer_has_hit(std::int64_t hit) {
  const std::int64_t block = card_res->effect(CardKey::gedang);
  if (!card_res->has_effect(CardKey::gedang) || block == 0) return hit;
  const bool used_up = card_res->gedang_shanghai(hit);
  // A used-up block of 3 lets 2 of a hit of 5 through; a block that is not used up lets nothing
  // through.
  const std::int64_t left = used_up ? hit - block : 0;
  whole_hit_pending_ = left == 0;
  show_acting();
  later(settle_seconds, [this, used_up] { settle(used_up); });
  return left;
}

void HoldCard::settle(bool used_up) {
  if (whole_hit_pending_) {
    whole_hit_pending_ = false;
    row_.fight().wait_player_gedang = false;
  }
  if (used_up || card_res->use_once) {
    remove_self();
    return;
  }
  card_res->card_info = card_res->get_card_info();
  is_in_use = false;
  popup_shown = false;
  row_.changed();
}

void HoldCard::on_self_has_buff() {
  if (!card_res->work_buff()) return;
  show_acting();
  later(settle_seconds, [this] { remove_self(); });
}

bool HoldCard::on_other_has_debuff() {
  if (!card_res->work_debuff()) return false;
  show_acting();
  later(settle_seconds, [this] { remove_self(); });
  return true;
}

void HoldCard::detach() {
  timer_.reset();
  removed = true;
  whole_hit_pending_ = false;
}

void HoldCard::remove_self() {
  if (removed) return;
  // The row may hold the last reference, and erasing it would destroy this slot in the middle of
  // its own method.
  const auto keep = shared_from_this();  // the row lets go of it below
  // A slot that goes before it settles must not leave the enemy waiting for it.
  if (whole_hit_pending_) {
    whole_hit_pending_ = false;
    row_.fight().wait_player_gedang = false;
  }
  removed = true;
  is_in_use = true;
  timer_.reset();
  row_.remove(*this);
}

}  // namespace wuxin
