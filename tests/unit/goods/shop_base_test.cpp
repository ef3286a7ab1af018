/*
 * Checks how a shop gets its stock of three cards, sells it, and keeps it across runs. The first
 * load reads the stored record, and draws cards and prices if there is none it can use. Selling
 * removes entries until a sold-out mark takes their place, and that mark holds until the stock is
 * renewed or cleared. Scripted dice pin the draw order, while seeded dice serve where only ranges
 * or counts matter. The last test reaches the same stock through its shop event.
 */
#include <memory>

#include <gtest/gtest.h>

#include "battle/card_manager.h"
#include "foundation/random.h"
#include "goods/shop_base.h"
#include "unit/goods/goods_fixture.h"
#include "world/events/daoaoju_shop_event.h"

namespace wuxin {
namespace {

using ShopBaseTest = testing::GoodsFixture;

// The record of shop number 1, the number passed to each ShopBase made here.
const std::string stock_file = "info/shop1.sav";

// Three distinct picks of the draw pool, then their prices.
void queue_stock(ScriptedRandom& dice, std::int64_t a, std::int64_t b, std::int64_t c,
                 std::int64_t pa, std::int64_t pb, std::int64_t pc) {
  // The three picks come before the three prices, the order in which the shop asks for them.
  for (std::int64_t v : {a, b, c, pa, pb, pc}) dice.push(v);
}

TEST_F(ShopBaseTest, TheStockIsDrawnOnceInDrawOrderAndReadBackAfterARestart) {
  const QStringList pool = CardManager::draw_pool();
  ScriptedRandom dice;
  // Picks 0, 1 and 2 are indexes into the draw pool, so pool[0] costs 25, pool[1] 49 and pool[2]
  // 31.
  queue_stock(dice, 0, 1, 2, 25, 49, 31);
  {
    // The inner block ends this shop before restart(), as it works on the records of the game
    // running now.
    ShopBase shop(1, game->records(), dice);
    // Making a shop neither reads nor draws; the first load does.
    EXPECT_FALSE(shop.fetched());
    const std::vector<ShopItem> expected = {{pool[0], 25}, {pool[1], 49}, {pool[2], 31}};
    EXPECT_EQ(shop.load_shop_card(), expected);
    EXPECT_EQ(shop.load_shop_card(), expected) << "fetched once per run";
    EXPECT_EQ(dice.pending(), 0u);
    EXPECT_EQ(dice.errors(), 0);
  }
  game->records().flush();
  const Json saved = game->records().read(stock_file).value;
  // The record is an array in draw order, with one object per item that maps the card to its
  // price.
  EXPECT_EQ(saved,
            Json::parse(R"([{")" + pool[0].toStdString() + R"(": 25}, {")" + pool[1].toStdString() +
                        R"(": 49}, {")" + pool[2].toStdString() + R"(": 31}])"));

  restart();
  // Nothing is queued, so a draw would show up as an error.
  ScriptedRandom no_dice;
  ShopBase again(1, game->records(), no_dice);
  EXPECT_EQ(again.load_shop_card(),
            (std::vector<ShopItem>{{pool[0], 25}, {pool[1], 49}, {pool[2], 31}}));
  EXPECT_EQ(no_dice.errors(), 0) << "a stored stock is never drawn again";
}

TEST_F(ShopBaseTest, PricesAreDrawnFrom25To49Inclusive) {
  // A fixed seed repeats the same draws on each run. Forty stocks of three give 120 prices to hold
  // against the limits.
  SeededRandom dice(11);
  for (int run = 0; run < 40; ++run) {
    ShopBase shop(1, game->records(), dice);
    for (const ShopItem& item : shop.load_shop_card()) {
      EXPECT_GE(item.price, 25);
      EXPECT_LE(item.price, 49);
      EXPECT_TRUE(CardManager::is_card(item.card));
    }
    // Without this the next shop would read the stored stock back, and the loop would test the
    // same three prices 40 times.
    shop.clear_shop();
  }
}

TEST_F(ShopBaseTest, SellingEverythingLeavesOverUntilTheShopRestocks) {
  const QStringList pool = CardManager::draw_pool();
  ScriptedRandom dice;
  // 0, 0, 3: the second pick repeats the first and is drawn once more (1); then the prices.
  for (std::int64_t v : {0, 0, 3, 1, 30, 30, 40}) dice.push(v);
  ShopBase shop(1, game->records(), dice);
  ASSERT_EQ(shop.load_shop_card(),
            (std::vector<ShopItem>{{pool[0], 30}, {pool[1], 30}, {pool[3], 40}}));

  // Takes out the middle item; the others keep their order.
  shop.less_shop_card({pool[1], 30});
  EXPECT_EQ(shop.shop_info(), (std::vector<ShopItem>{{pool[0], 30}, {pool[3], 40}}));
  shop.less_shop_card({pool[3], 40});
  shop.less_shop_card({pool[0], 30});
  EXPECT_TRUE(shop.is_sold_out());
  EXPECT_TRUE(shop.load_shop_card().empty()) << "sold out is not the same as not fetched";
  game->records().flush();
  // Sold out is stored as a mark of its own, so it survives a restart and is not mistaken for a
  // shop without stock.
  EXPECT_EQ(game->records().read(stock_file).value, Json::parse(R"(["over"])"));

  restart();
  ScriptedRandom new_dice;
  // These draws stay queued through the load below, which finds the mark and draws nothing.
  // renew_stock() then uses them.
  queue_stock(new_dice, 4, 5, 6, 26, 27, 28);
  ShopBase reopened(1, game->records(), new_dice);
  EXPECT_TRUE(reopened.load_shop_card().empty());
  EXPECT_TRUE(reopened.is_sold_out());
  reopened.renew_stock();
  EXPECT_EQ(reopened.shop_info(),
            (std::vector<ShopItem>{{pool[4], 26}, {pool[5], 27}, {pool[6], 28}}));
  game->records().flush();
  EXPECT_EQ(game->records().read(stock_file).value.size(), 3u);
}

