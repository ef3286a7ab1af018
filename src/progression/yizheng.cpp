/*
 * Supplies the bonus experience and card fragments that one mind-state's level adds to a won
 * fight. Closed formulas fill a 20-level table on first use, and the getters read it, giving 0 for
 * a level without an entry. They take a bare level, so ExpTool can ask for the player and the
 * enemy alike. Raising and resetting change the level and the spent points, then send a notice.
 */
#include "progression/yizheng.h"

#include "progression/mind_state_ops.h"

namespace wuxin {

namespace {

std::int64_t percent_of(std::int64_t level) {
  // A step of 10 every four levels from level 1: level 5 gives (4 / 4 + 1) * 10 = 20. Level 20
  // would stay at 50 like level 17, hence its own case.
  return level == 20 ? 60 : ((level - 1) / 4 + 1) * 10;
}

// Integer division puts the steps at levels 3, 7, 11, 15 and 19; by the formula level 20 would
// still give 5.
std::int64_t suipian_of(std::int64_t level) { return level == 20 ? 6 : (level + 1) / 4; }

QString curr_of(std::int64_t level) {
  if (level == 20) return QStringLiteral("战斗胜利额外获得10%经验值。并获得1张卡牌碎片。");
  if (level % 4 == 1) return QStringLiteral("战斗胜利额外获得10%经验值。");
  if (level % 4 == 3) return QStringLiteral("战斗胜利获得1张卡牌碎片。");
  return QStringLiteral("无");
}

QString total_of(std::int64_t level, std::int64_t percent, std::int64_t suipian) {
  if (level <= 2) return QStringLiteral("战斗胜利额外获得10%经验值");
  if (level == 4) return QStringLiteral("战斗胜利额外获得10%经验值，战斗胜利获得1张卡牌碎片");
  return QStringLiteral("战斗胜利额外获得%1%经验值，并获得%2张卡牌碎片").arg(percent).arg(suipian);
}

std::map<std::int64_t, Yizheng::Level> build() {
  std::map<std::int64_t, Yizheng::Level> dir;
  for (std::int64_t level = 1; level <= 20; ++level) {
    const std::int64_t percent = percent_of(level);
    const std::int64_t suipian = suipian_of(level);
    dir.emplace(
        level, Yizheng::Level{curr_of(level), total_of(level, percent, suipian), percent, suipian});
  }
  return dir;
}

}  // namespace

const std::map<std::int64_t, Yizheng::Level>& Yizheng::yizheng_dir() {
  static const std::map<std::int64_t, Level> dir = build();
  return dir;
}

double Yizheng::get_exp_add(std::int64_t num) {
  return static_cast<double>(get_exp_percent(num)) / 100.0;
}

std::int64_t Yizheng::get_exp_percent(std::int64_t num) {
  const Level* e = mind_state_ops::entry(yizheng_dir(), num);
  return e ? e->exp_percent : 0;
}

std::int64_t Yizheng::get_suipian_add(std::int64_t num) {
  const Level* e = mind_state_ops::entry(yizheng_dir(), num);
  return e ? e->suipian_add : 0;
}

void Yizheng::add_level(PlayerFigures& player, SignalBus& bus) {
  const Level* e = mind_state_ops::entry(yizheng_dir(), mind_state_ops::raise(player, state));
  mind_state_ops::notify_raised(bus, name, e ? e->curr : QString());
}

void Yizheng::reset(PlayerFigures& player, SignalBus& bus) {
  mind_state_ops::clear(player, state);
  mind_state_ops::notify_reset(bus, name);
}

}  // namespace wuxin
