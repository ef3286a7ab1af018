#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "battle/card_base.h"

namespace wuxin {

class Clock;
class Combatant;
class Timer;

// One side's hand, in hand order. Hands have no size limit during a turn; the enemy's
// unplayed cards stay from turn to turn.
class Hand {
 public:
  Hand(Combatant& owner, Clock& clock);
  ~Hand();
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  const std::vector<CardPtr>& cards() const { return cards_; }
  std::size_t size() const { return cards_.size(); }
  Combatant& owner() const { return owner_; }

  // A turn's draw (load_player_card_func / load_enemy_card_func): the owner's load_card, a
  // card object each, recorded in the fight's state. Returns the new cards.
  std::vector<CardPtr> draw();
  void add_a_card(CardPtr card);
  // The card leaves the hand, if it is still there.
  void has_card_used_func(const CardPtr& card);
  // End of the fight: after `delay` seconds the cards go one every `step`, first to last.
  void remove_card_form_this(double delay, double step);
  // The owner's side is gone: the cards no longer name it.
  void release();

  std::function<void()> on_changed;

 private:
  void changed();
  void record();

  Combatant& owner_;
  Clock& clock_;
  std::vector<CardPtr> cards_;
  std::unique_ptr<Timer> clear_;
};

}  // namespace wuxin
