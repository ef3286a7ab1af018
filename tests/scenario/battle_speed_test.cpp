// What is tested: the battle speed changes only the pace of a fight. The same fights as the
// golden transcripts (a win against 小工, a loss to 小工, giving up against 陈肥己, greed
// against greed) run at 1x and at 3x, the player thinking three times as fast at 3x.
// Expected end state: the same lines in the same order with the same figures, a fight at 3x
// over in a third of the game time, within a frame, and each fight's record, kept with its
// speed, replayed to the same lines.
#include <cmath>
#include <functional>
#include <iostream>

#include "scenario/battle_fixture.h"

namespace wuxin {
namespace {

using testing::BattleScenario;

struct Fight {
  const char* name;
  std::uint64_t seed;
  std::function<void(BattleScenario&)> play;
};

QStringList without_times(const QStringList& transcript) {
  QStringList out;
  for (const QString& line : transcript) out << line.mid(9);
  return out;
}

TEST(BattleSpeed, AFightAtThreeTimesTellsTheSameEventsInAThirdOfTheGameTime) {
  const Fight fights[] = {
      {"win against 小工", 1,
       [](BattleScenario& s) {
         s.player().exp = 100;
         s.fight_to_the_end(s.enemy(QStringLiteral("小工")), QStringLiteral("player"));
         FightOutcome outcome = s.outcome();
         s.collect(outcome);
       }},
      {"loss to 小工", 2,
       [](BattleScenario& s) {
         s.fight_to_the_end(s.enemy(QStringLiteral("小工")), QStringLiteral("enemy"));
       }},
      {"giving up against 陈肥己", 4,
       [](BattleScenario& s) {
         s.fight_to_the_end(s.enemy(QStringLiteral("陈肥己")), QStringLiteral("enemy"), 8);
       }},
      {"greed against greed", 5,
       [](BattleScenario& s) {
         PlayerInfo& p = s.player();
         p.level = 10;
         p.used_point = 10;
         p.hasSkill.tanyu = 10;
         p.HP = p.max_hp = 12;
         const auto zengyimin = s.enemy(QStringLiteral("曾亦民"));
         zengyimin->hasSkill = SkillLevels{};
         zengyimin->hasSkill.tanyu = 10;
         zengyimin->save_enemy_info();
         s.fight_to_the_end(zengyimin, QStringLiteral("player"));
       }},
  };
  for (const Fight& f : fights) {
    SCOPED_TRACE(f.name);
    BattleScenario normal(f.seed, 1);
    f.play(normal);
    BattleScenario fast(f.seed, 3);
    f.play(fast);
    EXPECT_EQ(without_times(fast.transcript), without_times(normal.transcript));
    ASSERT_GT(fast.fight_length, 0);
    const double ratio =
        static_cast<double>(normal.fight_length) / static_cast<double>(fast.fight_length);
    std::cout << f.name << ": " << static_cast<double>(normal.fight_length) / 1e6 << " s at 1x, "
              << static_cast<double>(fast.fight_length) / 1e6 << " s at 3x, ratio " << ratio
              << "\n";
    EXPECT_LE(std::abs(3 * fast.fight_length - normal.fight_length), 3 * seconds(1.0 / 60));
    EXPECT_EQ(fast.game->fight_records().fights().back().speed, 3);
    fast.expect_replays_match();
  }
}

}  // namespace
}  // namespace wuxin
