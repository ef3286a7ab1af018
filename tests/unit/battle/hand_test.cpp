/*
 * Checks how cards reach a hand and how a hand is cut down when a turn ends. The pile test calls
 * the draw rule directly with queued random picks, so the order is exact. The others run a fight
 * on the fixture's clock: meet sets the enemy, begin opens the fight, and run or run_until moves
 * time on. The discard tests start in a player turn with more cards than may be kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/combat_rules.h"
#include "battle/discard_choice.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

using testing::FightFixture;
using testing::LowRandom;

TEST(DrawPile, AFirstPileIsShuffledCopiesAndRefillsWithOneCopyMidDraw) {
  LowRandom random;
  QStringList pile;
  const QStringList has = {"Gongji1Card", "Gedang1Card"};
  // Picks by index among what remains: 1 then 0 then 1 then 0 of [G, D, G, D].
  random.queue = {1, 0, 1, 0};
  // The picks shuffle the pile to D, G, D, G. Drawing takes from the front, so D comes out and G,
  // D, G stay for the next call.
  EXPECT_EQ(combat_rules::draw(pile, has, 2, 1, random), QStringList{"Gedang1Card"});
  EXPECT_EQ(pile, (QStringList{"Gongji1Card", "Gedang1Card", "Gongji1Card"}));
  EXPECT_EQ(combat_rules::draw(pile, has, 2, 2, random),
            (QStringList{"Gongji1Card", "Gedang1Card"}));
  // One left, three wanted: the rest comes from a single fresh copy.
  random.queue = {1, 0};
  // The leftover G comes first, then the fresh copy shuffled by 1, 0 to D, G. The refill is one
  // copy although the call passes 2.
  EXPECT_EQ(combat_rules::draw(pile, has, 2, 3, random),
            (QStringList{"Gongji1Card", "Gedang1Card", "Gongji1Card"}));
  EXPECT_TRUE(pile.isEmpty());
  // Nothing owned: nothing drawn, rather than a pile that never fills.
  EXPECT_TRUE(combat_rules::draw(pile, {}, 2, 3, random).isEmpty());
}

TEST_F(FightFixture, EachSideDrawsOnePlusItsAngerBonusFromItsOwnPile) {
  meet<XiaogongEvent>({"Gongji1Card", "Gedang1Card"}, SkillLevels{0, 1, 0, 0, 0});
  begin(QStringLiteral("enemy"));
  EXPECT_EQ(hand().size(), 1);
  EXPECT_EQ(fight.player_all_card.size(), 3);  // two of each owned card, one drawn
  // Two cards for the enemy, one plus a bonus of one, use up its first pile, which holds one copy
  // of each card rather than two.
  EXPECT_EQ(enemy_hand(), (QStringList{"Gongji1Card", "Gedang1Card"}));
  EXPECT_TRUE(fight.enemy_all_card.isEmpty());
  EXPECT_EQ(names(fight.player_has_card), hand());
  run(1.7 + 2.5);
  EXPECT_EQ(enemy_hand().size(), 4);
}

TEST_F(FightFixture, AnUnknownCardInTheEnemysRecordIsDroppedWhenTheFightReadsIt) {
  // The filter rewrites the enemy's own card list, not just the pile, so both checks see the one
  // known card.
  meet<XiaogongEvent>({"Gongji9Card", "Gedang1Card", ""});
  begin();
  EXPECT_EQ(enemy->hasCard, QStringList{"Gedang1Card"});
  EXPECT_EQ(enemy_hand(), QStringList{"Gedang1Card"});
}

// Two cards drawn at the opening and two at the turn start put all four in hand.
struct DiscardTest : FightFixture {
  DiscardTest() {
    player->hasSkill.chenfen = 1;  // two cards a turn, nothing extra kept
    player->hasCard = {"Gedang1Card", "Gedang2Card", "LessAp1Buff", "AddAp1Buff"};
    meet<XiaogongEvent>();
    begin();
    EXPECT_TRUE(run_until([this] { return player_can_play(); }));
  }
  const DiscardChoice& panel() const { return core->discard(); }
};

TEST_F(DiscardTest, EndingATurnWithMoreThanTheLimitAsksForTheRestToBeDiscarded) {
  ASSERT_EQ(hand().size(), 4);
  EXPECT_EQ(core->keep_limit(), 2u);
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::discard_opened);
  EXPECT_EQ(fight.round_current, "player");
  EXPECT_EQ(panel().can(), 2);
  EXPECT_EQ(panel().has(), 4);
  EXPECT_EQ(panel().need_diuqi(), 2);
  EXPECT_FALSE(panel().confirm_enabled());

  core->discard_toggle(3);
  // One card picked of two needed: confirming is refused and the panel stays open.
  EXPECT_FALSE(core->discard_confirm());
  core->discard_toggle(1);
  EXPECT_TRUE(panel().confirm_enabled());
  EXPECT_EQ((std::vector<bool>{panel().button_shown(0), panel().button_shown(1),
                               panel().button_shown(2), panel().button_shown(3)}),
            (std::vector<bool>{false, true, false, true}));
  core->discard_toggle(0);  // hidden: no effect
  core->discard_toggle(3);  // taken back
  EXPECT_FALSE(panel().confirm_enabled());
  EXPECT_EQ(panel().need_diuqi(), 1);
  EXPECT_TRUE(panel().button_shown(0));
  core->discard_toggle(2);

  // Copied first, because confirming changes the hand. Cards 1 and 2 are picked by now, so 0 and 3
  // remain.
  const QStringList before = hand();
  EXPECT_TRUE(core->discard_confirm());
  EXPECT_FALSE(panel().is_open());
  EXPECT_EQ(hand(), (QStringList{before[0], before[3]}));
  EXPECT_EQ(fight.round_current, "enemy");
}

TEST_F(DiscardTest, EndingATurnAtTheLimitEndsItAtOnce) {
  // Each play takes a card out of the hand, so two plays bring it from 4 to the limit of 2.
  EXPECT_TRUE(core->play_card(0));
  EXPECT_TRUE(core->play_card(0));
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ended);
  EXPECT_FALSE(panel().is_open());
  EXPECT_EQ(fight.round_current, "enemy");
  EXPECT_EQ(core->end_turn(), BattleCore::EndTurn::ignored);
}

}  // namespace
}  // namespace wuxin
