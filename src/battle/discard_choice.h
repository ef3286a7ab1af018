#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/card_base.h"

namespace wuxin {

// The discard panel's rules: which of the hand's cards are chosen, which selection buttons
// show and when the confirm button may be pressed.
class DiscardChoice {
 public:
  // Opens with the keep limit, the hand size and the hand's cards; nothing chosen.
  void diuqi_card(std::int64_t can, std::int64_t has, std::vector<CardPtr> all);
  // A selection button: choose the card, or take the choice back.
  void bu_pressed_by(std::size_t index);
  // Confirm: the chosen cards, in hand order; the panel closes. Nothing while it may not.
  std::vector<CardPtr> hide_button_pressed();
  void close();

  bool is_open() const { return open_; }
  std::int64_t can() const { return can_; }
  std::int64_t has() const { return has_; }
  std::int64_t need_diuqi() const { return need_diuqi_; }
  std::int64_t has_diuqi() const { return has_diuqi_; }
  const std::vector<CardPtr>& all_card() const { return all_card_; }
  bool is_chosen(std::size_t index) const;
  // Once enough are chosen only the buttons of chosen cards stay.
  bool button_shown(std::size_t index) const;
  bool confirm_enabled() const { return open_ && need_diuqi_ == 0; }

 private:
  bool open_ = false;
  std::int64_t can_ = 0;
  std::int64_t has_ = 0;
  std::int64_t need_diuqi_ = 0;
  std::int64_t has_diuqi_ = 0;
  std::vector<CardPtr> all_card_;
  std::vector<bool> chosen_;
};

}  // namespace wuxin
