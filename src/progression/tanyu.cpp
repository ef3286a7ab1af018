/*
 * Maps one mind-state's level to initiative points and to the right to a repeated initiative
 * contest. The points come from a table of totals, turned into texts and numbers on first use; the
 * contest depends on the level alone. Raising and resetting change the level and the spent points,
 * then send a notice.
 */
#include "progression/tanyu.h"

#include <array>

#include "progression/mind_state_ops.h"

namespace wuxin {

namespace {

// Totals held at each level, not gains. They must not fall, as build shows the difference as an
// increase: 49 to 60 gives 11 at level 20.
constexpr std::array<std::int64_t, 20> points = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                 12, 15, 19, 24, 29, 34, 39, 44, 49, 60};

const QString again = QStringLiteral(
    "在你的回合结束时再次进行先手点数的比拼，如果你获得胜利，则可以再次进行你的回合");

std::map<std::int64_t, Tanyu::Level> build() {
  std::map<std::int64_t, Tanyu::Level> dir;
  std::int64_t below = 0;
  for (std::int64_t level = 1; level <= 20; ++level) {
    const std::int64_t num = points[static_cast<std::size_t>(level - 1)];
    Tanyu::Level entry{QStringLiteral("增加%1点先手点数。").arg(num - below),
                       QStringLiteral("增加%1点先手点数").arg(num), num};
    // The total repeats the contest clause from level 10 up, while curr names it just where it is
    // gained.
    if (level >= Tanyu::re_round_level) entry.total += QStringLiteral(",") + again;
    if (level == Tanyu::re_round_level)
      entry.curr += QStringLiteral(",") + again + QStringLiteral("。");
    dir.emplace(level, std::move(entry));
    below = num;
  }
  return dir;
}

}  // namespace

const std::map<std::int64_t, Tanyu::Level>& Tanyu::tanyu_dir() {
  static const std::map<std::int64_t, Level> dir = build();
  return dir;
}

std::int64_t Tanyu::get_point(std::int64_t num) {
  if (num <= 0) return 0;
  const auto& dir = tanyu_dir();
  const auto it = dir.find(num);
  // The map is ordered, so its last entry is level 20: a level of 25 gives 60 points.
  return it != dir.end() ? it->second.total_num : dir.rbegin()->second.total_num;
}

bool Tanyu::re_round(const SkillLevels& has_skill) { return has_skill.tanyu >= re_round_level; }

}  // namespace wuxin

namespace wuxin {

void Tanyu::add_level(PlayerFigures& player, SignalBus& bus) {
  const std::int64_t level = mind_state_ops::raise(player, state);
  const Level* entry = mind_state_ops::entry(tanyu_dir(), level);
  mind_state_ops::notify_raised(bus, name, entry ? entry->curr : QString());
}

void Tanyu::reset(PlayerFigures& player, SignalBus& bus) {
  mind_state_ops::clear(player, state);
  mind_state_ops::notify_reset(bus, name);
}

}  // namespace wuxin