TEST_F(ShopBaseTest, ClearShopDeletesTheRecordAndTheNextLoadDrawsAnew) {
  SeededRandom dice(3);
  ShopBase shop(1, game->records(), dice);
  shop.load_shop_card();
  game->records().flush();
  ASSERT_TRUE(game->records().exists(stock_file));
  // The record is gone without a further flush, and the shop counts as not fetched, so a later
  // load starts afresh.
  shop.clear_shop();
  EXPECT_FALSE(shop.fetched());
  EXPECT_FALSE(game->records().exists(stock_file));
  EXPECT_FALSE(shop.load_shop_info());
}

TEST_F(ShopBaseTest, StoredOddFormsAreReadAndUnusableOnesCountAsNoStock) {
  const QStringList pool = CardManager::draw_pool();
  // A null text stands for the one built from two pool cards below. Empty items with over false
  // mean that the record is rejected and three new cards are drawn.
  struct Case {
    const char* text;
    std::vector<ShopItem> items;  // empty: drawn anew
    bool over;
  };
  const std::string a = pool[0].toStdString(), b = pool[1].toStdString();
  const Case cases[] = {
      {nullptr, {{pool[0], 30}, {pool[1], 41}}, false},  // reals holding whole values
      {"[]", {}, false},
      {R"({"x": 1})", {}, false},
      {R"([{"NoSuchCard": 30}])", {}, false},
      {R"(["over"])", {}, true},
  };
  for (const Case& c : cases) {
    // The trailing 7 is no item and is skipped, while the two good entries are kept. One bad entry
    // does not discard the stock, and 30.0 reads as 30.
    const std::string text =
        c.text ? c.text : R"([{")" + a + R"(": 30.0}, {")" + b + R"(": 41.0}, 7])";
    game->records().write_text(stock_file, text);
    SeededRandom dice(5);
    // A new shop for each case, since one that has fetched would not read the changed record.
    ShopBase shop(1, game->records(), dice);
    const auto& items = shop.load_shop_card();
    EXPECT_EQ(shop.is_sold_out(), c.over) << text;
    if (!c.items.empty()) {
      EXPECT_EQ(items, c.items) << text;
    } else if (!c.over) {
      EXPECT_EQ(items.size(), 3u) << text << ": drawn anew";
    }
  }
}

TEST_F(ShopBaseTest, ADamagedStockRecordIsDrawnAnewWithoutTellingThePlayer) {
  // An opening bracket alone does not parse.
  game->records().write_text(stock_file, "[");
  game->records().flush();
  // Emptied just before the load, so the check below covers what the load itself reports.
  notices.clear();
  SeededRandom dice(5);
  ShopBase shop(1, game->records(), dice);
  EXPECT_EQ(shop.load_shop_card().size(), 3u);
  EXPECT_TRUE(notices.empty());
}

TEST_F(ShopBaseTest, TheShopEventCarriesItsStockAndRenewsItAtReopening) {
  const auto shop =
      std::dynamic_pointer_cast<DaoaojuShopEvent>(game->global().get_event_by_name("志公商店"));
  ASSERT_TRUE(shop);
  auto* stock = dynamic_cast<ShopBase*>(shop->stock());
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->file_name(), stock_file);
  // A copy and not a reference, so first[0] stays valid while the sale changes the stock.
  const std::vector<ShopItem> first = stock->load_shop_card();
  // Leaves two items, so the count of three after reopening shows that the stock was renewed.
  stock->less_shop_card(first[0]);
  // With one point left, the next tick closes the shop.
  shop->event_pro = 1;
  ASSERT_EQ(shop->shop_tick(), DaoaojuShopEvent::Tick::closed);
  // Enough ticks for the closed shop to open again, which is when it restocks.
  for (int i = 0; i < 250; ++i) shop->shop_tick();
  ASSERT_TRUE(shop->is_open());
  EXPECT_EQ(stock->shop_info().size(), 3u);
  game->records().flush();
  EXPECT_EQ(game->records().read(stock_file).value.size(), 3u);
}

}  // namespace
}  // namespace wuxin
