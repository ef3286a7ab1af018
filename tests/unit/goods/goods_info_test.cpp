/*
 * Exercises GoodsInfo on a Game in its own directory: the counters, shop purchases and the two
 * rewards locked by date. Most tests act and then read the record back, so a change that stays in
 * memory fails them. A new run holds the defaults until load_goods() is called or game_load_over
 * fires. Notices and signal counts from the fixture show what the player and the display would be
 * told.
 */
#include <gtest/gtest.h>

#include "unit/goods/goods_fixture.h"

namespace wuxin {
namespace {

using GoodsTest = testing::GoodsFixture;

// Keys come in iteration order. The expected list in the first test is not alphabetical, so
// comparing with it also fixes the order in which the fields are written.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST_F(GoodsTest, ANewGameOwnsNothingButTheBasicBagAtFurnaceLevelOne) {
  // Without a record, loading reports false and does not create one.
  EXPECT_FALSE(goods().load_goods());
  EXPECT_FALSE(has_record());

  goods().save_goods();
  const Json saved = record();
  EXPECT_EQ(keys_of(saved),
            (std::vector<std::string>{"ad_coin", "gold_coin", "suipian", "tanchafu", "zhenhunfu",
                                      "qusanfu", "ronghefu", "fenjiefu", "saodangfu",
                                      "kabaosuipian", "ronglusuipian", "ronglu_level",
                                      "has_card_bag", "daily_time", "to_tap_time"}));
  // Numbers are checked by kind, so a counter added later must also start at 0; the texts and the
  // bag list are checked separately below.
  for (const auto& [key, value] : saved.items()) {
    if (value.is_number()) {
      EXPECT_EQ(value, key == "ronglu_level" ? 1 : 0) << key;
    }
  }
  EXPECT_EQ(saved["has_card_bag"], Json::array({"基础卡包"}));
  EXPECT_EQ(saved["daily_time"], "无");
  EXPECT_EQ(saved["to_tap_time"], "无");
}

TEST_F(GoodsTest, ARecordWithRealCountsComesBackWholeOnGameLoadOver) {
  // Counts as an older build wrote them.
  game->records().write_text(GoodsInfo::file_name, R"({"ad_coin": 3.0, "gold_coin": 249.0,
      "suipian": 7.0, "tanchafu": 1.0, "zhenhunfu": 2.0, "qusanfu": 0.0, "ronghefu": 4.0,
      "fenjiefu": 5.0, "saodangfu": 6.0, "kabaosuipian": 8.0, "ronglusuipian": 9.0,
      "ronglu_level": 3.0, "has_card_bag": ["基础卡包", "进阶卡包"],
      "daily_time": "2026-03-04", "to_tap_time": "2026-03-03"})");
  // The signal alone has to trigger the load, since the test does not call load_goods() itself.
  emit game->global().game_load_over();

  const GoodsInfo& g = goods();
  // The order follows the text above. Nearly all values differ, so a count read under another's
  // key would show up in the comparison.
  const std::vector<std::int64_t> counts = {
      g.ad_coin,  g.gold_coin, g.suipian,   g.tanchafu,     g.zhenhunfu,     g.qusanfu,
      g.ronghefu, g.fenjiefu,  g.saodangfu, g.kabaosuipian, g.ronglusuipian, g.ronglu_level};
  EXPECT_EQ(counts, (std::vector<std::int64_t>{3, 249, 7, 1, 2, 0, 4, 5, 6, 8, 9, 3}));
  EXPECT_EQ(g.has_card_bag, (QStringList{"基础卡包", "进阶卡包"}));
  EXPECT_EQ(g.daily_time, "2026-03-04");
  EXPECT_EQ(g.to_tap_time, "2026-03-03");
}

