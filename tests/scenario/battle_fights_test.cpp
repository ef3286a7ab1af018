// What is tested: whole fights of a fresh game at virtual time, through the battle's core
// and the outcome's steps, as the battle screen and the result panel drive them. The player
// plays the first card it can each half second.
// Actions: (seed 1) a new player who already has 100 experience attacks 小工 and wins, takes
// the first reward card and counts the experience up into level 2; then 曾亦民 attacks it, it
// loses, cannot revive without an ad coin, gets one and revives. (seed 2) A new player is
// attacked by 小工, loses and retreats. (seed 3) A level-10 player with greed 10 attacks a
// frozen 疯婆婆: the enemy gets no initiative, the player contests again after every turn and
// 疯婆婆's held blocks take its hits.
// (seed 4) A new player is attacked by 陈肥己, whose only card is a block, and gives up on its
// eighth turn. (seed 5) A greedy player against a greedy 曾亦民: every turn ends in another
// contest.
// Every fight is then replayed from its record, as read back from its JSON, and must give the
// same lines; one is replayed after a restart, from the record file alone.
// Expected end state: the turns, gauges, hands, held cards, plays, hits, messages and
// outcome lines of expected/battle_*.txt; a second fight starts from its own cards and a
// fresh turn count.
#include "scenario/battle_fixture.h"

