/*
 * Turns one side's row of held cards in the battle core into tile views and keeps the list model
 * in step with it. A row_changed signal for that side runs refresh(), which places each slot,
 * rebuilds live_ and syncs the model; for the enemy it then works out the pose of the card in
 * flight. Views are cached in all_ and are not erased here, so live_ and the model can hold plain
 * pointers to them.
 */
#include "screens/battle/hold_card_bc.h"

#include <cmath>

#include "battle/battle_core.h"
#include "battle/enemy_hold_row.h"
#include "battle/hold_card.h"
#include "battle/player_hold_row.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/card_views.h"
#include "screens/battle/hand_fan.h"

namespace wuxin {

HoldCardBc::HoldCardBc(BattleCore& core, Side side, CardViews& views, const HandFan& from,
                       QObject* parent)
    : QObject(parent), core_(&core), side_(side), views_(views), from_(from) {
  connect(&core, &BattleCore::row_changed, this, [this](Side s) {
    if (s == side_) refresh();
  });
}

HoldCardBc::~HoldCardBc() = default;

// Call this while the core still exists, since disconnect() is given its pointer. Clearing core_
// makes refresh() return at once, so the last row stays on show.
void HoldCardBc::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
}

QObject* HoldCardBc::flying_card() const { return flying_card_; }
double HoldCardBc::tile_width() const { return battle_layout::held_tile_width; }
double HoldCardBc::tile_height() const { return battle_layout::held_tile_height; }

HeldCardView& HoldCardBc::view_for(const HoldCard& slot) {
  CardMain* card = views_.view_of(slot.card_res);
  // operator[] adds an empty entry for a card seen for the first time, which is then filled. The
  // map holds unique_ptrs, so a view keeps its address as others are added.
  auto& v = all_[card];
  if (!v)
    v = std::make_unique<HeldCardView>(*card, side_ == Side::player
                                                  ? QStringLiteral("held_player_")
                                                  : QStringLiteral("held_enemy_"));
  return *v;
}

void HoldCardBc::refresh() {
  if (!core_) return;
  const HoldRow& row =
      side_ == Side::player ? static_cast<const HoldRow&>(core_->player_row()) : core_->enemy_row();
  std::vector<HeldCardView*> next;
  int index = 0;
  for (const auto& slot : row.held_slots()) {
    HeldCardView& v = view_for(*slot);
    const QPointF at = battle_layout::held_slot(side_ == Side::enemy, index);
    // An enemy's card shows its face from the first time it acts, for good.
    if (slot->face_up) v.view().show_enemy_card_info();
    v.view().refresh();
    v.set_state(
        {index, at.x(), at.y(), slot->visible, slot->face_up, slot->popup_shown, slot->is_in_use});
    next.push_back(&v);
    ++index;
  }
  // live_ is replaced before the model syncs, so code that reacts to the row signals already sees
  // the new row in tile_views().
  live_ = std::move(next);
  model_.sync(std::vector<QObject*>(live_.begin(), live_.end()));
  if (side_ == Side::enemy) refresh_flight(row);
}

void HoldCardBc::refresh_flight(const HoldRow& row) {
  // The downcast relies on refresh() calling this for the enemy side only.
  const auto& enemy_row = static_cast<const EnemyHoldRow&>(row);
  const auto& slot = enemy_row.flying();
  const int step = enemy_row.flight_step();
  CardMain* card = slot ? views_.view_of(slot->card_res) : nullptr;
  // From step 9 the card sits in its tile.
  if (card && step > flight_moves) card = nullptr;
  // The start is taken once per card, when it becomes the flying one, so later steps measure from
  // a fixed point. If the fan has no place for the card, the last flight position stands in.
  if (card && card != flying_card_)
    flight_start_ = from_.place_of(slot->card_res).value_or(flight_);
  flying_card_ = card;
  if (card) {
    const HeldCardView& tile = view_for(*slot);
    const QPointF to(tile.x(), tile.y());
    const QPointF way = to - flight_start_;
    const double length = std::hypot(way.x(), way.y());
    // With a way of (60, 80), 100 px long, the aim is the tile minus (15, 20). A way of 25 px or
    // less keeps the card at its start, which also keeps a zero length out of the division.
    const QPointF aim = length > aim_short ? to - way * (aim_short / length) : flight_start_;
    // Step 2 gives k = 0.25: a quarter of the way at three quarters of enemy_card_scale. Step 8
    // gives k = 1 and a scale of 0.
    const double k = static_cast<double>(step) / flight_moves;
    flight_ = flight_start_ + (aim - flight_start_) * k;
    flight_scale_ = battle_layout::enemy_card_scale * (1 - k);
  }
  emit flight_changed();
}

void HoldCardBc::press(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < live_.size())
    live_[static_cast<std::size_t>(index)]->set_pressed(true);
}

void HoldCardBc::release(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < live_.size())
    live_[static_cast<std::size_t>(index)]->set_pressed(false);
}

}  // namespace wuxin
