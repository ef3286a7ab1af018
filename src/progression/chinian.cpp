/*
 * Keeps the player's HP and maximum HP in step with one mind-state's level. Each of the 20 table
 * entries holds the HP gained at that level and the sum up to it. Raising adds the first;
 * resetting subtracts the second.
 */
#include "progression/chinian.h"

#include "progression/mind_state_ops.h"

namespace wuxin {

namespace {

std::int64_t add_of(std::int64_t level) {
  if (level <= 5) return 1;
  if (level <= 10) return 5;
  if (level <= 19) return 10;
  return 20;
}

std::map<std::int64_t, Chinian::Level> build() {
  std::map<std::int64_t, Chinian::Level> dir;
  std::int64_t less = 0;
  for (std::int64_t level = 1; level <= 20; ++level) {
    const std::int64_t add = add_of(level);
    // Running sum: 5 at level 5, 30 at level 10, 120 at level 19 and 140 at level 20.
    less += add;
    const QString total =
        level == 10 ? QStringLiteral("获得30点HP。") : QStringLiteral("获得%1点HP").arg(less);
    dir.emplace(level, Chinian::Level{QStringLiteral("获得%1点HP。").arg(add), total, add, less});
  }
  return dir;
}

}  // namespace

const std::map<std::int64_t, Chinian::Level>& Chinian::chinian_dir() {
  static const std::map<std::int64_t, Level> dir = build();
  return dir;
}

void Chinian::add_level(PlayerFigures& player, SignalBus& bus) {
  const Level* e = mind_state_ops::entry(chinian_dir(), mind_state_ops::raise(player, state));
  if (e) {
    player.max_hp += e->add;
    player.HP += e->add;
  }
  mind_state_ops::notify_raised(bus, name, e ? e->curr : QString());
}

void Chinian::reset(PlayerFigures& player, SignalBus& bus) {
  // clear returns the level held before it was zeroed, which selects the sum to take back.
  if (const Level* e = mind_state_ops::entry(chinian_dir(), mind_state_ops::clear(player, state))) {
    player.max_hp -= e->less;
    player.HP -= e->less;
    // At level 7 the sum is 15, so HP 4 would fall to -11 and is set to 1.
    if (player.HP <= 0) player.HP = 1;
  }
  mind_state_ops::notify_reset(bus, name);
}

}  // namespace wuxin
