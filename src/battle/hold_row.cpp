/*
 * Owns one side's slots and keeps the fight's weak list in step with them. A subclass calls
 * append() and then publish(), or the rules do not see the card. Slots leave through their own
 * remove_self(), which calls back into remove(); the coin-toss removal and the end-of-fight timer
 * take that path too, so the list and the listeners are brought up to date after each slot.
 */
#include "battle/hold_row.h"

#include <algorithm>

#include "battle/fight_info.h"
#include "battle/hold_card.h"
#include "foundation/random.h"
#include "foundation/timer.h"

namespace wuxin {

HoldRow::HoldRow(Side side, Clock& clock, Random& random, FightInfo& fight)
    : random_(random), side_(side), clock_(clock), fight_(fight) {}

HoldRow::~HoldRow() {
  // Slots kept by a presenter must not reach back into a row that is gone.
  for (const auto& s : slots_) s->detach();
  // The fight must outlive the row, since its list is emptied here.
  HoldList& list = side_ == Side::player ? fight_.player_hold_card : fight_.enemy_hold_card;
  list.clear();
}

std::shared_ptr<HoldCard> HoldRow::append(const CardPtr& card) {
  auto slot = std::make_shared<HoldCard>(*this, card);
  slots_.push_back(slot);
  return slot;
}

void HoldRow::publish() {
  HoldList& list = side_ == Side::player ? fight_.player_hold_card : fight_.enemy_hold_card;
  list.clear();
  for (const auto& s : slots_)
    if (!s->entering) list.push_back(s);
}

void HoldRow::changed() {
  if (on_changed) on_changed();
}

void HoldRow::remove(HoldCard& slot) {
  const auto it =
      std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s.get() == &slot; });
  if (it == slots_.end()) return;
  slots_.erase(it);
  publish();
  changed();
}

bool HoldRow::holds_enemy() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const auto& s) { return s->holds_enemy(); });
}

void HoldRow::stop() { clean_up_.reset(); }

void HoldRow::remove_hold_card(std::int64_t num) {
  // A copy, because remove_self() erases from slots_ during the loops; the indexes stay those of
  // the starting row.
  const HoldSlots row = slots_;
  const auto count = static_cast<std::int64_t>(row.size());
  if (count == 0 || num <= 0) return;
  if (num >= count) {
    for (const auto& s : row) s->remove_self();
    return;
  }
  std::int64_t left = num;
  for (std::int64_t i = 0; i < count && left > 0; ++i) {
    // Tossed before the forced case is looked at, so each slot visited uses up one draw and a
    // recorded fight stays aligned. With 4 slots and num 2, tosses of 0, 1, 0 remove the second
    // slot, and the fourth then goes whatever its toss.
    const bool heads = random_.range(0, 1) == 1;
    // Near the end of the row every remaining slot must go for the count to come out exact.
    if (heads || count - i <= left) {
      row[static_cast<std::size_t>(i)]->remove_self();
      --left;
    }
  }
}

void HoldRow::on_player_win_func() {
  stop();
  const double step = side_ == Side::player ? player_clear_step : enemy_clear_step;
  clear_ = std::make_unique<Timer>(clock_, [this] {
    if (!slots_.empty()) {
      const auto last = slots_.back();
      last->remove_self();
    }
    // The step that removes the last slot also finishes the clearing: three player slots are done
    // at 0.3 s. An empty row still takes one step.
    if (!slots_.empty()) return;
    clear_->stop();
    cleared_ = true;
    cleared();
    if (on_cleared) on_cleared();
  });
  clear_->start_seconds(step);
}

}  // namespace wuxin