TEST_F(GoodsTest, ChangesAreWrittenAtOnceAndReadBackAfterARestart) {
  goods().add_ad_coin();
  goods().add_ad_coin();
  EXPECT_EQ(record()["ad_coin"], 2);
  ASSERT_TRUE(goods().change_gold_coin("add", 30));
  ASSERT_TRUE(goods().change_gold_coin("less", 12));
  EXPECT_EQ(record()["gold_coin"], 18);
  // The purchase takes one of the two coins, which is why ad_coin is 1 after the restart; gold is
  // 30 - 12 = 18.
  ASSERT_TRUE(goods().add_shop_good("kabao", 1));
  goods().has_card_bag << "进阶卡包";
  // The bag was appended directly to the list, so it needs this explicit save to reach the record.
  goods().save_goods();
  const Json before = record();

  restart();
  EXPECT_EQ(goods().ad_coin, 0);  // nothing is read until the game has loaded
  ASSERT_TRUE(goods().load_goods());
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_EQ(goods().gold_coin, 18);
  EXPECT_EQ(goods().kabaosuipian, 1);
  // Comparing the whole record covers the fields not checked one by one, such as the added bag.
  EXPECT_EQ(goods().to_json(), before);
}

TEST_F(GoodsTest, CoinAndGoldOperationsSignalTheirOwnChangeOnly) {
  goods().add_ad_coin();
  EXPECT_TRUE(goods().less_ad_coin(1));
  // Gaining a coin and spending it signal once each, hence 2; the gold change below must leave
  // that number alone.
  EXPECT_EQ(coin_changes, 2);
  EXPECT_EQ(gold_changes, 0);
  goods().change_gold_coin("add", 5);
  EXPECT_EQ(coin_changes, 2);
  EXPECT_EQ(gold_changes, 1);
  EXPECT_TRUE(notices.empty());
}

TEST_F(GoodsTest, SpendingMoreThanIsOwnedIsRefusedWithANoticeAndChangesNothing) {
  goods().add_ad_coin();
  goods().change_gold_coin("add", 30);
  // The two gains above have already signalled, so the counters restart here to show that refusals
  // signal nothing.
  coin_changes = gold_changes = 0;
  const Json before = record();

  // One coin and 30 gold are owned, and each of these three requests is for exactly one more than
  // that.
  EXPECT_FALSE(goods().less_ad_coin(2));
  EXPECT_FALSE(goods().add_shop_good("saodang", 2));
  EXPECT_FALSE(goods().change_gold_coin("less", 31));
  EXPECT_EQ(notices,
            (std::vector<std::pair<QString, QString>>{{"广告币不足，请先获取广告币！", "T9"},
                                                      {"广告币不足，请先获取广告币！", "T9"},
                                                      {"金币不足，购买失败", "T9"}}));
  // Not a change at all: no notice, since no player action can ask for it.
  EXPECT_FALSE(goods().add_shop_good("nothing", 0));
  // Neither this word nor the item above is known, while their amounts, 1 and 0, could be paid, so
  // the refusal is not about money.
  EXPECT_FALSE(goods().change_gold_coin("double", 1));
  EXPECT_EQ(notices.size(), 3u);

  // The counters only ever go up, so a sum of 0 means that both are 0.
  EXPECT_EQ(coin_changes + gold_changes, 0);
  EXPECT_EQ(record(), before);

  // Exactly what is owned can be spent.
  EXPECT_TRUE(goods().change_gold_coin("less", 30));
  EXPECT_TRUE(goods().less_ad_coin(1));
  EXPECT_EQ(goods().gold_coin + goods().ad_coin, 0);
}

