#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy_hold_row.h"
#include "battle/hold_card.h"
#include "battle/initiative.h"
#include "battle/player_hold_row.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

// Who gets each turn and when, as "t side player_round_num enemy_round_num".
struct TurnsTest : testing::FightFixture {
  QStringList turns;
  int contests_again = 0;

  TurnsTest() {
    QObject::connect(&fight, &FightInfo::change_round, [this] {
      turns << QStringLiteral("%1 %2 %3 %4")
                   .arg(now(), 0, 'f', 2)
                   .arg(fight.round_current)
                   .arg(fight.player_round_num)
                   .arg(fight.enemy_round_num);
    });
    QObject::connect(&fight, &FightInfo::try_restart_round, [this] { ++contests_again; });
  }
  void end_turn_when_free() {
    ASSERT_TRUE(run_until([this] { return player_can_play(); }));
    EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ended);
  }
};

TEST_F(TurnsTest, TheFirstContestCountsPointsUpAndGivesTheTurnToTheHigherTieToTheEnemy) {
  struct Case {
    const char* what;
    const char* start_by;
    std::int64_t player_greed, enemy_greed;
    bool frozen;
    std::int64_t player_points, enemy_points;
    const char* first_turn;  // at the count-up's (points + 2) steps of 0.1 s and a 1.4 s clash
    QString message;
  };
  const std::vector<Case> cases = {
      {"the enemy attacks", "enemy", 0, 0, false, 0, 1, "1.70 enemy 0 1",
       Initiative::enemy_raid_text},
      {"the player attacks", "player", 0, 0, false, 1, 0, "1.70 player 1 0",
       Initiative::player_raid_text},
      {"a tie", "enemy", 1, 0, false, 1, 1, "1.70 enemy 0 1", Initiative::enemy_raid_text},
      {"more greed", "enemy", 3, 0, false, 3, 1, "1.90 player 1 0", Initiative::enemy_raid_text},
      {"frozen, attacked", "player", 0, 5, true, 1, 0, "1.70 player 1 0",
       Initiative::frozen_text + Initiative::player_raid_text},
      {"frozen yet attacking", "enemy", 0, 5, true, 0, 1, "1.70 enemy 0 1",
       Initiative::frozen_text + Initiative::enemy_raid_text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core.reset();
    turns.clear();
    messages.clear();
    clock.advance(seconds(10) - clock.now() % seconds(10));  // each case from a round time
    const double t0 = now();
    player->hasSkill.tanyu = c.player_greed;
    meet<XiaogongEvent>({}, SkillLevels{c.enemy_greed, 0, 0, 0, 0});
    if (c.frozen) enemy->use_fu(EnemyFu::zhenhun);
    begin(QString::fromLatin1(c.start_by));
    EXPECT_EQ(messages, QStringList{c.message});
    EXPECT_EQ(core->initiative().player_point, c.player_points);
    EXPECT_EQ(core->initiative().enemy_point, c.enemy_points);
    run(2.0);
    ASSERT_FALSE(turns.isEmpty());
    const QStringList parts = turns[0].split(' ');
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                  .arg(parts[0].toDouble() - t0, 0, 'f', 2)
                  .arg(parts[1], parts[2], parts[3]),
              QString::fromLatin1(c.first_turn));
    EXPECT_EQ(core->initiative().player_label, std::max<std::int64_t>(c.player_points, 0));
    EXPECT_EQ(core->initiative().enemy_label, std::max<std::int64_t>(c.enemy_points, 0));
  }
}

