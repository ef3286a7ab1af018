/*
 * Checks the shop and bag panels against a real game kept in a temporary folder. Shop tests press
 * buttons by name and compare coins, goods, notices and the saved record. Bag tests fill the
 * player's cards and the goods first and then open the bag, because it builds its contents when it
 * is made and again when the furnace closes. The strip of cards is driven by press, move and
 * release calls, from which the bag tells a drag from a tap. The last test opens both panels
 * through the bottom bar of a scene.
 */
#include <memory>

#include <gtest/gtest.h>

#include "battle/player_info.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "screens/battle/card_main.h"
#include "screens/panels/bag_panel.h"
#include "screens/panels/shop_panel.h"
#include "screens/scene/bottom_bar.h"
#include "screens/scene/panel_area.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A fresh desktop game (each ad request grants its coin at once), its notices written down.
struct PanelsFixture : ::testing::Test {
  // Declared before the game so that it is destroyed after it: the game's records live in this
  // folder.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  QStringList notices;

  PanelsFixture() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    // Connected once the game exists and before any panel does, so no notice of a panel is missed.
    // The signal passes the text first, but the type is written first here, as in "T9|...".
    QObject::connect(&game->signal_bus(), &SignalBus::show_info_dia,
                     [this](const QString& i, const QString& t) { notices << t + "|" + i; });
  }
  GoodsInfo& goods() { return game->goods_info(); }
  PlayerInfo& player() { return game->player_info(); }
  // Builds the bag from the cards and goods of this moment, so tests set those up before calling
  // it. A strip 840 wide shows three slots of 280 at a time.
  std::unique_ptr<BagPanel> bag() {
    auto b = std::make_unique<BagPanel>(game->clock(), player(), goods(), game->signal_bus());
    b->set_strip_width(840);
    return b;
  }
  // Flushes first, so the file holds the latest goods and not an earlier state.
  Json saved_goods() {
    game->records().flush();
    return game->records().read(GoodsInfo::file_name).value;
  }
};

TEST_F(PanelsFixture, TheCoinLineFollowsTheAdAndEveryPurchaseAndAShortfallChangesNothing) {
  ShopPanel panel(goods(), game->ad(), game->signal_bus());
  EXPECT_EQ(panel.coin_line(), "当前拥有广告币：0");
  // This button sells nothing: it asks for an ad, which on desktop adds its coin before the call
  // returns.
  panel.press("guankan");
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_EQ(panel.coin_line(), "当前拥有广告币：1");
  EXPECT_EQ(saved_goods().at("ad_coin"), 1);

  notices.clear();         // the ad's own
  panel.press("saodang");  // two coins
  // Comparing the whole list shows that a refused purchase gives one notice and no more. The coin
  // already held is not taken in part payment.
  EXPECT_EQ(notices, QStringList{"T9|广告币不足，请先获取广告币！"});
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_EQ(goods().saodangfu, 0);
  EXPECT_EQ(panel.coin_line(), "当前拥有广告币：1");

  panel.press("tancha");
  EXPECT_EQ(goods().ad_coin, 0);
  EXPECT_EQ(goods().tanchafu, 1);
  EXPECT_EQ(panel.coin_line(), "当前拥有广告币：0");
  const Json saved = saved_goods();
  EXPECT_EQ(saved.at("ad_coin"), 0);
  EXPECT_EQ(saved.at("tanchafu"), 1);
  EXPECT_EQ(saved.at("saodangfu"), 0);
}

