#pragma once

#include "battle/card_base.h"

namespace wuxin {

// Playing a card from a hand, for either side: the card pays its own cost, then goes where
// its kind sends it. Both speak through the owner's fight.
namespace card_play {

// True when the card was paid for and routed. The player's failure text becomes a battle
// message; the enemy's failures are silent.
bool card_used(const CardPtr& card);

// A stamina card or "混乱" of the player acts at once; of the enemy it goes to the reveal.
// A spirit card goes to its owner's held row.
void after_card_can_used(const CardPtr& card);

}  // namespace card_play

}  // namespace wuxin