namespace wuxin {
namespace {

using testing::BattleScenario;

TEST(BattleFights, AWinThenALossAndARevivalMatchTheGoldenTranscript) {
  BattleScenario s(1);
  s.player().exp = 100;
  const Side first = s.fight_to_the_end(s.enemy(QStringLiteral("小工")), QStringLiteral("player"));
  EXPECT_EQ(first, Side::player);
  {
    FightOutcome outcome = s.outcome();
    s.collect(outcome);
  }
  EXPECT_EQ(s.player().level, 2);
  s.core.reset();

  const auto zengyimin = s.enemy(QStringLiteral("曾亦民"));
  const Side second = s.fight_to_the_end(zengyimin, QStringLiteral("enemy"));
  EXPECT_EQ(second, Side::enemy);
  FightOutcome outcome = s.outcome();
  const std::int64_t countdown = zengyimin->event_pro;
  s.note(outcome.fuhuo() == FightOutcome::Revival::revived
             ? QStringLiteral("revived")
             : QStringLiteral("no ad coin to revive"));
  s.game->goods_info().add_ad_coin();
  s.note(outcome.fuhuo() == FightOutcome::Revival::revived
             ? QStringLiteral("revived")
             : QStringLiteral("no ad coin to revive"));
  s.note(QStringLiteral("HP %1/%2, ad coins %3, 曾亦民 attacks in %4 s (was %5)")
             .arg(s.player().HP)
             .arg(s.player().max_hp)
             .arg(s.game->goods_info().ad_coin)
             .arg(zengyimin->event_pro)
             .arg(countdown));
  EXPECT_EQ(s.player().HP, s.player().max_hp);
  EXPECT_EQ(zengyimin->event_pro, countdown + 30);
  s.expect_golden("battle_two_fights");
  s.expect_replays_match();
}

TEST(BattleFights, ANewPlayerAttackedByXiaogongLosesAndRetreatsWithOneHp) {
  BattleScenario s(2);
  const auto xiaogong = s.enemy(QStringLiteral("小工"));
  EXPECT_EQ(s.fight_to_the_end(xiaogong, QStringLiteral("enemy")), Side::enemy);
  FightOutcome outcome = s.outcome();
  outcome.retreat();
  s.note(QStringLiteral("retreat: HP %1/%2; 小工 still counting down: %3")
             .arg(s.player().HP)
             .arg(s.player().max_hp)
             .arg(xiaogong->is_over() ? QStringLiteral("no") : QStringLiteral("yes")));
  EXPECT_EQ(s.player().HP, 1);
  EXPECT_TRUE(s.game->global().over_event().empty());
  s.expect_golden("battle_lost_to_xiaogong");
  s.expect_replays_match();
}

TEST(BattleFights, AGreedyPlayerAgainstAFrozenFengpopoContestsAgainAfterEachTurn) {
  BattleScenario s(3);
  PlayerInfo& p = s.player();
  p.level = 10;
  p.used_point = 10;
  p.hasSkill.tanyu = 10;
  p.hasCard = {"Gongji1Card", "Gongji2Card", "Gedang2Card", "FenliyijiCard"};
  const auto popo = s.enemy(QStringLiteral("疯婆婆"));
  popo->use_fu(EnemyFu::zhenhun);
  const Side winner = s.fight_to_the_end(popo, QStringLiteral("player"));
  s.note(winner == Side::player ? QStringLiteral("won") : QStringLiteral("lost"));
  s.expect_golden("battle_greed_against_frozen_fengpopo");
  s.expect_replays_match();
}

TEST(BattleFights, ChenfeijiNeverHurtsANewPlayerWhoCannotGetThroughHisBlockAndGivesUp) {
  BattleScenario s(4);
  int hits_on_player = 0;
  QObject::connect(&s.fight(), &FightInfo::less_player_hp, [&](std::int64_t) { ++hits_on_player; });
  const auto chenfeiji = s.enemy(QStringLiteral("陈肥己"));
  EXPECT_EQ(s.fight_to_the_end(chenfeiji, QStringLiteral("enemy"), 8), Side::enemy);
  EXPECT_EQ(hits_on_player, 0);
  EXPECT_EQ(s.player().HP, s.player().max_hp);
  FightOutcome outcome = s.outcome();
  outcome.retreat();
  s.note(QStringLiteral("retreat: HP %1/%2, 陈肥己 attacks again in %3 s")
             .arg(s.player().HP)
             .arg(s.player().max_hp)
             .arg(chenfeiji->event_pro));
  EXPECT_EQ(s.player().HP, 1);
  s.expect_golden("battle_chenfeiji_given_up");
  s.expect_replays_match();
}

TEST(BattleFights, AGreedyPlayerAndAGreedyEnemyContestAfterEveryTurnAndTakeTurnsInTurn) {
  BattleScenario s(5);
  PlayerInfo& p = s.player();
  p.level = 10;
  p.used_point = 10;
  p.hasSkill.tanyu = 10;
  p.HP = p.max_hp = 12;
  const auto zengyimin = s.enemy(QStringLiteral("曾亦民"));
  zengyimin->hasSkill = SkillLevels{};
  zengyimin->hasSkill.tanyu = 10;
  zengyimin->save_enemy_info();
  int contests = 0, turns = 0;
  QObject::connect(&s.fight(), &FightInfo::try_restart_round, [&] { ++contests; });
  QStringList order;
  QObject::connect(&s.fight(), &FightInfo::change_round, [&] {
    ++turns;
    order << s.fight().round_current;
  });
  s.fight_to_the_end(zengyimin, QStringLiteral("player"));
  // 10 - 10 x 1 against 10: whoever ends a turn loses the contest that follows it.
  EXPECT_EQ(contests, turns - 1);
  for (qsizetype i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << i;
  s.expect_golden("battle_greed_against_greed");
  s.expect_replays_match();
}

TEST(BattleFights, AFightRecordReadBackAfterARestartReplaysToTheSameEnd) {
  BattleScenario s(2);
  EXPECT_EQ(s.fight_to_the_end(s.enemy(QStringLiteral("小工")), QStringLiteral("enemy")),
            Side::enemy);
  const FightRecord live = s.game->fight_records().fights().back();
  EXPECT_FALSE(live.draws.empty());
  EXPECT_FALSE(live.steps.empty());
  s.restart();
  ASSERT_EQ(s.game->fight_records().fights().size(), 1u);
  EXPECT_EQ(s.game->fight_records().fights().back(), live);
  s.expect_replays_match();
  // Replaying writes nothing: the record is as the fight left it.
  s.restart();
  EXPECT_EQ(s.game->fight_records().fights().back(), live);
}

}  // namespace
}  // namespace wuxin