TEST_F(PanelsFixture, EachButtonBuysOneUnitOfItsGoodsForItsPrice) {
  struct Case {
    const char* name;
    // A pointer to member lets a single loop check a different count for each button.
    std::int64_t GoodsInfo::*field;
    std::int64_t price;
  };
  const Case cases[] = {
      {"tancha", &GoodsInfo::tanchafu, 1},    {"zhenhun", &GoodsInfo::zhenhunfu, 1},
      {"qusan", &GoodsInfo::qusanfu, 1},      {"ronghe", &GoodsInfo::ronghefu, 1},
      {"fenjie", &GoodsInfo::fenjiefu, 1},    {"saodang", &GoodsInfo::saodangfu, 2},
      {"kabao", &GoodsInfo::kabaosuipian, 1}, {"ronglu", &GoodsInfo::ronglusuipian, 1},
  };
  ShopPanel panel(goods(), game->ad(), game->signal_bus());
  // Eight goods and, as the last row, the button that fetches a coin.
  ASSERT_EQ(panel.rows().size(), 9);
  EXPECT_EQ(panel.rows().back().toMap().value("name"), "guankan");
  for (const Case& c : cases) {
    // Set again for every case so that earlier purchases don't matter. Three coins cover the
    // dearest price of 2 and leave a remainder that shows what was taken.
    goods().ad_coin = 3;
    panel.press(c.name);
    EXPECT_EQ(goods().*c.field, 1) << c.name;
    EXPECT_EQ(goods().ad_coin, 3 - c.price) << c.name;
    // The saved key is the button's name with "fu" added, except for the two kinds of fragment,
    // which end in "suipian".
    EXPECT_EQ(saved_goods().at(std::string(c.name) == "kabao"    ? "kabaosuipian"
                               : std::string(c.name) == "ronglu" ? "ronglusuipian"
                                                                 : std::string(c.name) + "fu"),
              1)
        << c.name;
  }
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(PanelsFixture, TheBagShowsEveryOwnedCopyAsThePlayersAndTheTenCounts) {
  player().hasCard = {"Gongji1Card", "Gedang1Card", "Gongji1Card"};
  goods().suipian = 7;
  goods().ad_coin = 2;
  goods().ronglusuipian = 4;
  // The local variable hides the method of the same name, so the call needs this->.
  auto bag = this->bag();
  ASSERT_EQ(bag->card_views().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const CardPtr& card = bag->card_views()[static_cast<std::size_t>(i)]->card_res();
    // The order must match the player's list and the repeated card must appear twice: the bag
    // neither sorts nor merges copies.
    EXPECT_EQ(card->identifier(), player().hasCard[i]);
    EXPECT_EQ(card->card_haver, &player());
  }
  EXPECT_EQ(bag->cards_caption(), "卡牌（3）");
  QStringList counts;
  for (const QVariant& g : bag->goods())
    counts << g.toMap().value("label").toString() + g.toMap().value("count").toString();
  EXPECT_EQ(counts, (QStringList{"卡牌碎片7", "广告币2", "探查符0", "镇魂符0", "驱散符0", "融合符0",
                                 "分解符0", "扫荡符0", "卡包碎片0", "熔炉碎片4"}));
}

TEST_F(PanelsFixture, TheStripFollowsThePointerOneToOneWithinItsEnds) {
  player().hasCard = QStringList(10, "Gongji1Card");  // 10 slots of 280
  auto bag = this->bag();
  // Ten slots of 280 make 2800, and the strip stops when its last 840 are in view.
  EXPECT_EQ(bag->max_strip_x(), 2800 - 840);
  bag->drag_press(600);
  for (double x : {590.0, 550.0, 400.0, 123.5}) {
    bag->drag_move(x);
    // The offset is the whole distance from the press at 600, not a sum of moves: at x = 400 the
    // strip stands at 200.
    EXPECT_EQ(bag->strip_x(), 600 - x);
  }
  bag->drag_move(650);  // back past where it started: the start is an end
  EXPECT_EQ(bag->strip_x(), 0);
  // The pointer has gone 5600 to the left, far more than the 1960 the strip can move, so it stops
  // at its end.
  bag->drag_move(-5000);
  EXPECT_EQ(bag->strip_x(), 2800 - 840);
  bag->drag_release(-5000);
  EXPECT_FALSE(bag->big_card_visible());

  // A second drag starts from where the first left the strip.
  bag->drag_press(100);
  bag->drag_move(300);
  EXPECT_EQ(bag->strip_x(), 2800 - 840 - 200);
  bag->drag_release(300);
}

TEST_F(PanelsFixture, ATapWithoutMovementOpensTheCardUnderItAndClosingLeavesTheBagAsItWas) {
  player().hasCard = {"Gongji1Card", "Gedang1Card", "Gongji2Card",
                      "Gedang2Card", "Gongji1Card", "Gongji1Card"};
  auto bag = this->bag();
  bag->drag_press(300);
  bag->drag_move(200);
  bag->drag_move(300);  // moved and came back: a drag, not a tap
  bag->drag_release(300);
  EXPECT_FALSE(bag->big_card_visible());

  struct Case {
    double x;
    int index;  // -1: nothing opens
  };
  // Cards at 10..270, 290..550, 570..830; the gaps between them open nothing.
  for (const Case c : {Case{5, -1}, {10, 0}, {270, 0}, {280, -1}, {300, 1}, {829, 2}, {835, -1}}) {
    // Press and release at the same x make a tap. The strip is at its start, so card i covers 280
    // * i + 10 to 280 * i + 270, edges included.
    bag->drag_press(c.x);
    bag->drag_release(c.x);
    EXPECT_EQ(bag->big_card_visible(), c.index >= 0) << c.x;
    if (c.index >= 0) {
      EXPECT_EQ(bag->big_card()->card_res()->identifier(), player().hasCard[c.index]) << c.x;
    }
    bag->close_big_card();
  }
  bag->drag_press(200);
  bag->drag_move(-200);  // the strip moved by 400: card 2 now lies under x 200
  bag->drag_release(-200);
  bag->drag_press(200);
  bag->drag_release(200);
  ASSERT_TRUE(bag->big_card_visible());
  // With the strip at 400, a tap at x = 200 lands at 600 along the strip, inside card 2's range of
  // 570 to 830.
  EXPECT_EQ(bag->big_card()->card_res()->identifier(), "Gongji2Card");

  const double strip_before = bag->strip_x();
  bag->close_big_card();
  EXPECT_FALSE(bag->big_card_visible());
  EXPECT_EQ(bag->card_views().size(), 6u);
  // Opening and closing the large card must not send the player back to the start of the strip.
  EXPECT_EQ(bag->strip_x(), strip_before);
  EXPECT_EQ(player().hasCard.size(), 6);
}

TEST_F(PanelsFixture, TheFurnaceButtonRaisesItsSignalAndItsClosingRebuildsTheBag) {
  player().hasCard = {"Gongji1Card", "Gongji1Card", "Gongji1Card"};
  auto bag = this->bag();
  int furnace_opened = 0;
  QObject::connect(&game->signal_bus(), &SignalBus::show_kapai_ronglu, [&] { ++furnace_opened; });
  bag->open_furnace();
  EXPECT_EQ(furnace_opened, 1);

  // What a decomposition of one copy does while the furnace is open.
  player().hasCard.removeFirst();
  goods().suipian += 1;
  EXPECT_EQ(bag->card_views().size(), 3u) << "the bag waits for the furnace to close";
  // The signal that the furnace sends on closing; the bag answers it by reading cards and goods
  // again, so three cards become two and the fragment count becomes 1.
  emit game->signal_bus().hide_kapai_ronglu();
  EXPECT_EQ(bag->card_views().size(), 2u);
  EXPECT_EQ(bag->goods().front().toMap().value("count"), "1");
}

TEST_F(PanelsFixture, TheBarOpensTheShopAndTheBagEachFreshBesideTheOtherPanels) {
  game->global().first_load_game_over();
  game->global().change_main_event(QStringLiteral("刀锯狱"));
  game->global().is_show_buttom_button = true;
  SceneRouter router;
  router.show_scene();
  SceneScreen scene(*game, router);
  PanelArea& area = scene.panel_area();
  // Finds the button by its caption, so the test doesn't depend on the order of the bar.
  const auto press = [&](const char* caption) {
    scene.bottom_bar().press(static_cast<int>(BottomBar::all_captions().indexOf(caption)));
  };
  press("商店");
  EXPECT_NE(dynamic_cast<ShopPanel*>(area.content()), nullptr);
  // Checked along with the object's type, because the area must pair the right panel object with
  // the right QML view.
  EXPECT_EQ(area.content_view(), "ShopPanel.qml");
  press("背包");
  auto* first = dynamic_cast<BagPanel*>(area.content());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(area.content_view(), "BagPanel.qml");
  // Another panel takes the bag's place here, so the last press has to open the bag anew.
  press("修行");
  EXPECT_EQ(area.content_view(), "XiulianPanel.qml");
  press("背包");
  EXPECT_NE(area.content(), nullptr);
}

}  // namespace
}  // namespace wuxin
