/*
 * Plays the chess scene through its scene card and checks the board, the stamina and the rewards
 * against each other. The fixture reveals the scene, enters it and moves the game clock by whole
 * ticks; each tick takes one stamina and fills one line of the current cell. The tests cover a
 * fresh board played until the stamina is gone, its renewal on a new date, and a finished board
 * loaded from a record.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/record_store.h"
#include "goods/qiju_base.h"
#include "screens/scene/qiju_panel.h"
#include "unit/screens/main_card_fixture.h"
#include "world/events/qiju1_event.h"

namespace wuxin {
namespace {

using testing::MainCardFixture;

// A game past its opening with the chess scene revealed in 刀锯狱 and entered; the dice give
// the top of every range, so every cell is of type 9 and pays a card.
struct QijuCard : ::testing::Test {
  MainCardFixture f;

  // The date is set before the scene is entered, because a board belongs to its date: a change of
  // date renews it, and the saved board of the second test carries this one.
  EventCard& enter_chess() {
    f.new_game_past_opening();
    f.global().internet_date = QStringLiteral("2026-12-30");
    f.daojuyu().add_event_inscene(Qiju1Event::own_name);
    f.found(Qiju1Event::own_name).press();
    f.top_card().enter();
    return f.scene_card();
  }
  QijuPanel& board() {
    QijuPanel* p = f.scene_card().qiju();
    if (!p) ADD_FAILURE() << "no board on the scene card";
    return *p;
  }
  // A tick lasts 4 seconds, and the extra frame carries the clock past the last one. explore()
  // also stops a running exploration, so this must be called while the card is idle.
  void ticks(int n) {
    f.scene_card().explore();
    f.run(MainCardFixture::frame + 4.0 * n);
  }
};

TEST_F(QijuCard, TheBoardFillsAndPaysOneLinePerTickAndStopsAtNoStamina) {
  EventCard& card = enter_chess();
  ASSERT_EQ(card.event()->event_name, Qiju1Event::own_name);
  ASSERT_EQ(board().cell_views().size(), 81u);
  EXPECT_EQ(board().cell_views()[80]->name(), QStringLiteral("qiju_cell_80"));
  EXPECT_EQ(board().cell_views()[0]->fill_pic(), QStringLiteral("art/pic/pro/5.png"));
  EXPECT_TRUE(board().rewards().isEmpty());
  EXPECT_EQ(card.status_text(), QStringLiteral("体力剩余： 100 / 100"));

  ticks(7);
  EXPECT_EQ(card.status_text(), QStringLiteral("体力剩余： 93 / 100"));
  // Each cell has five lines here: 7 ticks fill cell 0 and put 2 into cell 1, so one card is paid.
  EXPECT_EQ(board().cell_views()[1]->value(), 2);
  EXPECT_EQ(board().rewards().size(), 1);
  card.explore();  // stop
  f.run(MainCardFixture::frame);
  EXPECT_EQ(f.log_lines().back(), QStringLiteral("天道棋壹——探索结束。\n探索进度 + 7"));

  ticks(93);
  EXPECT_EQ(card.status_text(), QStringLiteral("体力耗尽，无法进行探索"));
  EXPECT_FALSE(card.explore_enabled());
  EXPECT_EQ(card.explore_text(), EventCard::start_text);
  // 100 ticks at five a cell fill cells 0 to 19, which gives 20 rewards and leaves cell 20
  // untouched.
  EXPECT_EQ(board().rewards().size(), 20);
  EXPECT_TRUE(board().rewards().back().startsWith(QStringLiteral("获得卡牌 * ")));
  EXPECT_EQ(board().cell_views()[19]->value(), 5);
  EXPECT_EQ(board().cell_views()[20]->value(), 0);
  f.run(10);
  EXPECT_EQ(card.event()->event_pro, 0);
  card.explore();
  f.run(10);
  EXPECT_EQ(card.event()->event_pro, 0) << "no exploring at 0";

  // The next day's date renews the board and the stamina at once.
  f.global().internet_date = QStringLiteral("2026-12-31");
  emit f.global().internet_date_changed();
  EXPECT_EQ(card.status_text(), QStringLiteral("体力剩余： 100 / 100"));
  EXPECT_TRUE(card.explore_enabled());
  EXPECT_EQ(board().cell_views()[0]->value(), 0);
  EXPECT_TRUE(board().rewards().isEmpty());
}

TEST_F(QijuCard, ACompleteBoardSaysSoAndTakesNoExploration) {
  std::string text = "{";
  // Every entry ends in a comma, which stays valid because the date follows the last one.
  for (int i = 0; i < 81; ++i)
    text += "\"" + std::to_string(i) + R"(":{"type":1,"number":1,"total_pro":5,"curr_pro":5},)";
  text += R"("date":"2026-12-30","curr":81,"reward":["获得金币 * 1"]})";
  // The record has to be in place before the scene is entered, so that the board starts from it
  // and not from an empty one.
  f.game->records().write("info/qiju1.sav", *parse_record(text));
  f.game->records().flush();
  EventCard& card = enter_chess();
  EXPECT_EQ(card.status_text(), QijuPanel::complete_text);
  EXPECT_FALSE(card.explore_enabled());
  EXPECT_EQ(board().rewards(), QStringList{QStringLiteral("获得金币 * 1")});
  card.explore();
  f.run(10);
  // Ten seconds would hold two ticks, so an unchanged 100 shows that the press started nothing.
  EXPECT_EQ(card.event()->event_pro, 100);
}

}  // namespace
}  // namespace wuxin
