#pragma once

#include <map>
#include <memory>

#include "battle/card_base.h"
#include "screens/battle/card_main.h"

namespace wuxin {

class Clock;

// One card view per card object for the length of a fight: a card keeps its view (and its
// face, turned up or not) as it moves from a hand to a reveal or a held row. Views are kept
// until the screen goes, so no view binding outlives its presenter.
class CardViews {
 public:
  explicit CardViews(Clock& clock) : clock_(clock) {}

  CardMain* view_of(const CardPtr& card) {
    if (!card) return nullptr;
    auto& v = views_[card.get()];
    if (!v) {
      v = std::make_unique<CardMain>(clock_);
      v->set_card_res(card);
    }
    return v.get();
  }

 private:
  Clock& clock_;
  std::map<const CardBase*, std::unique_ptr<CardMain>> views_;
};

}  // namespace wuxin
