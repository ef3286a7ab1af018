/*
 * Pins the numbers, texts and effects of the mind skills. The first tests read the level tables
 * and the queries built on them; the later ones raise and reset skills on a player and check the
 * gauges, the spent points and the notices sent over the signal bus. Raising applies what a single
 * level adds, while resetting takes back the running total, so the two columns of a table have to
 * agree.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include <QObject>

#include "progression/chenfen.h"
#include "progression/chinian.h"
#include "progression/manao.h"
#include "progression/tanyu.h"
#include "progression/yizheng.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The numbers of every level, one row each: chenfen get and keep, chinian add and less, manao
// add and less (ap, mp), yizheng percent and fragments.
struct Row {
  // Two kinds of number stand side by side: hp_add, ap_add and mp_add are what reaching the level
  // adds, while the others are the total held at that level. Each "less" is the sum of the adds up
  // to its row, which lets a reset undo every raise in one step.
  std::int64_t get, keep, hp_add, hp_less, ap_add, mp_add, ap_less, mp_less, exp_percent, suipian;
};
// Level 6 shows the sum: five levels of 1 HP and one of 5 make an hp_less of 10. A changed add
// therefore moves the less of its own row and of every row after it. Doubt climbs in step with
// anger: its percent is ten times get, and its fragments equal keep.
constexpr std::array<Row, 20> rows = {{
    {1, 0, 1, 1, 1, 0, 1, 0, 10, 0},    {1, 0, 1, 2, 0, 1, 1, 1, 10, 0},
    {1, 1, 1, 3, 0, 0, 1, 1, 10, 1},    {1, 1, 1, 4, 1, 0, 2, 1, 10, 1},
    {2, 1, 1, 5, 0, 1, 2, 2, 20, 1},    {2, 1, 5, 10, 0, 0, 2, 2, 20, 1},
    {2, 2, 5, 15, 1, 0, 3, 2, 20, 2},   {2, 2, 5, 20, 0, 1, 3, 3, 20, 2},
    {3, 2, 5, 25, 0, 0, 3, 3, 30, 2},   {3, 2, 5, 30, 1, 0, 4, 3, 30, 2},
    {3, 3, 10, 40, 0, 1, 4, 4, 30, 3},  {3, 3, 10, 50, 0, 0, 4, 4, 30, 3},
    {4, 3, 10, 60, 1, 0, 5, 4, 40, 3},  {4, 3, 10, 70, 0, 1, 5, 5, 40, 3},
    {4, 4, 10, 80, 0, 0, 5, 5, 40, 4},  {4, 4, 10, 90, 1, 0, 6, 5, 40, 4},
    {5, 4, 10, 100, 0, 1, 6, 6, 50, 4}, {5, 4, 10, 110, 0, 0, 6, 6, 50, 4},
    {5, 5, 10, 120, 1, 0, 7, 6, 50, 5}, {6, 6, 20, 140, 1, 2, 8, 8, 60, 6},
}};

TEST(MindStates, EveryLevelHoldsItsNumbers) {
  for (std::int64_t level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    // The array counts from 0, the level tables from 1.
    const Row& r = rows[static_cast<std::size_t>(level - 1)];
    const auto& anger = Chenfen::chenfen_dir().at(level);
    EXPECT_EQ(std::pair(anger.get, anger.keep), std::pair(r.get, r.keep));
    const auto& delusion = Chinian::chinian_dir().at(level);
    EXPECT_EQ(std::pair(delusion.add, delusion.less), std::pair(r.hp_add, r.hp_less));
    const auto& arrogance = Manao::manao_dir().at(level);
    EXPECT_EQ(std::pair(arrogance.add.ap, arrogance.add.mp), std::pair(r.ap_add, r.mp_add));
    EXPECT_EQ(std::pair(arrogance.less.ap, arrogance.less.mp), std::pair(r.ap_less, r.mp_less));
    EXPECT_EQ(Yizheng::get_exp_percent(level), r.exp_percent);
    // The same bonus as a fraction: 60 percent at level 20 reads 0.6.
    EXPECT_DOUBLE_EQ(Yizheng::get_exp_add(level), static_cast<double>(r.exp_percent) / 100);
    EXPECT_EQ(Yizheng::get_suipian_add(level), r.suipian);
  }
  // The loop only looks up levels 1 to 20, so an extra entry outside them would show up only in
  // the sizes.
  EXPECT_EQ(Chenfen::chenfen_dir().size(), 20u);
  EXPECT_EQ(Chinian::chinian_dir().size(), 20u);
  EXPECT_EQ(Manao::manao_dir().size(), 20u);
  EXPECT_EQ(Yizheng::yizheng_dir().size(), 20u);
}

TEST(MindStates, QueriesAnswerZeroAtLevelZeroAndTheTableAbove) {
  SkillLevels s;
  EXPECT_EQ(Chenfen::get_card_num(s), 0);
  EXPECT_EQ(Chenfen::keep_card_num(s), 0);
  EXPECT_EQ(Yizheng::get_exp_add(0), 0.0);
  EXPECT_EQ(Yizheng::get_suipian_add(0), 0);
  s.chenfen = 20;  // 7 cards drawn a turn, 8 kept
  // The query returns only the extra cards; the 1 here and the 2 below are the amounts without the
  // skill, each raised by 6 at level 20.
  EXPECT_EQ(1 + Chenfen::get_card_num(s), 7);
  EXPECT_EQ(2 + Chenfen::keep_card_num(s), 8);
  // The second field of SkillLevels is chenfen. Level 21 answers 0 here, whereas Tanyu::get_point
  // keeps the top value above its table.
  EXPECT_EQ(Chenfen::get_card_num(SkillLevels{0, 21, 0, 0, 0}), 0);  // outside the table
}

// "curr" tells what the level itself adds and "total" what is held at it: level 6 of chinian gives
// 5 HP, level 9 holds 25. A level that adds nothing reads 无. The comparison is exact, down to
// commas and full stops.
TEST(MindStates, TheTextsOfEachLevel) {
  struct Case {
    QString got, want;
  };
  const auto c = [](std::int64_t l) { return Chenfen::chenfen_dir().at(l); };
  const auto d = [](std::int64_t l) { return Chinian::chinian_dir().at(l); };
  const auto m = [](std::int64_t l) { return Manao::manao_dir().at(l); };
  const auto y = [](std::int64_t l) { return Yizheng::yizheng_dir().at(l); };
  const std::vector<Case> cases = {
      {c(1).curr, "每回合额外获取1张手牌。"},
      {c(2).curr, "无"},
      {c(7).curr, "回合结束可额外保留1张手牌。"},
      {c(17).curr, "每回合额外获取1张手牌。"},
      {c(20).curr, "每回合额外获取1张手牌，回合结束可额外保留1张手牌。"},
      {c(2).total, "每回合额外获取1张手牌"},
      {c(3).total, "每回合额外获取1张手牌，回合结束可额外保留1张手牌"},
      {c(20).total, "每回合额外获取6张手牌，回合结束可额外保留6张手牌"},
      {d(6).curr, "获得5点HP。"},
      {d(9).total, "获得25点HP"},
      {d(10).total, "获得30点HP。"},
      {d(20).total, "获得140点HP"},
      {m(1).curr, "获得1点AP。"},
      {m(2).curr, "获得1点MP。"},
      {m(3).curr, "无"},
      {m(20).curr, "获得1点AP，2点MP。"},
      {m(1).total, "获得1点AP"},
      {m(2).total, "获得1点AP,获得1点MP"},
      {m(20).total, "获得8点AP,获得8点MP"},
      {y(1).curr, "战斗胜利额外获得10%经验值。"},
      {y(3).curr, "战斗胜利获得1张卡牌碎片。"},
      {y(4).curr, "无"},
      {y(20).curr, "战斗胜利额外获得10%经验值。并获得1张卡牌碎片。"},
      {y(2).total, "战斗胜利额外获得10%经验值"},
      {y(3).total, "战斗胜利额外获得10%经验值，并获得1张卡牌碎片"},
      {y(4).total, "战斗胜利额外获得10%经验值，战斗胜利获得1张卡牌碎片"},
      {y(5).total, "战斗胜利额外获得20%经验值，并获得1张卡牌碎片"},
      {y(20).total, "战斗胜利额外获得60%经验值，并获得6张卡牌碎片"},
  };
  // Compared as UTF-8 std::string so that a failing row is printed as readable text.
  for (const Case& k : cases) EXPECT_EQ(k.got.toStdString(), k.want.toStdString());
}

// Collects each notice as "title|text"; the signal carries the text first, so the two are swapped.
// The connection has no receiver object, so the lambda runs directly inside the emitting call and
// needs no event loop.
struct MindStateOps : ::testing::Test {
  SignalBus bus;
  PlayerFigures player;
  QStringList notices;
  MindStateOps() {
    QObject::connect(&bus, &SignalBus::show_info_dia, [this](const QString& i, const QString& t) {
      notices << t + QStringLiteral("|") + i;
    });
  }
};

TEST_F(MindStateOps, RaisingSpendsAPointChangesItsGaugesAndSaysWhatTheLevelAdds) {
  Tanyu::add_level(player, bus);
  EXPECT_EQ(player.used_point, 1);
  // A fresh player has a single free point, now spent. The raises below still go through, so
  // add_level does not itself check free_points.
  EXPECT_EQ(player.free_points(), 0);
  // Setting a level directly spends no point, so used_point at the end counts just the six
  // add_level calls.
  player.hasSkill.chinian = 5;
  Chinian::add_level(player, bus);  // 5 → 6: 5 HP more, maximum and current
  EXPECT_EQ(std::pair(player.max_hp, player.HP), std::pair(10l, 10l));
  player.hasSkill.manao = 2;
  Manao::add_level(player, bus);  // 2 → 3 changes no gauge
  // The row of level 3 adds neither AP nor MP, yet the point is spent and a notice is sent, saying
  // 无.
  EXPECT_EQ(std::pair(player.max_ap, player.max_mp), std::pair(2l, 2l));
  Manao::add_level(player, bus);  // 3 → 4: one AP more, the current AP waits for a refill
  EXPECT_EQ(std::pair(player.max_ap, player.AP), std::pair(3l, 2l));
  Chenfen::add_level(player, bus);
  Yizheng::add_level(player, bus);
  EXPECT_EQ(player.used_point, 6);
  EXPECT_EQ(notices, (QStringList{"T4|‘贪欲’修行点数+1\n增加1点先手点数。",
                                  "T4|‘痴念’修行点数+1\n获得5点HP。", "T4|‘慢傲’修行点数+1\n无",
                                  "T4|‘慢傲’修行点数+1\n获得1点AP。",
                                  "T4|‘嗔忿’修行点数+1\n每回合额外获取1张手牌。",
                                  "T4|‘疑正’修行点数+1\n战斗胜利额外获得10%经验值。"}));
}

TEST_F(MindStateOps, ResettingGivesThePointsBackUndoesTheGaugesAndAlwaysSaysSo) {
  // In order tanyu, chenfen, chinian, manao, yizheng: 3 + 20 + 20 makes the 43 points used.
  player.hasSkill = SkillLevels{3, 0, 20, 20, 0};
  player.used_point = 43;
  // The base of 5 plus the 140 HP that twenty levels of chinian hold; the AP and MP maxima below
  // are likewise 2 + 8.
  player.max_hp = 145;
  player.HP = 100;  // below what the levels gave: 1 HP is left
  player.max_ap = 10;
  player.max_mp = 10;
  Chinian::reset(player, bus);
  // The maximum falls by 140 to 5. Current HP would fall to -40 and is held at 1, so a reset
  // cannot kill the player.
  EXPECT_EQ(std::pair(player.max_hp, player.HP), std::pair(5l, 1l));
  Manao::reset(player, bus);
  EXPECT_EQ(std::pair(player.max_ap, player.max_mp), std::pair(2l, 2l));
  Tanyu::reset(player, bus);
  Chenfen::reset(player, bus);  // already 0: nothing but the notice
  Yizheng::reset(player, bus);
  EXPECT_EQ(player.used_point, 0);
  EXPECT_EQ(player.hasSkill, SkillLevels{});
  EXPECT_EQ(notices,
            (QStringList{"T4|已重置痴念修行进度", "T4|已重置慢傲修行进度", "T4|已重置贪欲修行进度",
                         "T4|已重置嗔忿修行进度", "T4|已重置疑正修行进度"}));
}

}  // namespace
}  // namespace wuxin
