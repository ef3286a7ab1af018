/*
 * Runs decomposition, fusion and bag unlocking through GoodsInfo and checks the goods counters,
 * the player's card list and the saved records. The tests set counters and cards directly in
 * memory without saving, so a goods record that appears was written by the operation under test,
 * and a missing one shows that a refusal wrote nothing. Notices are collected by the base fixture,
 * rewards by a connection made here.
 */
#include <gtest/gtest.h>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "unit/goods/goods_fixture.h"

namespace wuxin {
namespace {

// The furnace's card operations on a fresh game: every refusal leaves cards, goods and both
// records as they were; every success is on disk at once.
struct CardOperationsTest : testing::GoodsFixture {
  PlayerInfo& player() { return game->player_info(); }
  Json player_record() { return game->records().read(PlayerInfo::file_name).value; }
  std::vector<std::pair<QString, QString>> rewards;

  // The base constructor has already started a Game, so its signal bus exists here. The connection
  // belongs to that Game, and a test that builds another must connect again.
  CardOperationsTest() {
    QObject::connect(&game->signal_bus(), &SignalBus::get_something_info,
                     [this](const QString& i, const QString& c) { rewards.emplace_back(i, c); });
  }
  const CardBag& bag(const QString& name) {
    for (const CardBag& b : CardManager::all_card_bag())
      if (b.name == name) return b;
    // An unknown name throws, so a misspelt bag fails the test instead of being compared as some
    // other bag.
    throw std::runtime_error("no such bag");
  }
};

TEST_F(CardOperationsTest, DecomposingTwoOfThreeCopiesLeavesOneAndPaysTheFragments) {
  player().hasCard = {"Gongji1Card", "Gedang1Card", "Gongji1Card", "Gongji1Card"};
  goods().fenjiefu = 2;

  ASSERT_TRUE(goods().fenjie_card_func({"Gongji1Card", "Gongji1Card"}, 2));
  // The earliest copies are the ones removed: taking the last two instead would leave Gongji1Card
  // in front of Gedang1Card.
  EXPECT_EQ(player().hasCard, (QStringList{"Gedang1Card", "Gongji1Card"}));
  // One talisman pays for the whole selection, 2 - 1 = 1, however many cards are in it.
  EXPECT_EQ(goods().fenjiefu, 1);
  EXPECT_EQ(goods().suipian, 2);
  EXPECT_EQ(record()["suipian"], 2);
  EXPECT_EQ(record()["fenjiefu"], 1);
  EXPECT_EQ(player_record()["hasCard"], Json::array({"Gedang1Card", "Gongji1Card"}));
}

TEST_F(CardOperationsTest, DecompositionRefusedChangesNothing) {
  struct Case {
    const char* what;
    std::int64_t fenjiefu;
    QStringList selection;
  };
  // The last case owns the selected card, but once and not twice, so a check for mere presence
  // would let it through.
  const Case cases[] = {
      {"no talisman", 0, {"Gongji1Card"}},
      {"a card not owned", 1, {"Gongji2Card"}},
      {"more copies than owned", 1, {"Gongji1Card", "Gongji1Card"}},
  };
  // The cases share one game, so cards, counters and notices are set anew each round.
  for (const Case& c : cases) {
    player().hasCard = {"Gongji1Card", "Gedang1Card"};
    goods().fenjiefu = c.fenjiefu;
    goods().suipian = 0;
    notices.clear();

    EXPECT_FALSE(goods().fenjie_card_func(c.selection, c.selection.size())) << c.what;
    EXPECT_EQ(player().hasCard, (QStringList{"Gongji1Card", "Gedang1Card"})) << c.what;
    EXPECT_EQ(goods().fenjiefu, c.fenjiefu) << c.what;
    EXPECT_EQ(goods().suipian, 0) << c.what;
    EXPECT_EQ(notices.size(), 1u) << c.what;
    EXPECT_FALSE(has_record()) << c.what;
  }
}

TEST_F(CardOperationsTest, FusionWithExactlyThePriceAddsOneCardOfTheBag) {
  // The old Game must be gone before the new one opens the same directory; a plain assignment of
  // the new one would build it first and destroy the old one afterwards.
  game = nullptr;  // a dice that picks the third card of the bag
  GameOptions options;
  options.data_dir = dir.path();
  options.random = std::make_unique<ScriptedRandom>(std::initializer_list<std::int64_t>{2});
  game = std::make_unique<Game>(std::move(options));
  // The new Game has its own signal bus. Only the reward signal is connected to it, so notices are
  // not collected in this test.
  QObject::connect(&game->signal_bus(), &SignalBus::get_something_info,
                   [this](const QString& i, const QString& c) { rewards.emplace_back(i, c); });
  const CardBag& basic = bag("基础卡包");
  goods().suipian = 5;
  goods().ronghefu = 1;
  // Comparing with the size before keeps the test independent of how many cards a new game starts
  // with.
  const qsizetype before = player().hasCard.size();

  goods().ronghe_card_func(basic);
  EXPECT_EQ(goods().suipian, 0);
  EXPECT_EQ(goods().ronghefu, 0);
  ASSERT_EQ(player().hasCard.size(), before + 1);
  EXPECT_EQ(player().hasCard.last(), basic.cards.at(2));
  EXPECT_EQ(record()["suipian"], 0);
  EXPECT_EQ(player_record()["hasCard"].size(), static_cast<std::size_t>(before + 1));
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0], std::make_pair(QStringLiteral("恭喜获得卡牌"), basic.cards.at(2)));
}

TEST_F(CardOperationsTest, FusionRefusedShowsItsNoticeAndChangesNothing) {
  struct Case {
    std::int64_t suipian, ronghefu;
    QString notice;
  };
  // Each case lacks one thing only: 4 fragments against a price of 5 with a talisman in hand, then
  // the full 5 without a talisman. The first notice ends in what is held and the price, 4/5.
  const Case cases[] = {
      {4, 1, "卡牌碎片不足，无法融合！\n4/5"},
      {5, 0, "融合符不足，无法融合卡牌"},
  };
  for (const Case& c : cases) {
    goods().suipian = c.suipian;
    goods().ronghefu = c.ronghefu;
    notices.clear();
    const QStringList cards = player().hasCard;

    goods().ronghe_card_func(bag("基础卡包"));
    EXPECT_EQ(goods().suipian, c.suipian);
    EXPECT_EQ(goods().ronghefu, c.ronghefu);
    EXPECT_EQ(player().hasCard, cards);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(c.notice, QStringLiteral("T5")));
  }
  // Rewards are not cleared between rounds, so these two checks cover both refusals.
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(has_record());
}

TEST_F(CardOperationsTest, UnlockingAtExactlyThePriceAppendsTheBagOneShortChangesNothing) {
  goods().kabaosuipian = 9;
  EXPECT_FALSE(goods().duihuan_card_bag_func("增益卡包", 10));
  EXPECT_EQ(goods().kabaosuipian, 9);
  EXPECT_EQ(goods().has_card_bag, QStringList{"基础卡包"});
  // This has to come before the successful unlock below, which writes the record.
  EXPECT_FALSE(has_record());

  goods().kabaosuipian = 10;
  EXPECT_TRUE(goods().duihuan_card_bag_func("增益卡包", 10));
  EXPECT_EQ(goods().kabaosuipian, 0);
  EXPECT_EQ(goods().has_card_bag, (QStringList{"基础卡包", "增益卡包"}));
  EXPECT_EQ(record()["has_card_bag"], Json::array({"基础卡包", "增益卡包"}));
  EXPECT_EQ(record()["kabaosuipian"], 0);
}

}  // namespace
}  // namespace wuxin
