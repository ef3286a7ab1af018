/*
 * Plays the held cards' turn-start effects in two stages, debuffs of the opponent's row and then
 * buffs of the own row. begin() arms it, and step() is called once per tick until it returns true.
 */
#include "battle/turn_start_walk.h"

#include "battle/game_tool.h"
#include "battle/hold_card.h"

namespace wuxin {

void TurnStartWalk::begin() {
  stage_ = Stage::debuff;
  walk_started_ = false;
  walk_.clear();
  index_ = 0;
}

void TurnStartWalk::start_walk(const HoldList& row) {
  walk_.clear();
  for (const auto& slot : GameTool::remove_null_in_array(row)) walk_.push_back(slot);
  index_ = 0;
  walk_started_ = true;
}

bool TurnStartWalk::step(const HoldList& opponent_row, const HoldList& own_row) {
  const auto live = [](const std::weak_ptr<HoldCard>& w) {
    auto s = w.lock();
    return s && !s->removed ? s : nullptr;
  };
  switch (stage_) {
    case Stage::debuff:
      if (!walk_started_) start_walk(opponent_row);
      // Cards without an effect are passed over within the tick. When the last card is reached,
      // the stage changes now but the buffs start on the next tick.
      while (index_ < walk_.size()) {
        const auto slot = live(walk_[index_++]);
        if (slot && !slot->is_in_use && slot->on_other_has_debuff()) break;
      }
      if (index_ >= walk_.size()) {
        stage_ = Stage::buff;
        walk_started_ = false;
      }
      return false;
    case Stage::buff: {
      if (!walk_started_) start_walk(own_row);
      std::shared_ptr<HoldCard> slot;
      while (!slot && index_ < walk_.size()) slot = live(walk_[index_++]);
      if (!slot) {
        stage_ = Stage::done;
        return true;
      }
      // A card in use does nothing but still takes its tick.
      if (!slot->is_in_use) slot->on_self_has_buff();
      return false;
    }
    case Stage::done:
      break;
  }
  return true;
}

}  // namespace wuxin
