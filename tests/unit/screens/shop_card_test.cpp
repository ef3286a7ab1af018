/*
 * Drives the shop through its open card on a real game: stock is listed, bought, sold out and
 * replaced. Each test compares views of the same stock, namely the items the panel lists, the
 * ShopBase behind the event and the saved record, because a purchase or a reopening has to change
 * them together. The fixture can write a chosen stock first, which gives the tests known prices.
 */
#include <gtest/gtest.h>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "goods/goods_info.h"
#include "goods/shop_base.h"
#include "screens/battle/card_main.h"
#include "screens/scene/shop_stock_panel.h"
#include "unit/screens/main_card_fixture.h"
#include "world/events/daoaoju_shop_event.h"

namespace wuxin {
namespace {

using testing::MainCardFixture;

const std::string stock_file = "info/shop1.sav";

// A new game past its opening with the shop revealed, its stock as given, and its card open.
struct ShopCard : MainCardFixture {
  // The stock record has to be written before the event is added, so that the shop starts from it.
  // With an empty stock nothing is written and the shop makes its own.
  explicit ShopCard(const std::vector<ShopItem>& stock = {}) {
    new_game_past_opening();
    if (!stock.empty()) {
      Json j = Json::array();
      // The double braces make an object with one key, the card, holding its price: a card A at 31
      // is stored as {"A": 31}. The outer array keeps the order of the items.
      for (const ShopItem& i : stock) j.push_back({{i.card.toStdString(), i.price}});
      game->records().write(stock_file, j);
    }
    daojuyu().add_event_inscene(DaoaojuShopEvent::own_name);
    found(DaoaojuShopEvent::own_name).press();
    notices.clear();  // the reveal's
  }
  ShopStockPanel& panel() { return *top_card().shop_stock(); }
  // Reaches the stock behind the event, past the panel. The casts are to references, so a wrong
  // type throws std::bad_cast instead of giving a null pointer.
  ShopBase& base() {
    auto shop = global().get_event_by_name(DaoaojuShopEvent::own_name);
    return dynamic_cast<ShopBase&>(*dynamic_cast<DaoaojuShopEvent&>(*shop).stock());
  }
  std::vector<ShopItem> listed() {
    std::vector<ShopItem> out;
    for (const auto& i : panel().stock()) out.push_back(i->item());
    return out;
  }
  // Flushes first, so that writes still pending are in the file that is read.
  Json saved(const std::string& file) {
    game->records().flush();
    return game->records().read(file).value;
  }
};

QString card(int i) { return CardManager::draw_pool().at(i); }

TEST(ShopCardTest, TheOpenShopListsItsStockWithFacesOfNoOwnerPricesAndTheKeepersLine) {
  ShopCard f;
  ShopStockPanel& panel = f.panel();
  EXPECT_TRUE(panel.stock_visible());
  EXPECT_EQ(panel.keeper_line(), "买定离手，概不退换。");
  EXPECT_EQ(f.top_card().status_text(), "4\"10'后补货");
  ASSERT_EQ(panel.stock().size(), 3u);
  EXPECT_EQ(f.listed(), f.base().shop_info());
  for (const auto& item : panel.stock()) {
    const CardMain& face = item->card();
    ASSERT_TRUE(face.card_res());
    EXPECT_EQ(face.card_res()->identifier(), item->item().card);
    EXPECT_EQ(face.card_res()->card_haver, nullptr);
    EXPECT_FALSE(face.back_shown());
    EXPECT_EQ(item->price_text(), QStringLiteral("%1 金币").arg(item->item().price));
  }
  EXPECT_TRUE(f.game->records().exists(stock_file));
}

TEST(ShopCardTest, ThirtyGoldBuysThePriceOfThirtyButNotThirtyOne) {
  ShopCard f({{card(0), 31}, {card(1), 30}, {card(2), 45}});
  GoodsInfo& goods = f.game->goods_info();
  PlayerInfo& player = f.game->player_info();
  goods.gold_coin = 30;
  const QStringList cards_before = player.hasCard;
  // The gold goes first, then the card, then the stock.
  QStringList order;
  // The handler runs inside buy(), at the moment the gold changes. It notes how many cards the
  // player has then, and the old count proves that the card had not been added yet.
  QObject::connect(&goods, &GoodsInfo::gold_coin_change,
                   [&] { order << QStringLiteral("gold, %1 cards").arg(player.hasCard.size()); });

  f.panel().buy(0);
  EXPECT_EQ(f.notices, QStringList{"T9|金币不足，购买失败"});
  EXPECT_EQ(f.panel().keeper_line(), "今天地狱的阳光不错哦~");
  EXPECT_EQ(goods.gold_coin, 30);
  EXPECT_EQ(player.hasCard, cards_before);
  EXPECT_EQ(f.listed().size(), 3u);
  EXPECT_TRUE(order.isEmpty());
  EXPECT_FALSE(f.game->records().exists(GoodsInfo::file_name));

  // The refused purchase left the list alone, so index 1 is still the card at 30. Exactly 30 gold
  // is enough and leaves 0.
  f.panel().buy(1);
  EXPECT_EQ(f.notices.size(), 1);
  EXPECT_EQ(f.panel().keeper_line(), "对对对，就是这样！");
  EXPECT_EQ(goods.gold_coin, 0);
  EXPECT_EQ(order, QStringList{QStringLiteral("gold, %1 cards").arg(cards_before.size())});
  EXPECT_EQ(player.hasCard, cards_before + QStringList{card(1)});
  EXPECT_EQ(f.listed(), (std::vector<ShopItem>{{card(0), 31}, {card(2), 45}}));
  EXPECT_EQ(f.saved(GoodsInfo::file_name).at("gold_coin"), 0);
  EXPECT_EQ(f.saved(PlayerInfo::file_name).at("hasCard").back(), card(1).toStdString());
  EXPECT_EQ(f.saved(stock_file).size(), 2u);
}

TEST(ShopCardTest, SellingOutLeavesOverAndAnOpenCardListsExactlyTheReopeningsStock) {
  ShopCard f({{card(0), 25}, {card(1), 26}, {card(2), 27}});
  f.game->goods_info().gold_coin = 100;
  // Index 0 is bought each time because the list closes up after a sale. The gold goes 100, 75,
  // 49, 22.
  for (int i = 0; i < 3; ++i) f.panel().buy(0);
  EXPECT_EQ(f.game->goods_info().gold_coin, 100 - 25 - 26 - 27);
  EXPECT_TRUE(f.panel().stock().empty());
  EXPECT_TRUE(f.panel().sold_out_visible());
  // A sold-out stock is saved as a marker, not as an empty array.
  EXPECT_EQ(f.saved(stock_file), Json::parse(R"(["over"])"));

  // With event_pro at 1, the short run below is enough to close the shop.
  f.global().get_event_by_name(DaoaojuShopEvent::own_name)->event_pro = 1;
  f.run(1);
  EXPECT_FALSE(f.panel().stock_visible());
  EXPECT_EQ(f.panel().keeper_line(), "老板好像去进货去了...");
  f.panel().buy(0);  // nothing on sale while closed
  EXPECT_EQ(f.game->goods_info().gold_coin, 22);

  f.run(250);
  ASSERT_TRUE(f.panel().stock_visible());
  EXPECT_EQ(f.panel().keeper_line(), "买定离手，概不退换。");
  ASSERT_EQ(f.base().shop_info().size(), 3u);
  EXPECT_EQ(f.listed(), f.base().shop_info());
  // Built in the form the fixture writes, so the saved record must match the new stock in cards,
  // prices and order.
  Json expected = Json::array();
  for (const ShopItem& i : f.base().shop_info())
    expected.push_back({{i.card.toStdString(), i.price}});
  EXPECT_EQ(f.saved(stock_file), expected);
}

}  // namespace
}  // namespace wuxin
