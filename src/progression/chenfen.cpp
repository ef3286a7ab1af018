/*
 * Gives the extra cards drawn and kept at each level of one mind-state, and changes that level for
 * the player. A table for levels 1 to 20 is built on first use and serves both the lookups and the
 * notice text. Raising or resetting touches just the level and the spent points; the card counts
 * follow from the level when asked for.
 */
#include "progression/chenfen.h"

#include <array>
#include <utility>

#include "progression/mind_state_ops.h"

namespace wuxin {

namespace {

// Running totals {get, keep} at index level - 1, not the gain of one level: level 5 holds {2, 1}.
// They must agree with the steps named in curr_of.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 20> get_keep = {{
    {1, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 2},
    {3, 3}, {3, 3}, {4, 3}, {4, 3}, {4, 4}, {4, 4}, {5, 4}, {5, 4}, {5, 5}, {6, 6},
}};

QString curr_of(std::int64_t level) {
  // 20 is a multiple of 4 and would otherwise fall through to the no-effect text.
  if (level == 20) return QStringLiteral("每回合额外获取1张手牌，回合结束可额外保留1张手牌。");
  if (level % 4 == 1) return QStringLiteral("每回合额外获取1张手牌。");
  if (level % 4 == 3) return QStringLiteral("回合结束可额外保留1张手牌。");
  return QStringLiteral("无");
}

std::map<std::int64_t, Chenfen::Level> build() {
  std::map<std::int64_t, Chenfen::Level> dir;
  for (std::int64_t level = 1; level <= 20; ++level) {
    const auto [get, keep] = get_keep[static_cast<std::size_t>(level - 1)];
    QString total = QStringLiteral("每回合额外获取%1张手牌").arg(get);
    if (level >= 3) total += QStringLiteral("，回合结束可额外保留%1张手牌").arg(keep);
    dir.emplace(level, Chenfen::Level{curr_of(level), total, get, keep});
  }
  return dir;
}

}  // namespace

const std::map<std::int64_t, Chenfen::Level>& Chenfen::chenfen_dir() {
  static const std::map<std::int64_t, Level> dir = build();
  return dir;
}

std::int64_t Chenfen::get_card_num(const SkillLevels& has_skill) {
  const Level* e = mind_state_ops::entry(chenfen_dir(), has_skill.chenfen);
  return e ? e->get : 0;
}

std::int64_t Chenfen::keep_card_num(const SkillLevels& has_skill) {
  const Level* e = mind_state_ops::entry(chenfen_dir(), has_skill.chenfen);
  return e ? e->keep : 0;
}

void Chenfen::add_level(PlayerFigures& player, SignalBus& bus) {
  const Level* e = mind_state_ops::entry(chenfen_dir(), mind_state_ops::raise(player, state));
  mind_state_ops::notify_raised(bus, name, e ? e->curr : QString());
}

void Chenfen::reset(PlayerFigures& player, SignalBus& bus) {
  mind_state_ops::clear(player, state);
  mind_state_ops::notify_reset(bus, name);
}

}  // namespace wuxin
