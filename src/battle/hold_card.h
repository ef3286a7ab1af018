#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/card_base.h"

namespace wuxin {

class HoldRow;
class Timer;

// A held slot: one played spirit card in its owner's row. It blocks hits, acts at turn
// starts, and settles 1.5 s after acting; while it acts it is in use and passed over.
class HoldCard : public std::enable_shared_from_this<HoldCard> {
 public:
  static constexpr double settle_seconds = 1.5;

  HoldCard(HoldRow& row, CardPtr card);
  ~HoldCard();
  HoldCard(const HoldCard&) = delete;
  HoldCard& operator=(const HoldCard&) = delete;

  CardPtr card_res;
  bool is_in_use = false;
  bool face_up = true;       // an enemy's card stays face down until it first acts
  bool popup_shown = false;  // shown large over the row while it acts
  bool visible = true;       // an enemy's slot appears late in the card's flight
  bool entering = false;     // still flying in: not yet one of the row's cards for the rules
  bool removed = false;

  // What this card leaves of the hit for the next slot or the HP gauge.
  std::int64_t on_onwer_has_hit(std::int64_t hit);
  void on_self_has_buff();
  bool on_other_has_debuff();
  void remove_self();
  // Its row is going away: nothing more happens to it.
  void detach();

  // It took a whole hit and has not settled yet: the enemy's turn waits for it.
  bool holds_enemy() const { return whole_hit_pending_; }

 private:
  void show_acting();
  void settle(bool used_up);
  void later(double seconds, std::function<void()> then);

  HoldRow& row_;
  std::unique_ptr<Timer> timer_;
  bool whole_hit_pending_ = false;
};

}  // namespace wuxin