TEST_F(TurnsTest, PlaysWaitForTheContestTheTurnStartPhaseAndTheCleanUp) {
  meet<XiaogongEvent>();
  begin(QStringLiteral("player"));
  EXPECT_TRUE(fight.wait_enemy_use_buff);
  run(1.19);
  EXPECT_TRUE(fight.wait_enemy_use_buff);
  run(0.02);
  EXPECT_FALSE(fight.wait_enemy_use_buff);  // the set-up phase, two ticks of 0.6 s
  EXPECT_FALSE(core->play_card(0));         // the contest still runs
  run(0.6);                                 // 1.81: the first turn began at 1.70
  EXPECT_FALSE(core->play_card(0));
  run(1.19);  // 3.00: the turn's phase ended at 2.90, its clean-up steps every 0.15 s
  EXPECT_FALSE(core->play_card(0));
  EXPECT_EQ(messages.mid(1), (QStringList{BattleCore::contest_refusal, FightInfo::waiting_for_buff,
                                          FightInfo::waiting_for_buff}));
  EXPECT_EQ(core->play_refusal(0), FightInfo::waiting_for_buff);
  run(0.06);
  EXPECT_EQ(core->play_refusal(0), std::nullopt);
  EXPECT_TRUE(core->play_card(0));  // 打击
  EXPECT_EQ(gauge(Side::enemy, Gauge::hp), 4);
  EXPECT_EQ(player->AP, 1);
}

TEST_F(TurnsTest, GreedTenContestsAgainAfterItsTurnAndTheSameSideCountsOn) {
  // A player with greed 10 against an enemy with greed 5: 10 − 5 × 1 = 5 against 5, a tie.
  player->hasSkill.tanyu = 10;
  meet<XiaogongEvent>({}, SkillLevels{5, 0, 0, 0, 0});
  begin(QStringLiteral("player"));
  end_turn_when_free();
  EXPECT_EQ(contests_again, 1);
  EXPECT_EQ(messages.last(), Initiative::player_again_text);
  EXPECT_EQ(core->initiative().player_point, 5);
  EXPECT_EQ(core->initiative().enemy_point, 5);
  EXPECT_EQ(core->play_card(0), false);  // the turn has ended, and the contest runs
  EXPECT_EQ(messages.last(), BattleCore::contest_refusal);
  EXPECT_TRUE(core->contest_running());
  const double ended = now();
  run(3.0);
  ASSERT_EQ(turns.size(), 2);
  // 7 steps of 0.15 s and the clash.
  EXPECT_EQ(turns[1].section(' ', 1), "enemy 0 1");
  EXPECT_NEAR(turns[1].section(' ', 0, 0).toDouble() - ended, 1.05 + 1.4, 0.011);
}

TEST_F(TurnsTest, AnEnemyWithGreedTenKeepsTheTurnAndItsHeldCardsThroughIt) {
  // Its deck is one "防御" it can always pay for; its turn ends when the hand is empty.
  meet<XiaogongEvent>({"Gedang1Card"}, SkillLevels{10, 0, 0, 0, 0});
  begin(QStringLiteral("enemy"));
  ASSERT_TRUE(run_until([this] { return contests_again == 1; }));
  EXPECT_EQ(core->enemy_row().held_slots().size(), 2u);
  run(3.2);  // 12 steps of 0.15 s and the clash
  ASSERT_EQ(turns.size(), 2);
  EXPECT_EQ(turns[1].section(' ', 1), "enemy 0 2");  // 10 − 0 × 1 against 0
  run(0.5);
  // No clean-up on a second turn in a row: both cards are still held.
  EXPECT_EQ(core->enemy_row().held_slots().size(), 2u);
}

TEST_F(TurnsTest, TryChangeRoundOutsideAFightDoesNothing) {
  fight.try_change_round();
  EXPECT_TRUE(turns.isEmpty());
  EXPECT_EQ(contests_again, 0);
}

