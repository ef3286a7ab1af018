/*
 * Checks the rows of held cards on both sides: how blocks absorb hits, when used slots settle, and
 * how cards are removed by chance. The fixture runs the fight to the player's free turn, so that
 * afterwards just the test's own signals and hits change the rows. Cards enter through the same
 * fight signals for use, hits go through on_hit, and the clock is moved to just before and just
 * after each deadline. Rows are compared as "identifier:block" texts in row order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/enemy_combat.h"
#include "battle/enemy_hold_row.h"
#include "battle/hold_card.h"
#include "battle/player_hold_row.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/xiaogong_event.h"

namespace wuxin {
namespace {

struct HoldRowsTest : testing::FightFixture {
  HoldRowsTest() {
    meet<XiaogongEvent>();
    begin();
    // The player's turn, its start-up over: nothing else touches the rows until it ends.
    EXPECT_TRUE(run_until([this] { return player_can_play(); }));
  }
  // A card of that side, its block set when given, put straight into the side's row.
  CardPtr hold(Side side, const char* id, std::optional<std::int64_t> block = {}) {
    Combatant* owner = side == Side::player ? fight.player_combatant : fight.enemy_combatant;
    CardPtr card = CardManager::getCard(QString::fromLatin1(id), owner);
    // Set before the signal, so the card already has this block when the row receives it.
    if (block) card->result_of_card[CardKey::gedang] = *block;
    if (side == Side::player)
      emit fight.on_player_use_jish_card(card);
    else
      emit fight.on_enemy_use_jish_card(card);
    // The same card the row was given, so a test can look at it after hits.
    return card;
  }
  QStringList row(Side side) const {
    const auto& held =
        side == Side::player ? core->player_row().held_slots() : core->enemy_row().held_slots();
    QStringList out;
    for (const auto& s : held)
      out << s->card_res->identifier() + QStringLiteral(":") +
                 QString::number(s->card_res->effect(CardKey::gedang));
    return out;
  }
};

TEST_F(HoldRowsTest, HeldBlocksTakeAHitInRowOrderAndSettleAfterOneAndAHalfSeconds) {
  // at_once is the row right after the hit and until the slots settle; settled is the row after
  // that.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::int64_t>> held;
    std::int64_t hit;
    std::int64_t hp_lost;
    QStringList at_once, settled;
  };
  // In the worked example a hit of 3 meets blocks 1 and 3. The first takes 1, the second takes 2
  // and drops to 1, and no HP is lost. Gedang1Card still reads 1 until it leaves on settling;
  // Zhuanzhufangyu shows its new figure at once and stays.
  const std::vector<Case> cases = {
      {"two blocks used up",
       {{"Gedang1Card", 1}, {"Gedang2Card", 2}},
       3,
       0,
       {"Gedang1Card:1", "Gedang2Card:2"},
       {}},
      {"a focused block wears down and stays",
       {{"Zhuanzhufangyu", 5}},
       2,
       0,
       {"Zhuanzhufangyu:3"},
       {"Zhuanzhufangyu:3"}},
      {"a block of 0 never blocks",
       {{"Zhuanzhufangyu", 0}},
       2,
       2,
       {"Zhuanzhufangyu:0"},
       {"Zhuanzhufangyu:0"}},
      {"the worked example",
       {{"Gedang1Card", 1}, {"Zhuanzhufangyu", 3}},
       3,
       0,
       {"Gedang1Card:1", "Zhuanzhufangyu:1"},
       {"Zhuanzhufangyu:1"}},
      {"more than the blocks hold", {{"Gedang1Card", 1}}, 3, 2, {"Gedang1Card:1"}, {}},
      {"a hit of 0 still engages a block", {{"Gedang1Card", 1}}, 0, 0, {"Gedang1Card:1"}, {}},
      {"cards without a block are passed over",
       {{"LessAp1Buff", 0}, {"Gedang1Card", 1}},
       2,
       1,
       {"LessAp1Buff:0", "Gedang1Card:1"},
       {"LessAp1Buff:0"}},
      {"nothing held", {}, 2, 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [id, block] : c.held) hold(Side::player, id, block);
    const std::int64_t hp = player->HP;
    // Raised by hand, as no enemy card is played here; the row must lower it again by the end of
    // the case.
    fight.wait_player_gedang = true;
    player->on_hit(c.hit);
    EXPECT_EQ(hp - player->HP, c.hp_lost);
    EXPECT_EQ(row(Side::player), c.at_once);
    // 1.49 s and then 0.02 s more bracket the settling time of 1.5 s.
    run(1.49);
    EXPECT_EQ(row(Side::player), c.at_once);
    run(0.02);
    EXPECT_EQ(row(Side::player), c.settled);
    EXPECT_FALSE(fight.wait_player_gedang);  // HP lost, or the last block settled
    emit fight.remove_player_hold_card(9);   // an empty row for the next case
    // HP goes back as well, so that losses do not add up over the cases.
    player->HP = hp;
  }
}

TEST_F(HoldRowsTest, ASlotThatIsStillSettlingIsPassedOverAndItsCardDescribesWhatIsLeft) {
  const CardPtr guard = hold(Side::player, "Zhuanzhufangyu", 5);
  // The first hit leaves a block of 3 and busies the slot. The second finds no free block, so HP
  // falls from 5 to 3.
  player->on_hit(2);
  player->on_hit(2);  // the block is still in use
  EXPECT_EQ(player->HP, 3);
  run(1.6);
  EXPECT_EQ(guard->card_info, "格挡3点伤害\n");
  // The slot has settled, so the remaining 3 can block again and HP stays at 3.
  player->on_hit(2);
  EXPECT_EQ(player->HP, 3);
}

TEST_F(HoldRowsTest, AnEnemyCardFliesInForOneAndAHalfSecondsAndBlocksOnlyOnceItHasLanded) {
  hold(Side::enemy, "Gedang1Card");
  EXPECT_TRUE(fight.on_enemy_is_use_card);
  ASSERT_EQ(core->enemy_row().held_slots().size(), 1u);
  // Held on to so the same slot can be watched from hidden to landed to face up.
  const auto slot = core->enemy_row().held_slots()[0];
  EXPECT_FALSE(slot->visible);
  EXPECT_FALSE(slot->face_up);
  // The steps are 0.15 s apart, so the seventh falls at 1.05 s, between this check and the next.
  run(1.04);
  EXPECT_FALSE(slot->visible);
  run(0.02);
  EXPECT_TRUE(slot->visible);  // the seventh step
  fight.enemy_combatant->on_hit(1);
  EXPECT_EQ(gauge(Side::enemy, Gauge::hp), 4);  // not yet one of the row's cards
  // Brings the flight to 1.51 s, just past landing. From here the card counts among the enemy's
  // held cards and can block.
  run(0.45);
  EXPECT_FALSE(fight.on_enemy_is_use_card);
  EXPECT_EQ(fight.enemy_hold_card.size(), 1u);

  // A player's 2-point hit: the block takes 1, 1 reaches the HP, the card shows its face.
  fight.enemy_combatant->on_hit(2);
  EXPECT_EQ(gauge(Side::enemy, Gauge::hp), 3);
  EXPECT_TRUE(slot->face_up);
  run(1.51);
  EXPECT_TRUE(core->enemy_row().held_slots().empty());
}

TEST_F(HoldRowsTest, ConfusionRemovesExactlyItsCountByCoinTosses) {
  struct Case {
    int held;
    std::int64_t num;
    std::vector<std::int64_t> coins;
    QStringList left;
  };
  // Cards are visited in row order; a toss of 1 removes, 0 keeps. With 3 held, 1 to remove and
  // tosses 0, 1, the first stays, the second goes and the third stays without a toss. Once the
  // cards left are no more than the count still owed, they go whatever the toss says. With no more
  // held than the count, the whole row goes and no toss is listed.
  const std::vector<Case> cases = {
      {0, 1, {}, {}},
      {1, 1, {}, {}},
      {2, 3, {}, {}},
      {3, 1, {0, 1}, {"Gedang1Card:1", "Zhuanzhufangyu:3"}},
      {3, 1, {0, 0, 0}, {"Gedang1Card:1", "Gedang2Card:2"}},  // the last must go
      {3, 2, {1, 0, 0}, {"Gedang2Card:2"}},
      {3, 2, {0, 0}, {"Gedang1Card:1"}},  // from the second on, both must go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.num) + " to remove");
    const char* ids[] = {"Gedang1Card", "Gedang2Card", "Zhuanzhufangyu"};
    const std::int64_t blocks[] = {1, 2, 3};
    for (int i = 0; i < c.held; ++i) hold(Side::player, ids[i], blocks[i]);
    random.queue = c.coins;
    emit fight.remove_player_hold_card(c.num);
    // Shows that the listed tosses were all used up, not just that the right cards were left.
    EXPECT_TRUE(random.queue.empty());
    EXPECT_EQ(row(Side::player), c.left);
    // Keeps tosses left by a failed case out of the next one.
    random.queue.clear();
    emit fight.remove_player_hold_card(9);
  }
}

}  // namespace
}  // namespace wuxin
