/*
 * Passes hits along a held row and deals cards from a shuffled pile. The pile belongs to the
 * caller and keeps its remaining cards between draws.
 */
#include "battle/combat_rules.h"

#include "battle/game_tool.h"
#include "battle/hold_card.h"
#include "foundation/random.h"

namespace wuxin::combat_rules {

std::int64_t hit_through_row(const HoldList& row, std::int64_t hit) {
  for (const auto& slot : GameTool::remove_null_in_array(row)) {
    if (slot->is_in_use) continue;
    hit = slot->on_onwer_has_hit(hit);
    if (hit == 0) return 0;
  }
  return hit;
}

QStringList shuffled(QStringList cards, Random& random) {
  QStringList out;
  out.reserve(cards.size());
  while (!cards.isEmpty()) out << cards.takeAt(random.range(0, cards.size() - 1));
  return out;
}

// With three owned cards, copies 1, an empty pile and count 5, the first three come from one
// shuffle and two from a refill, which leaves one card for next time.
QStringList draw(QStringList& pile, const QStringList& has_card, int copies, std::int64_t count,
                 Random& random) {
  QStringList drawn;
  if (has_card.isEmpty()) return drawn;
  if (pile.isEmpty()) {
    QStringList all;
    for (int i = 0; i < copies; ++i) all += has_card;
    pile = shuffled(all, random);
  }
  for (std::int64_t i = 0; i < count; ++i) {
    if (pile.isEmpty()) pile = shuffled(has_card, random);
    drawn << pile.takeFirst();
  }
  return drawn;
}

}  // namespace wuxin::combat_rules
