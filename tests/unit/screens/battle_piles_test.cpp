#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hold_card.h"
#include "battle/player_hold_row.h"
#include "screens/battle/battle_piles.h"
#include "screens/battle/end_turn_button.h"
#include "unit/screens/battle_fixture.h"

namespace wuxin::testing {
namespace {

// 打击二, 防御, 冥想, 打击: the lowest draws deal them in this order, twice over, which is not
// the order of their names.
const QStringList owned = {"Gongji2Card", "Gedang1Card", "AddMp1Buff", "Gongji1Card"};

std::vector<std::string> rows_of(const BattlePiles& piles) {
  std::vector<std::string> out;
  for (const auto& r : piles.row_list()) out.push_back((r->name() + r->count_text()).toStdString());
  return out;
}

// One of the player's turns: every card it can pay for but attacks, last first, so the fight
// lasts; then the end of the turn, dropping the first cards when the hand holds more than it
// may keep.
void play_a_turn(BattleFixture& f) {
  for (std::size_t i = f.core().player_hand().size(); i-- > 0;) {
    const CardPtr& card = f.core().player_hand().cards()[i];
    if (card->card_type != QStringLiteral("攻击") && !f.core().play_refusal(i)) {
      f.core().play_card(i);
    }
  }
  if (f.core().end_turn() == BattleCore::EndTurn::discard_opened) {
    const std::size_t excess = f.core().player_hand().size() - f.core().keep_limit();
    for (std::size_t i = 0; i < excess; ++i) f.core().discard_toggle(i);
    f.core().discard_confirm();
  }
}

TEST_F(BattleFixture, ThePilesCountTheDrawPileAndWhatLeftPlayThroughAFight) {
  player().hasCard = owned;
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  const BattlePiles& piles = s.piles();
  EXPECT_TRUE(piles.shown());
  EXPECT_EQ(piles.draw_count(), 7) << "two of each owned card, one dealt at the set-up";
  EXPECT_EQ(piles.discard_count(), 0);

  // Every card dealt is in the hand, in the held row or on the discard pile, at every frame.
  const auto dealt_cards_add_up = [&] {
    if (!screen->core() || core().is_over()) return;
    EXPECT_EQ(piles.draw_count(), fight().player_all_card.size());
    const auto in_play = core().player_hand().size() + core().player_row().held_slots().size();
    EXPECT_EQ(piles.discard_count() + in_play, 8u - piles.draw_count());
  };
  ASSERT_TRUE(run_until([&] { return dealt_cards_add_up(), player_can_play(); }));
  ASSERT_EQ(core().player_hand().size(), 2u);  // 打击二, 防御
  EXPECT_EQ(piles.draw_count(), 6);
  core().play_card(0);  // 打击二 acts at once and is spent
  EXPECT_EQ(piles.discard_count(), 1);
  core().play_card(0);  // 防御 is held in the row
  EXPECT_EQ(core().player_row().held_slots().size(), 1u);
  EXPECT_EQ(piles.discard_count(), 1) << "a held card is still in play";
  dealt_cards_add_up();

  int turns = 1;
  while (piles.draw_count() > 1 && turns < 8) {
    play_a_turn(*this);
    ASSERT_TRUE(run_until([&] { return dealt_cards_add_up(), player_can_play(); }));
    ++turns;
  }
  EXPECT_GT(piles.discard_count(), 3);
  EXPECT_LE(piles.draw_count(), 1);

  // The hands and the row clear themselves at the end: the piles stand as they were, hidden.
  const int discarded = piles.discard_count();
  ASSERT_TRUE(core().surrender());
  run(3);
  EXPECT_FALSE(piles.shown());
  EXPECT_EQ(piles.discard_count(), discarded);
}

TEST_F(BattleFixture, APileOpensAsItsCardsByNameAndNeverInTheOrderTheyAreDrawn) {
  player().hasCard = owned;
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  BattlePiles& piles = s.piles();
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));

  piles.open_draw();
  EXPECT_TRUE(piles.list_shown());
  EXPECT_EQ(piles.list_title(), QStringLiteral("牌库 · 6张"));
  EXPECT_EQ(piles.list_note(), QStringLiteral("按牌名排列，不示抽牌次序"));
  const std::vector<std::string> by_name = {"打击×2", "打击二×1", "防御×1", "冥想×2"};
  EXPECT_EQ(rows_of(piles), by_name);
  // The same cards in another order read the same.
  QStringList& pile = fight().player_all_card;
  const QStringList dealt = pile;
  std::reverse(pile.begin(), pile.end());
  piles.open_draw();
  EXPECT_EQ(rows_of(piles), by_name);
  pile = dealt;

  piles.open_discard();
  EXPECT_EQ(piles.list_title(), QStringLiteral("弃牌 · 0张"));
  EXPECT_TRUE(rows_of(piles).empty());
  core().play_card(0);  // 打击二: the open list follows
  EXPECT_EQ(rows_of(piles), std::vector<std::string>{"打击二×1"});
  EXPECT_EQ(piles.list_title(), QStringLiteral("弃牌 · 1张"));
  piles.close();
  EXPECT_FALSE(piles.list_shown());
  EXPECT_TRUE(rows_of(piles).empty());

  // The end of the fight closes an open list, and none opens after it.
  piles.open_draw();
  ASSERT_TRUE(core().surrender());
  EXPECT_FALSE(piles.list_shown());
  piles.open_draw();
  EXPECT_FALSE(piles.list_shown());
}

// A fight with its piles opened at every frame runs as one where they are never looked at.
TEST(BattlePilesLooking, OpeningThePilesChangesNothingOfTheFight) {
  struct Fight : BattleFixture {
    void TestBody() override {}
  };
  const auto transcript = [](bool look) {
    Fight f;
    f.player().hasCard = owned;
    f.meet(QStringLiteral("小工"));
    BattleScreen& s = f.open();
    std::string out;
    for (int step = 0; step < 20 * 60 && f.screen->core() && !f.core().is_over(); ++step) {
      if (look) {
        s.piles().open_draw();
        s.piles().open_discard();
        if (step % 2) s.piles().close();
      }
      if (f.player_can_play()) play_a_turn(f);
      f.game->clock().advance(seconds(BattleFixture::frame));
      if (step % 30 == 0) {
        out += f.fight().round_current.toStdString() + " " +
               std::to_string(f.core().gauge(Side::player, Gauge::hp)) + " " +
               std::to_string(f.core().gauge(Side::enemy, Gauge::hp)) + " " +
               f.fight().player_all_card.join(',').toStdString() + "\n";
      }
    }
    return out;
  };
  const std::string plain = transcript(false);
  EXPECT_GT(std::count(plain.begin(), plain.end(), '\n'), 10);
  EXPECT_EQ(transcript(true), plain);
}

}  // namespace
}  // namespace wuxin::testing