TEST_F(GoodsTest, EachShopItemRaisesItsOwnCounterOnlyAndSpendsItsPrice) {
  const std::vector<std::pair<QString, std::string>> items = {
      {"tancha", "tanchafu"},    {"zhenhun", "zhenhunfu"},    {"qusan", "qusanfu"},
      {"ronghe", "ronghefu"},    {"fenjie", "fenjiefu"},      {"saodang", "saodangfu"},
      {"kabao", "kabaosuipian"}, {"ronglu", "ronglusuipian"},
  };
  // Eight purchases at 1, 2, 1, 2 and so on cost 12, so 16 coins leave the 4 checked at the end.
  // Adding the coins also creates the record that the loop reads first.
  for (int i = 0; i < 16; ++i) goods().add_ad_coin();
  std::int64_t price = 0;
  for (const auto& [name, key] : items) {
    SCOPED_TRACE(name.toStdString());
    const Json before = record();
    // From 0 this gives 0 % 2 + 1 = 1, then 1 % 2 + 1 = 2, then 2 % 2 + 1 = 1 again.
    price = price % 2 + 1;  // 1, 2, 1, 2, ...
    coin_changes = 0;
    ASSERT_TRUE(goods().add_shop_good(name, price));
    const Json after = record();
    EXPECT_EQ(after[key], 1);
    EXPECT_EQ(after["ad_coin"], before["ad_coin"].get<std::int64_t>() - price);
    // One signal per purchase, also when the price is 2.
    EXPECT_EQ(coin_changes, 1);
    std::vector<std::string> changed;
    for (const auto& [k, v] : before.items())
      if (after[k] != v) changed.push_back(k);
    // ad_coin is the first field of the record, so it precedes the item's counter in the list of
    // changes. A third name here would mean that the purchase touched another field.
    EXPECT_EQ(changed, (std::vector<std::string>{"ad_coin", key}));
  }
  EXPECT_EQ(goods().ad_coin, 4);
}

// A stored date, the current date and whether the rewards should be open; 无 is what a new game
// stores before a reward is taken.
struct DayCase {
  const char* stored;
  const char* today;
  bool open;
};

TEST_F(GoodsTest, DailyRewardsAreOpenOnAnyDateButTheOneStored) {
  const std::vector<DayCase> cases = {
      {"2026-03-04", "2026-03-04", false},
      {"2026-03-03", "2026-03-04", true},
      {"无", "2026-03-04", true},
      {"无", "", true},  // before the time service answers
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.today);
    // Both rewards get the same stored date, so one expected value serves for both.
    goods().daily_time = c.stored;
    goods().to_tap_time = c.stored;
    game->global().internet_date = c.today;
    const GoodsInfo::DailyInfo info = goods().get_daily_info();
    EXPECT_EQ(info.can_click, c.open);
    EXPECT_EQ(info.last_time, c.stored);
    EXPECT_EQ(goods().get_to_tap_info(), c.open);
  }
}

TEST_F(GoodsTest, TakingTheChestStoresTodayAndClosesItUntilTheNextDay) {
  game->global().internet_date = "2026-03-04";
  goods().set_daily_info();
  EXPECT_EQ(record()["daily_time"], "2026-03-04");
  EXPECT_FALSE(goods().get_daily_info().can_click);
  EXPECT_TRUE(goods().get_to_tap_info());  // the two rewards keep their own dates
  // Taking the chest stores the date but gives no ad coin by itself.
  EXPECT_EQ(coin_changes, 0);

  game->global().internet_date = "2026-03-05";
  EXPECT_TRUE(goods().get_daily_info().can_click);
  // Opening again on a new day does not move the stored date; it still names the day the chest was
  // last taken.
  EXPECT_EQ(goods().get_daily_info().last_time, "2026-03-04");
}

TEST_F(GoodsTest, TheStorePageVisitGivesExactlyOneCoinAndOneSignal) {
  game->global().internet_date = "2026-03-04";
  // One call both stores the date and pays the coin, and the record must show the two together.
  goods().set_to_tap_info();
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_EQ(coin_changes, 1);
  EXPECT_FALSE(goods().get_to_tap_info());
  EXPECT_EQ(record()["to_tap_time"], "2026-03-04");
  EXPECT_EQ(record()["ad_coin"], 1);
  // The chest's date is untouched, so visiting the store page does not use up the daily chest.
  EXPECT_EQ(record()["daily_time"], "无");
}

}  // namespace
}  // namespace wuxin
