/*
 * Keeps the cards one side holds: draw() turns the ids its owner supplies into card objects, plays
 * take cards out again, and a timer empties what is left when the fight ends. The fight's state is
 * told of the hand by draw() alone, after on_changed has run.
 */
#include "battle/hand.h"

#include <algorithm>

#include "battle/card_manager.h"
#include "battle/combatant.h"
#include "battle/fight_info.h"
#include "foundation/timer.h"

namespace wuxin {

Hand::Hand(Combatant& owner, Clock& clock) : owner_(owner), clock_(clock) {}

Hand::~Hand() = default;

void Hand::changed() {
  if (on_changed) on_changed();
}

void Hand::record() {
  FightInfo& fight = owner_.fight_info();
  if (owner_.side() == Side::player)
    fight.player_get_card(cards_);
  else
    fight.enemy_get_card(cards_);
}

std::vector<CardPtr> Hand::draw() {
  std::vector<CardPtr> drawn;
  for (const QString& id : owner_.load_card())
    if (CardPtr card = CardManager::getCard(id, &owner_)) drawn.push_back(std::move(card));
  cards_.insert(cards_.end(), drawn.begin(), drawn.end());
  changed();
  record();
  return drawn;
}

void Hand::add_a_card(CardPtr card) {
  cards_.push_back(std::move(card));
  changed();
}

void Hand::has_card_used_func(const CardPtr& card) {
  const auto it = std::find(cards_.begin(), cards_.end(), card);
  if (it == cards_.end()) return;
  cards_.erase(it);
  changed();
}

void Hand::remove_card_form_this(double delay, double step) {
  clear_ = std::make_unique<Timer>(clock_, [this, step] {
    if (!cards_.empty()) {
      cards_.erase(cards_.begin());
      changed();
    }
    if (cards_.empty()) {
      clear_->stop();
      return;
    }
    if (!clear_->is_repeating()) clear_->start_seconds(step);
  });
  clear_->start_seconds(delay, false);
}

void Hand::release() {
  clear_.reset();
  // Cards are shared and can outlive the side, so their plain pointer to it is cleared.
  for (const CardPtr& c : cards_) c->card_haver = nullptr;
}

}  // namespace wuxin
