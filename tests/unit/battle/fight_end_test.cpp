#include <gtest/gtest.h>

#include "battle/enemy_hold_row.h"
#include "battle/initiative.h"
#include "battle/player_hold_row.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/chenfeiji_event.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

struct FightEndTest : testing::FightFixture {
  int turn_changes = 0;
  FightEndTest() {
    QObject::connect(&fight, &FightInfo::change_round, [this] { ++turn_changes; });
  }
};

TEST_F(FightEndTest, AWinStopsTheTurnsAndClearsTheBoard) {
  player->hasCard = {"Gongji1Card", "Gedang1Card"};
  EnemyBase& e = meet<XiaogongEvent>();
  e.HP = 1;
  e.save_enemy_info();
  begin();
  ASSERT_TRUE(run_until([this] { return player_can_play(); }));
  EXPECT_TRUE(play("Gedang1Card"));
  EXPECT_TRUE(play("Gongji1Card"));
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(core->is_over());
  EXPECT_EQ(core->winner(), Side::player);
  EXPECT_TRUE(core->initiative().hidden);
  // The button no longer ends turns; it hides once the player's row has cleared itself.
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ignored);
  EXPECT_FALSE(core->play_card(0));
  EXPECT_TRUE(core->end_turn_shown());
  run(0.11);
  EXPECT_TRUE(core->player_row().held_slots().empty());
  EXPECT_FALSE(core->end_turn_shown());
  EXPECT_EQ(enemy_hand().size(), 0);
  run(1.5);
  EXPECT_TRUE(hand().isEmpty());
  const int changes = turn_changes;
  fight.try_change_round();  // anything still asking for a turn gets none
  run(30);
  EXPECT_EQ(turn_changes, changes + 1);
  EXPECT_EQ(wins + losses, 1);
  EXPECT_EQ(enemy->HP, 1);  // the record's figures never move
}

TEST_F(FightEndTest, ALossEndsTheEnemysTurnThereAndThenOnce) {
  player->HP = 1;
  meet<XiaogongEvent>({"Gongji2Card"});
  begin(QStringLiteral("enemy"));
  run(1.7 + 6.85);
  EXPECT_EQ(player->HP, -1);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(core->winner(), Side::enemy);
  const int changes = turn_changes;
  run(30);
  EXPECT_EQ(turn_changes, changes);
  EXPECT_EQ(losses + wins, 1);
  EXPECT_FALSE(fight.on_enemy_is_use_card);
}

TEST_F(FightEndTest, TheFightCanBeGivenUpOnlyOnThePlayersTurnAndEndsAsALoss) {
  meet<ChenfeijiEvent>();
  begin(QStringLiteral("enemy"));
  run(1.7);
  ASSERT_EQ(fight.round_current, "enemy");
  EXPECT_FALSE(core->surrender());
  EXPECT_EQ(losses, 0);
  ASSERT_TRUE(run_until([this] { return fight.round_current == u"player"; }));
  // Even while its turn-start phase runs and no card can be played yet.
  EXPECT_TRUE(fight.wait_enemy_use_buff);
  const std::int64_t hp = player->HP;
  EXPECT_TRUE(core->surrender());
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(core->winner(), Side::enemy);
  EXPECT_FALSE(core->surrender());
  const int changes = turn_changes;
  run(30);
  EXPECT_EQ(turn_changes, changes);
  EXPECT_EQ(losses + wins, 1);
  EXPECT_EQ(player->HP, hp);  // what a loss then does is the result panel's
}

TEST_F(FightEndTest, EveryFightStartsFromTheResetState) {
  meet<XiaogongEvent>({"Gongji1Card", "Gongji2Card", "FenliyijiCard"});
  begin(QStringLiteral("enemy"));
  run(1.7 + 3);  // the enemy's turn, its second hand drawn
  player->HP = 0;
  emit fight.less_player_hp(1);
  ASSERT_EQ(losses, 1);
  ASSERT_FALSE(fight.enemy_all_card.isEmpty());
  run(5);
  core.reset();
  player->HP = 5;

  // Another enemy: its first hand comes from its own cards, and the turn starts from nothing.
  meet<ChenfeijiEvent>();
  begin(QStringLiteral("player"));
  EXPECT_EQ(enemy_hand(), QStringList{"Zhuanzhufangyu"});
  EXPECT_EQ(fight.round_current, "");
  EXPECT_EQ(fight.enemy_round_num, 0);
  EXPECT_EQ(fight.player_all_card.size(), 3);
  EXPECT_FALSE(fight.wait_player_gedang);
  EXPECT_FALSE(fight.wait_player_delete_hold_card);
  run(1.7);
  EXPECT_EQ(fight.round_current, "player");
  EXPECT_EQ(fight.player_round_num, 1);
}

}  // namespace
}  // namespace wuxin
