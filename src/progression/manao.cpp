/*
 * Raises and lowers the player's maximum AP and MP with one mind-state's level. The table, built
 * on first use, pairs each level's own gain with the running sum of the gains so far. Raising
 * applies the gain of the new level, and resetting subtracts the sum for the level that was held.
 */
#include "progression/manao.h"

#include "progression/mind_state_ops.h"

namespace wuxin {

namespace {

// The pattern repeats every three levels; the top level gives more.
Manao::Points add_of(std::int64_t level) {
  // By the pattern, 20 % 3 is 2 and would give 1 MP alone.
  if (level == 20) return {1, 2};
  switch (level % 3) {
    case 1:
      return {1, 0};
    case 2:
      return {0, 1};
    default:
      return {0, 0};
  }
}

QString curr_of(std::int64_t level, Manao::Points add) {
  // Tested first, because the top level also has ap == 1 and would get the AP-only text.
  if (level == 20) return QStringLiteral("获得1点AP，2点MP。");
  if (add.ap == 1) return QStringLiteral("获得1点AP。");
  if (add.mp == 1) return QStringLiteral("获得1点MP。");
  return QStringLiteral("无");
}

std::map<std::int64_t, Manao::Level> build() {
  std::map<std::int64_t, Manao::Level> dir;
  Manao::Points less{0, 0};
  for (std::int64_t level = 1; level <= 20; ++level) {
    const Manao::Points add = add_of(level);
    // Summed before the entry is stored, so less includes this level: {3, 2} at level 7, {8, 8} at
    // level 20.
    less.ap += add.ap;
    less.mp += add.mp;
    const QString total = level == 1
                              ? QStringLiteral("获得1点AP")
                              : QStringLiteral("获得%1点AP,获得%2点MP").arg(less.ap).arg(less.mp);
    dir.emplace(level, Manao::Level{curr_of(level, add), total, add, less});
  }
  return dir;
}

}  // namespace

const std::map<std::int64_t, Manao::Level>& Manao::manao_dir() {
  static const std::map<std::int64_t, Level> dir = build();
  return dir;
}

void Manao::add_level(PlayerFigures& player, SignalBus& bus) {
  const Level* e = mind_state_ops::entry(manao_dir(), mind_state_ops::raise(player, state));
  if (e) {
    player.max_ap += e->add.ap;
    player.max_mp += e->add.mp;
  }
  mind_state_ops::notify_raised(bus, name, e ? e->curr : QString());
}

void Manao::reset(PlayerFigures& player, SignalBus& bus) {
  if (const Level* e = mind_state_ops::entry(manao_dir(), mind_state_ops::clear(player, state))) {
    player.max_ap -= e->less.ap;
    player.max_mp -= e->less.mp;
  }
  mind_state_ops::notify_reset(bus, name);
}

}  // namespace wuxin
