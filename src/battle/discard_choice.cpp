/*
 * Tracks a discard choice as one flag per hand card plus two counters. Choosing moves one from
 * need_diuqi_ to has_diuqi_ and taking back reverses it, so their sum stays at has - can.
 */
#include "battle/discard_choice.h"

namespace wuxin {

void DiscardChoice::diuqi_card(std::int64_t can, std::int64_t has, std::vector<CardPtr> all) {
  open_ = true;
  can_ = can;
  has_ = has;
  // A hand of 7 with a limit of 5 needs 2 discards.
  need_diuqi_ = has - can;
  has_diuqi_ = 0;
  all_card_ = std::move(all);
  chosen_.assign(all_card_.size(), false);
}

void DiscardChoice::bu_pressed_by(std::size_t index) {
  // Unchosen cards have no button once the need is 0, so this check keeps the counter from going
  // negative.
  if (!open_ || index >= chosen_.size() || !button_shown(index)) return;
  if (chosen_[index]) {
    chosen_[index] = false;
    ++need_diuqi_;
    --has_diuqi_;
  } else {
    chosen_[index] = true;
    --need_diuqi_;
    ++has_diuqi_;
  }
}

std::vector<CardPtr> DiscardChoice::hide_button_pressed() {
  std::vector<CardPtr> out;
  if (!confirm_enabled()) return out;
  for (std::size_t i = 0; i < all_card_.size(); ++i)
    if (chosen_[i]) out.push_back(all_card_[i]);
  close();
  return out;
}

void DiscardChoice::close() {
  open_ = false;
  all_card_.clear();
  chosen_.clear();
}

bool DiscardChoice::is_chosen(std::size_t index) const {
  return index < chosen_.size() && chosen_[index];
}

bool DiscardChoice::button_shown(std::size_t index) const {
  return index < chosen_.size() && (need_diuqi_ > 0 || chosen_[index]);
}

}  // namespace wuxin
