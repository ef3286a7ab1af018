#pragma once

#include <QString>

namespace wuxin {

class Game;

// What must hold of a game at any moment, whatever the player did: the checks of long
// unattended plays. Each returns the first thing found broken, or an empty text.
namespace game_invariants {

// Counts, gauges, levels and owned cards are in range.
QString figures(Game& game);

// Flushes the records; every file in the data folder must then decrypt and parse, and the
// player's and the goods' records must hold the state in memory and read back into it.
// Outside fights only: a fight keeps its gauges unsaved until it ends.
QString records(Game& game);

}  // namespace game_invariants
}  // namespace wuxin
