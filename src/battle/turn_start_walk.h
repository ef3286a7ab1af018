#pragma once

#include <cstddef>

#include "battle/hold_list.h"

namespace wuxin {

// The turn-start phase of one side, one tick at a time: first the opponent's held debuffs
// (at most one acts per tick), then the side's own held buffs (one visited per tick). Each
// walk visits the cards held when it began, once each, whatever leaves the row meanwhile.
class TurnStartWalk {
 public:
  void begin();
  // One tick; true when the phase is over (the tick after the last buff was visited).
  bool step(const HoldList& opponent_row, const HoldList& own_row);
  bool running() const { return stage_ != Stage::done; }

 private:
  enum class Stage { debuff, buff, done };

  Stage stage_ = Stage::done;
  bool walk_started_ = false;
  HoldList walk_;
  std::size_t index_ = 0;

  void start_walk(const HoldList& row);
};

}  // namespace wuxin
