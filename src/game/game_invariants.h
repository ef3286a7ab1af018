#pragma once

#include <QString>

namespace wuxin {

class Game;

// What must hold of a game at any moment, whatever the player did: the checks of long
// unattended plays. Each returns the first thing found broken, or an empty text.
namespace game_invariants {

// Counts, gauges, levels and owned cards are in range. On the battle screen HP may be below 0:
// the blow that ends a fight takes all it can.
QString figures(Game& game, bool on_battle_screen);

// Flushes the records; every file in the data folder must then decrypt and parse, and the
// player's and the goods' records must hold the state in memory and read back into it.
// The state is compared outside fights only: a fight keeps its gauges unsaved until it ends.
QString records(Game& game, bool in_fight);

}  // namespace game_invariants
}  // namespace wuxin