TEST_F(TurnsTest, HeldBuffsAndDebuffsActAtTurnStartsAndLeave) {
  player->hasCard = {"AddAp1Buff", "LessAp1Buff"};
  meet<XiaogongEvent>();  // 打击 only
  begin(QStringLiteral("player"));
  ASSERT_TRUE(run_until([this] { return player_can_play(); }));
  EXPECT_EQ(hand(), (QStringList{"AddAp1Buff", "LessAp1Buff"}));
  EXPECT_TRUE(play("AddAp1Buff"));
  EXPECT_TRUE(play("LessAp1Buff"));
  EXPECT_EQ(player->MP, 0);
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ended);
  const double enemy_turn = now();

  // 1.5 s into the enemy's turn "虚弱" takes 1 AP and leaves 1.5 s later; "充盈" waits.
  run(1.49);
  EXPECT_EQ(gauge(Side::enemy, Gauge::ap), 2);
  run(0.02);
  EXPECT_EQ(gauge(Side::enemy, Gauge::ap), 1);
  run(1.5);
  EXPECT_EQ(core->player_row().held_slots().size(), 1u);

  // With 1 AP the enemy hits once and ends its turn at the next step.
  ASSERT_TRUE(run_until([this] { return fight.round_current == u"player"; }));
  EXPECT_NEAR(now() - enemy_turn, 7.5, 0.011);
  EXPECT_EQ(player->HP, 4);

  // The player's next turn: refilled to 2, "充盈" adds 1 at the second tick.
  EXPECT_EQ(player->AP, 2);
  run(1.2);
  EXPECT_EQ(player->AP, 3);
  EXPECT_EQ(core->cells(Side::player, Gauge::ap), 2);     // 3 of 2
  EXPECT_EQ(core->player_row().held_slots().size(), 1u);  // not the clean-up's to take
  run(1.51);
  EXPECT_TRUE(core->player_row().held_slots().empty());
}

TEST_F(TurnsTest, ThePlayersCleanUpTakesCardsThatMayGoButNotOnASecondTurnInARow) {
  player->hasCard = {"Gedang1Card", "AddAp1Buff"};
  player->hasSkill.tanyu = 10;  // every repeated contest is won: 10 − 0 against 0
  meet<XiaogongEvent>();
  begin(QStringLiteral("player"));
  ASSERT_TRUE(run_until([this] { return player_can_play(); }));
  EXPECT_TRUE(play("Gedang1Card"));
  EXPECT_TRUE(play("AddAp1Buff"));
  end_turn_when_free();
  ASSERT_TRUE(run_until([this] { return turns.size() == 2; }));
  EXPECT_EQ(turns[1].section(' ', 1), "player 2 0");
  ASSERT_TRUE(run_until([this] { return player_can_play(); }));
  // "充盈" acted at this turn start; "防御" stays for a second turn in a row.
  ASSERT_EQ(core->player_row().held_slots().size(), 2u);
  run(1.6);
  ASSERT_EQ(core->player_row().held_slots().size(), 1u);
  EXPECT_EQ(core->player_row().held_slots()[0]->card_res->identifier(), "Gedang1Card");
}

TEST_F(TurnsTest, GaugesRefillToTheirCellsAtTheirOwnTurnsAndHpCarriesIn) {
  player->max_ap = 3;
  player->HP = 3;
  meet<XiaogongEvent>();
  begin(QStringLiteral("player"));
  EXPECT_EQ(player->HP, 3);
  EXPECT_EQ(core->cells(Side::player, Gauge::hp), 5);
  EXPECT_EQ(player->AP, 3);
  ASSERT_TRUE(run_until([this] { return player_can_play(); }));
  EXPECT_TRUE(core->play_card(0));
  EXPECT_EQ(player->AP, 2);
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ended);
  EXPECT_EQ(player->AP, 2);  // not refilled at the enemy's turn
  EXPECT_EQ(gauge(Side::enemy, Gauge::ap), 2);
  ASSERT_TRUE(run_until([this] { return gauge(Side::enemy, Gauge::ap) == 1; }));
  ASSERT_TRUE(run_until([this] { return fight.round_current == u"player"; }));
  EXPECT_EQ(player->AP, 3);
  EXPECT_EQ(enemy->AP, 2);  // the record's figures never move
  end_turn_when_free();
  EXPECT_EQ(gauge(Side::enemy, Gauge::ap), 2);
}

}  // namespace
}  // namespace wuxin
