/*
 * Keeps a fan's HandCards in step with its hand: sync finds or creates one for each card, matched
 * by view, and rebuilds live_ in hand order.
 */
#include "screens/battle/hand_fan.h"

#include <algorithm>

#include "battle/hand.h"
#include "screens/battle/card_views.h"

namespace wuxin {

HandFan::HandFan(const Hand& hand, CardViews& views, QString prefix, QObject* parent)
    : QObject(parent), hand_(&hand), views_(views), prefix_(std::move(prefix)) {}

HandFan::~HandFan() = default;

void HandFan::sync() {
  if (!hand_) return;
  std::vector<HandCard*> next;
  for (const CardPtr& card : hand_->cards()) {
    CardMain* view = views_.view_of(card);
    const auto it =
        std::find_if(all_.begin(), all_.end(), [&](const auto& h) { return &h->view() == view; });
    // A card that comes back to the hand gets its earlier HandCard again, since all_ drops none.
    if (it != all_.end()) {
      next.push_back(it->get());
      continue;
    }
    all_.push_back(std::make_unique<HandCard>(*view, prefix_));
    next.push_back(all_.back().get());
  }
  live_ = std::move(next);
  // Posing comes before the model update, so a new card enters the model already in its place.
  set_card_pos();
  model_.sync(std::vector<QObject*>(live_.begin(), live_.end()));
}

std::optional<QPointF> HandFan::place_of(const CardPtr& card) const {
  for (const HandCard* h : live_)
    if (h->view().card_res() == card) return QPointF(h->x(), h->y());
  return std::nullopt;
}

}  // namespace wuxin
