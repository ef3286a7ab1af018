/*
 * Plays the chess encounter against a real Game in a temporary directory and checks the board, the
 * player, the goods and the saved records. A test first queues dice draws or writes a record, then
 * calls chess(), because the board is drawn or read back when the event is made. ticks() then
 * moves the board on, one stamina point and one step at a time, and record() shows what reached
 * the file. restart() swaps in a new Game on the same directory, so what survives it came from the
 * records.
 */
#include "goods/qiju_base.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/events/qiju1_event.h"
#include "world/global.h"

namespace wuxin {
namespace {

const QString today = QStringLiteral("2026-12-30");
const QString tomorrow = QStringLiteral("2026-12-31");
constexpr const char* board_file = "info/qiju1.sav";

// A game whose dice the test scripts, and the chess encounter made through the registry.
struct QijuTest : ::testing::Test {
  // Declared before the game, so it is destroyed after it and the directory outlives the records
  // that use it.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  // Points into the random source owned by the game. begin_run() sets it anew, so a script queued
  // before restart() is gone afterwards.
  ScriptedRandom* dice = nullptr;

  QijuTest() { begin_run(); }
  void begin_run() {
    GameOptions options;
    options.data_dir = dir.path();
    auto random = std::make_unique<ScriptedRandom>();
    // Taken before the move, while the unique_ptr still holds the object.
    dice = random.get();
    options.random = std::move(random);
    game = std::make_unique<Game>(std::move(options));
    // Set before chess() is called, since a new board takes its date from here.
    game->global().internet_date = today;
  }
  // The old game is destroyed before the new one opens the same directory, so two games never
  // share it.
  void restart() {
    game.reset();
    begin_run();
  }
  // The draws of a new board: these types for the first cells, type 1 for the rest.
  void push_board(const std::vector<std::int64_t>& types) {
    // Each cell takes two draws, type first and number second, so a board uses 81 * 2 = 162. The
    // numbers run 1, 2, 3, 1 and so on. Pushing them in another order would give cells the wrong
    // types.
    for (std::size_t i = 0; i < Qiju_base::cell_count; ++i) {
      dice->push(i < types.size() ? types[i] : 1);
      dice->push(1 + static_cast<std::int64_t>(i % 3));
    }
  }
  std::shared_ptr<Qiju1Event> chess() {
    auto e = std::dynamic_pointer_cast<Qiju1Event>(
        game->global().get_event_by_name(Qiju1Event::own_name));
    EXPECT_TRUE(e);
    return e;
  }
  Qiju_base& board(const std::shared_ptr<Qiju1Event>& e) {
    return *dynamic_cast<Qiju_base*>(e->board());
  }
  // Flushes first, so steps just taken are in the record that is read.
  Json record() {
    game->records().flush();
    return game->records().read(board_file).value;
  }
  // The text must parse, because the result is dereferenced unchecked. Call this before chess(),
  // which is when the record is looked at.
  void write_record(const std::string& text) {
    game->records().write(board_file, *parse_record(text));
    game->records().flush();
  }
  PlayerInfo& player() { return game->player_info(); }
  GoodsInfo& goods() { return game->goods_info(); }
  void ticks(Qiju1Event& e, int n) {
    for (int i = 0; i < n; ++i) e.add_rate();
  }
};

TEST_F(QijuTest, ANewBoardHas81FreshCellsOfTheDay) {
  std::vector<std::int64_t> types;
  // Types 1 to 9 repeat nine times over the 81 cells, so each type is stored and read at least
  // once.
  for (int i = 0; i < 81; ++i) types.push_back(1 + i % 9);
  push_board(types);
  const auto e = chess();
  EXPECT_EQ(dice->errors(), 0);
  // The bounds of the first two draws: a type from 1 to 9, then a number from 1 to 3.
  EXPECT_EQ(dice->asked().front(), std::make_pair(std::int64_t{1}, std::int64_t{9}));
  EXPECT_EQ(dice->asked()[1], std::make_pair(std::int64_t{1}, std::int64_t{3}));
  const Json r = record();
  for (int i = 0; i < 81; ++i) {
    const Json& cell = r[std::to_string(i)];
    EXPECT_EQ(cell["type"], 1 + i % 9);
    EXPECT_EQ(cell["number"], 1 + i % 3);
    EXPECT_EQ(cell["total_pro"], 5);
    EXPECT_EQ(cell["curr_pro"], 0);
  }
  EXPECT_EQ(r["date"], "2026-12-30");
  EXPECT_EQ(r["curr"], 0);
  EXPECT_EQ(r["reward"], Json::array());
  EXPECT_EQ(e->event_pro, 100);
  EXPECT_FALSE(board(e).complete());
}

TEST_F(QijuTest, FiveTicksOnAGoldCellPayThenTheNextCellFills) {
  push_board({3, 2});
  const auto e = chess();
  // Four steps leave the cell at 4 of 5 and pay nothing. The fifth fills it, pays, and moves curr
  // on to cell 1.
  ticks(*e, 4);
  EXPECT_EQ(goods().gold_coin, 0);
  EXPECT_EQ(board(e).curr(), 0);
  ticks(*e, 1);
  EXPECT_EQ(goods().gold_coin, 3);
  EXPECT_EQ(board(e).curr(), 1);
  EXPECT_EQ(board(e).take_reward(), QStringLiteral("获得金币 * 3"));
  // A reward text is handed out once, though it stays in the saved reward list checked below.
  EXPECT_EQ(board(e).take_reward(), std::nullopt);
  ticks(*e, 1);
  const Json r = record();
  EXPECT_EQ(r["0"]["curr_pro"], 5);
  EXPECT_EQ(r["1"]["curr_pro"], 1);
  EXPECT_EQ(r["curr"], 1);
  EXPECT_EQ(r["reward"], Json::array({"获得金币 * 3"}));
  // Six ticks cost six points: 100 - 6 = 94.
  EXPECT_EQ(e->event_pro, 94);
  EXPECT_EQ(game->records().read(GoodsInfo::file_name).value["gold_coin"], 3);
}

TEST_F(QijuTest, EachTypePaysItsRewardWithItsText) {
  // Five cells need 5 * 5 = 25 ticks. The amount follows the type and not the number: the last
  // cell has number 1 + 4 % 3 = 2 but pays 4 coins.
  push_board({5, 7, 8, 9, 4});
  const auto e = chess();
  const QStringList cards_before = player().hasCard;
  // Queued after chess() has used up the 162 board draws, so it is the next value when the fourth
  // cell fills.
  dice->push(0);  // the card drawn by the type-9 cell
  ticks(*e, 25);
  EXPECT_EQ(player().exp, 5);
  EXPECT_EQ(goods().suipian, 1);
  EXPECT_EQ(goods().kabaosuipian, 1);
  ASSERT_EQ(player().hasCard.size(), cards_before.size() + 1);
  const QString card = player().hasCard.back();
  EXPECT_EQ(goods().gold_coin, 4);
  EXPECT_EQ(board(e).record_rewards(),
            (QStringList{"获得经验 * 5", "获得卡牌碎片 * 1", "获得卡包碎片 * 1",
                         "获得卡牌 * " + CardManager::get_card_name(card), "获得金币 * 4"}));
  EXPECT_EQ(dice->errors(), 0);
  game->records().flush();
  const Json saved = game->records().read(PlayerInfo::file_name).value;
  EXPECT_EQ(saved["exp"], 5);
  EXPECT_EQ(saved["hasCard"].size(), static_cast<std::size_t>(cards_before.size() + 1));
}

TEST_F(QijuTest, ExperienceThatReachesTheLevelRaisesItWithFullHp) {
  push_board({6});
  const auto e = chess();
  // 116 + 6 = 122 experience lifts level 1 to 2 and leaves 0, and HP goes from 2 to the maximum of
  // 9. Both changes add a text after that of the reward.
  player().level = 1;
  player().exp = 116;
  player().max_hp = 9;
  player().HP = 2;
  ticks(*e, 5);
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().exp, 0);
  EXPECT_EQ(player().HP, 9);
  EXPECT_EQ(board(e).record_rewards(),
            (QStringList{"获得经验 * 6", "玩家等级已提升", "玩家血量已重置"}));
}

TEST_F(QijuTest, ABoardReadBackWithTextKeysAndRealsContinuesWhereItStood) {
  std::string text = "{";
  // Cells 0 to 2 are full, cell 3 is a type 2 cell at 2 of 5, and the rest are empty. Numbers are
  // written as reals, which must read back as whole values.
  for (int i = 0; i < 81; ++i)
    text += "\"" + std::to_string(i) + "\":{\"type\":" + (i == 3 ? "2.0" : "7.0") +
            ",\"number\":1.0,\"total_pro\":5.0,\"curr_pro\":" +
            (i < 3    ? "5.0"
             : i == 3 ? "2.0"
                      : "0.0") +
            "},";
  text += R"("date":"2026-12-30","curr":3.0,"reward":["获得卡牌碎片 * 1"]})";
  write_record(text);
  const auto e = chess();
  EXPECT_TRUE(dice->asked().empty()) << "the stored board of the day is kept";
  // 2 + 3 = 5 fills cell 3, which pays 2 coins and adds its text behind the stored one.
  ticks(*e, 3);
  EXPECT_EQ(goods().gold_coin, 2);
  EXPECT_EQ(board(e).curr(), 4);
  EXPECT_EQ(record()["reward"], Json::array({"获得卡牌碎片 * 1", "获得金币 * 2"}));
}

TEST_F(QijuTest, ANewDateRenewsBoardAndStaminaButAnUnknownDateRenewsNothing) {
  push_board({3});
  auto e = chess();
  // 60 ticks fill 60 / 5 = 12 cells and leave 100 - 60 = 40 stamina.
  ticks(*e, 60);
  EXPECT_EQ(e->event_pro, 40);

  // The next run starts before the service has answered.
  restart();
  // Cleared before chess(), so the stored board meets an unknown date and must be kept without a
  // draw.
  game->global().internet_date.clear();
  e = chess();
  EXPECT_EQ(e->event_pro, 40);
  EXPECT_EQ(board(e).curr(), 12);
  EXPECT_TRUE(dice->asked().empty());

  game->global().internet_date = tomorrow;
  // The draws must be waiting before renew_day(), which makes the new board within the call.
  push_board({9});
  e->renew_day();
  EXPECT_EQ(e->event_pro, 100);
  EXPECT_EQ(board(e).curr(), 0);
  EXPECT_EQ(record()["date"], "2026-12-31");
  EXPECT_EQ(record()["0"]["type"], 9);
  e->renew_day();
  EXPECT_EQ(dice->pending(), 0u);
  EXPECT_EQ(dice->asked().size(), 162u) << "the same date makes no second board";
}

TEST_F(QijuTest, ABoardMadeWithoutADateTakesTheFirstDateThatArrives) {
  game->global().internet_date.clear();
  // The board is stored with an empty date. The first known date is then written into it and does
  // not count as a new day: 7 ticks still stand as one full cell and 93 stamina.
  push_board({3});
  const auto e = chess();
  ticks(*e, 7);
  EXPECT_EQ(record()["date"], "");
  game->global().internet_date = today;
  e->renew_day();
  EXPECT_EQ(record()["date"], "2026-12-30");
  EXPECT_EQ(board(e).curr(), 1) << "the board is kept";
  EXPECT_EQ(e->event_pro, 93) << "and so is the stamina";
}

TEST_F(QijuTest, AFullBoardTakesNoMoreSteps) {
  std::string text = "{";
  for (int i = 0; i < 81; ++i)
    text += "\"" + std::to_string(i) + R"(":{"type":1,"number":1,"total_pro":5,"curr_pro":5},)";
  // A curr of 81 is one past the last cell, index 80, and marks the board as finished.
  text += R"("date":"2026-12-30","curr":81,"reward":[]})";
  write_record(text);
  const auto e = chess();
  EXPECT_TRUE(board(e).complete());
  ticks(*e, 2);
  EXPECT_EQ(goods().gold_coin, 0);
  EXPECT_EQ(record()["curr"], 81);
}

TEST_F(QijuTest, ARecordWithoutItsCellsIsNoBoard) {
  // Cell 0 lacks most of its fields and cells 1 to 80 are absent. Today's date alone does not make
  // the record usable, so a new board is drawn.
  write_record(R"({"0":{"type":3},"date":"2026-12-30","curr":0,"reward":[]})");
  push_board({4});
  const auto e = chess();
  EXPECT_EQ(record()["0"]["type"], 4) << "a new board replaces it";
  EXPECT_EQ(record()["80"]["total_pro"], 5);
}

}  // namespace
}  // namespace wuxin
