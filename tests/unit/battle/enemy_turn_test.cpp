/*
 * Plays out enemy turns on the virtual clock and compares the timed log of signals with an exact
 * list. The fixture's connections fill that log while run() advances the clock, so the
 * expectations cover order and time at once. The cases cover paying for cards, all-out cards, held
 * blocks, the pause while a block settles and the reveal of a played card. Playing steps come 2.5
 * s apart, and a strike lands 1.85 s after its reveal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy_hold_row.h"
#include "battle/enemy_turn.h"
#include "battle/hold_card.h"
#include "battle/reveal.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/chenfeiji_event.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

// The enemy starts the fight and plays first: its turn begins at 1.7 s, draws at 4.2 s and
// plays at 6.7 s, 9.2 s, ... What it plays and what lands are written down with their times.
struct EnemyTurnTest : testing::FightFixture {
  QStringList seen;
  double turn_start = 1.7;

  EnemyTurnTest() {
    const auto note = [this](const QString& what) {
      // Times are relative to the turn's start and fixed at two decimals, so a reveal at 6.7 s
      // reads "5.00" and compares as text without rounding noise.
      seen << QStringLiteral("%1 %2").arg(now() - turn_start, 0, 'f', 2).arg(what);
    };
    QObject::connect(&fight, &FightInfo::on_enemy_use_tili_card,
                     [this, note](const CardPtr& c) { note("reveal " + c->identifier()); });
    QObject::connect(&fight, &FightInfo::on_enemy_use_jish_card,
                     [this, note](const CardPtr& c) { note("hold " + c->identifier()); });
    QObject::connect(&fight, &FightInfo::less_player_hp, [this, note](std::int64_t n) {
      note(QStringLiteral("player hp -%1").arg(n));
    });
    QObject::connect(&fight, &FightInfo::change_round,
                     [this, note] { note("turn " + fight.round_current); });
  }
  // AP and MP are set after meet() has written the enemy's own figures, so they need a second save
  // before begin() starts the fight.
  void enemy_turn(const QStringList& cards, std::int64_t ap = 2, std::int64_t mp = 2) {
    EnemyBase& e = meet<XiaogongEvent>(cards);
    e.AP = ap;
    e.MP = mp;
    e.save_enemy_info();
    begin(QStringLiteral("enemy"));
  }
};

TEST_F(EnemyTurnTest, TheLoopDrawsThenPlaysOneAffordableCardPerStepUntilNoneIsLeft) {
  enemy_turn({"Gongji1Card"});
  run(1.7 + 13);
  EXPECT_EQ(seen,
            (QStringList{"0.00 turn enemy", "5.00 reveal Gongji1Card", "6.85 player hp -1",
                         "7.50 reveal Gongji1Card", "9.35 player hp -1", "10.00 turn player"}));
  EXPECT_EQ(player->HP, 3);
}

// The strike spends both AP and hits for 2, so the step at 7.50 finds nothing payable and passes
// the turn.
TEST_F(EnemyTurnTest, AnAllOutStrikeTakesEverythingAndLeavesTheRestUnaffordable) {
  enemy_turn({"FenliyijiCard", "Gongji1Card"});
  run(1.7 + 10);
  EXPECT_EQ(seen, (QStringList{"0.00 turn enemy", "5.00 reveal FenliyijiCard", "6.85 player hp -2",
                               "7.50 turn player"}));
  EXPECT_EQ(enemy_hand(), QStringList{"Gongji1Card"});  // kept for its next turn
}

TEST_F(EnemyTurnTest, ChenfeijiBlocksWithAllItsSpiritThenWithNothingAndNeverHurts) {
  meet<ChenfeijiEvent>();
  begin(QStringLiteral("enemy"));
  run(1.7 + 13);
  EXPECT_EQ(seen, (QStringList{"0.00 turn enemy", "5.00 hold Zhuanzhufangyu",
                               "7.50 hold Zhuanzhufangyu", "10.00 turn player"}));
  // The first block takes all the spirit and gets 3; the second is still played with none left and
  // blocks 0.
  QStringList blocks;
  for (const auto& s : core->enemy_row().held_slots())
    blocks << QString::number(s->card_res->effect(CardKey::gedang));
  EXPECT_EQ(blocks, (QStringList{"3", "0"}));
  EXPECT_EQ(player->HP, 5);
}

TEST_F(EnemyTurnTest, AHitTheBlockTakesWholeHoldsTheEnemyUntilTheBlockSettles) {
  enemy_turn({"Gongji1Card"});
  // The gauge must be filled before the card is used, because the block takes its strength from
  // it: 5, less 1 for each of two strikes, leaves the 3 checked at the end.
  player->set_gauge(Gauge::mp, 5);
  const CardPtr guard = CardManager::getCard(QStringLiteral("Zhuanzhufangyu"), player.get());
  guard->on_card_used();
  emit fight.on_player_use_jish_card(guard);
  run(1.7 + 6.86);
  EXPECT_TRUE(fight.wait_player_gedang);  // landed at 6.85, settles at 8.35
  // This reaches 8.56 s, past the settling at 8.35 s. The step at 7.50 fell inside the wait, so
  // the second strike comes at 10.00.
  run(1.7);
  EXPECT_FALSE(fight.wait_player_gedang);
  run(7);
  // The second strike is taken whole as well and holds the step at 12.5 s.
  EXPECT_EQ(seen, (QStringList{"0.00 turn enemy", "5.00 reveal Gongji1Card",
                               "10.00 reveal Gongji1Card", "15.00 turn player"}));
  EXPECT_EQ(player->HP, 5);
  EXPECT_EQ(guard->effect(CardKey::gedang), 3);
}

TEST_F(EnemyTurnTest, AnEffectThatNeitherHurtsNorEngagesABlockDoesNotHoldTheEnemy) {
  // A strike with no AP left hits for 0, "冥想" only gains MP: neither lowers the wait itself.
  enemy_turn({"FenliyijiCard", "AddMp1Buff", "Gongji1Card"}, 0, 0);
  // Stops between the reveal at 5.00 and the landing at 6.85. AP given before the reveal would
  // have gone into the strike.
  run(1.7 + 5.5);
  emit fight.add_enemy_ap(1);  // enough for "冥想" once the strike has taken nothing
  run(5);
  EXPECT_EQ(seen, (QStringList{"0.00 turn enemy", "5.00 reveal FenliyijiCard",
                               "7.50 reveal AddMp1Buff", "10.00 turn player"}));
  EXPECT_FALSE(fight.wait_player_gedang);
  EXPECT_EQ(gauge(Side::enemy, Gauge::mp), 1);
}

TEST_F(EnemyTurnTest, AnEnemyWithNothingToPayEndsItsTurnAtTheFirstPlayingStep) {
  enemy_turn({"Gongji1Card", "Gedang1Card"}, 0, 0);
  run(1.7 + 6);
  EXPECT_EQ(seen, (QStringList{"0.00 turn enemy", "5.00 turn player"}));
  EXPECT_EQ(enemy_hand(), (QStringList{"Gongji1Card", "Gedang1Card"}));
}

TEST_F(EnemyTurnTest, AnEnemyStrikeIsRevealedFaceUpBeforeItLands) {
  enemy_turn({"Gongji1Card"});
  run(1.7 + 5.0);
  const Reveal& r = core->reveal();
  ASSERT_TRUE(r.shown());
  EXPECT_TRUE(fight.on_enemy_is_use_card);
  // Twelve ticks of 0.05 s leave the card face down and the thirteenth turns it. It goes at tick
  // 37, 1.85 s after the reveal, which is when the strike lands.
  run(0.05 * 12);
  EXPECT_FALSE(r.face_up());
  run(0.05);
  EXPECT_TRUE(r.face_up());
  run(0.05 * 23);
  EXPECT_TRUE(r.shown());
  run(0.05);
  EXPECT_FALSE(r.shown());
  EXPECT_FALSE(fight.on_enemy_is_use_card);
}

}  // namespace
}  // namespace wuxin
