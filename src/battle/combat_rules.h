#pragma once

#include <cstdint>

#include <QStringList>

#include "battle/hold_list.h"

namespace wuxin {

class Random;

// What the player's and the enemy's on_hit and load_card share.
namespace combat_rules {

// Gives the hit to the row's free slots in order; returns what reaches the HP gauge. A slot
// that leaves nothing ends the hit, so a hit of 0 still engages the first free block.
std::int64_t hit_through_row(const HoldList& row, std::int64_t hit);

// Draws count cards from the front of pile. An empty pile is first filled with `copies`
// shuffled copies of has_card, and refilled with one copy if it runs out mid-draw. Without
// any owned card nothing is drawn.
QStringList draw(QStringList& pile, const QStringList& has_card, int copies, std::int64_t count,
                 Random& random);

// One picked at random from what remains, again and again, until nothing remains.
QStringList shuffled(QStringList cards, Random& random);

}  // namespace combat_rules

}  // namespace wuxin
