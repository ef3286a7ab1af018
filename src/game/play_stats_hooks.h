#pragma once

#include "foundation/clock.h"

namespace wuxin {

class Game;

// Hangs the statistics' counts on the signals of what they count: the gold's moves, the
// furnace's operations, the player's saved cards, the exploration steps, the sweeps and the
// dates of the daily rules. Fights are told through the game's fight purse.
void hook_play_stats(Game& game);

// Counts game time into the statistics from the next frame on, for as long as it lives; the
// scene and the battle screen each hold one.
[[nodiscard]] FrameSubscription count_play_time(Game& game);

}  // namespace wuxin
