#pragma once

#include <cstdint>

#include <QString>

#include "progression/player_figures.h"

namespace wuxin {

class SignalBus;

// What the five mind-states share: a level bought with one point, a reset that gives the
// points back, and the notice of each. The gauge changes are each mind-state's own.
namespace mind_state_ops {

// The entry of a level table, or null for level 0 and levels past the top.
template <typename Dir>
const typename Dir::mapped_type* entry(const Dir& dir, std::int64_t level) {
  const auto it = dir.find(level);
  return it == dir.end() ? nullptr : &it->second;
}

// One level more of s for one cultivation point; returns the new level. Neither the free
// points nor the top level are checked: the cultivation screen offers it only when both allow.
std::int64_t raise(PlayerFigures& player, MindState s);
// Back to level 0, its points freed; returns the level it had.
std::int64_t clear(PlayerFigures& player, MindState s);

// "curr" is the text of the new level; a level past the table has none.
void notify_raised(SignalBus& bus, const QString& name, const QString& curr);
void notify_reset(SignalBus& bus, const QString& name);

}  // namespace mind_state_ops

}  // namespace wuxin
