/*
 * Plays the gold shop card, the coin shop tab and the bag tab through text scripts in a real
 * window, then compares the state in memory, the saved records and the pictures with what was
 * expected. Each test changes the game's state first, because open_scene saves that state and then
 * builds the shell which shows it. After that, play runs a script on the window and the checks
 * read the same game object that the window used. A path made by shot goes into the script, and
 * the same name is later given to expect_picture.
 */
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/script_player.h"
#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A game past its opening in 刀锯狱 with the bottom bar shown, played by scripts in the real
// window. WUXIN_SHOT_DIR, when set, keeps the pictures.
struct GoodsScript : ::testing::Test {
  // Declared first and so destroyed last: the data folder is there for as long as the game that
  // writes into it.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  std::unique_ptr<AppShell> shell;
  // Null until open_scene sets it from the shell. play and expect_picture dereference it, so
  // open_scene has to come before them.
  QQuickWindow* window = nullptr;

  GoodsScript() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    Global& g = game->global();
    g.player_name = QStringLiteral("测试");
    g.is_first_load_game = false;
    g.is_show_buttom_button = true;
    g.change_main_event(QStringLiteral("刀锯狱"));
  }
  ~GoodsScript() override {
    // The shell was built on *game, so it has to go before the game does.
    shell.reset();
    game.reset();
  }
  // Returns void because the ASSERT macros leave the function with a plain return.
  void open_scene() {
    game->global().save_game();  // what the scene loads
    game->player_info().save_player_info();
    game->goods_info().save_goods();
    shell = std::make_unique<AppShell>(*game, router);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Comes last, when the shell is loaded and its window is exposed.
    router.show_scene();
  }
  // Without WUXIN_SHOT_DIR the pictures land in the test's own folder, so they are written and can
  // be checked either way. With it set to /tmp/s, "bag_panel.png" becomes /tmp/s/bag_panel.png.
  QString shot(const char* name) const {
    const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
    return (where.isEmpty() ? QString::fromStdString(dir.path().string()) : where) + "/" + name;
  }
  // Gives -1 when the script does not load, otherwise what the player's run returns, 0 being
  // success. Each call overwrites the same play.script.
  int play(const QString& text) {
    const QString file = QString::fromStdString((dir.path() / "play.script").string());
    QFile script(file);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text.toUtf8());
    // Closed before the player opens it by name; until then part of the text may still sit in the
    // buffer.
    script.close();
    ScriptPlayer player(*window, game->clock(), file);
    if (!player.load()) return -1;
    return player.run();
  }
  Json saved(const std::string& file) {
    // The flush comes first so that the read sees writes that were still pending.
    game->records().flush();
    return game->records().read(file).value;
  }
  void expect_picture(const char* name) const {
    // Compares sizes only, in device pixels: a 540x1170 window at ratio 2 needs a 1080x2340
    // picture. A missing or unreadable file gives a null image of size 0x0 and fails here too.
    EXPECT_EQ(QImage(shot(name)).size(), window->size() * window->devicePixelRatio()) << name;
  }
};

// Actions: open the shop's card with 30 gold, try the card priced 31, buy the one priced 30.
// Expected: the first refused, the second bought; the gold, the cards and the stock written.
TEST_F(GoodsScript, TheShopCardSellsACardForGoldAndRefusesOneTooDear) {
  // Three different places of the pool give the cards. A card's place in the stock is the number
  // in its button's name, so shop_buy_0 costs 31 and shop_buy_1 costs 30.
  const QStringList pool = CardManager::draw_pool();
  Json stock = Json::array();
  stock.push_back({{pool[0].toStdString(), 31}});
  stock.push_back({{pool[1].toStdString(), 30}});
  stock.push_back({{pool[2].toStdString(), 45}});
  // Written before the scene opens, so that the shop card finds this stock and not one of its own.
  game->records().write("info/shop1.sav", stock);
  // The cast to a reference throws std::bad_cast if the event has another type, which ends the
  // test at once.
  auto& daojuyu = dynamic_cast<DaojuEvent&>(*game->global().get_event_by_name("刀锯狱"));
  daojuyu.add_event_inscene(QStringLiteral("志公商店"));
  // The boundary case: 30 is one short of 31 and exactly enough for 30.
  game->goods_info().gold_coin = 30;
  // A copy, so the purchase does not change what the later checks compare with.
  const QStringList cards_before = game->player_info().hasCard;
  open_scene();

  // The dear card is clicked first, while all 30 gold is still there, so its refusal can only come
  // from its own price. Waiting for shop_buy_2 makes sure that the last of the three offers is up.
  ASSERT_EQ(play(QStringLiteral("until found_志公商店\n"
                                "click found_志公商店\n"
                                "until shop_buy_2\n"
                                "wait 0.5\n"
                                "shot %1\n"
                                "click shop_buy_0\n"
                                "click shop_buy_1\n"
                                "wait 0.5\n"
                                "shot %2\n")
                     .arg(shot("shop_card_open.png"), shot("shop_card_bought.png"))),
            0);
  EXPECT_EQ(game->goods_info().gold_coin, 0);
  EXPECT_EQ(game->player_info().hasCard, cards_before + QStringList{pool[1]});
  EXPECT_EQ(saved(GoodsInfo::file_name).at("gold_coin"), 0);
  // Three offers less the one sold; the refused card stays in stock.
  EXPECT_EQ(saved("info/shop1.sav").size(), 2u);
  EXPECT_EQ(saved(PlayerInfo::file_name).at("hasCard").size(),
            static_cast<std::size_t>(cards_before.size() + 1));
  expect_picture("shop_card_open.png");
  expect_picture("shop_card_bought.png");
}

// Actions: open "商店", watch two ads, buy a 分解符 and a 融合符, try a 扫荡符 with no coin.
// Expected: both bought, the coins spent, the goods written.
TEST_F(GoodsScript, TheShopPanelSellsTalismansForCoinsEarnedWithTheAd) {
  open_scene();
  // The two ads come before any purchase, and saodang is clicked last, when both coins are gone.
  ASSERT_EQ(play(QStringLiteral("click tab_商店\n"
                                "until guankan\n"
                                "click guankan\n"
                                "click guankan\n"
                                "wait 0.3\n"
                                "shot %1\n"
                                "click fenjie\n"
                                "click ronghe\n"
                                "click saodang\n"
                                "wait 0.3\n"
                                "shot %2\n")
                     .arg(shot("shop_panel_coins.png"), shot("shop_panel_bought.png"))),
            0);
  const GoodsInfo& goods = game->goods_info();
  // Two coins earned, one spent on each of the two talismans: 2 - 1 - 1 = 0. The third click must
  // not take it below zero.
  EXPECT_EQ(goods.ad_coin, 0);
  EXPECT_EQ(goods.fenjiefu, 1);
  EXPECT_EQ(goods.ronghefu, 1);
  EXPECT_EQ(goods.saodangfu, 0);
  // The same values again from the saved record, since a purchase kept only in memory would pass
  // the checks above.
  const Json record = saved(GoodsInfo::file_name);
  EXPECT_EQ(record.at("fenjiefu"), 1);
  EXPECT_EQ(record.at("ronghefu"), 1);
  EXPECT_EQ(record.at("ad_coin"), 0);
  expect_picture("shop_panel_coins.png");
  expect_picture("shop_panel_bought.png");
}

// Actions: open "背包" with a full strip, drag it, tap a card, close the large view, press the
// furnace button. Expected: the large view of the tapped card, the furnace asked for once.
TEST_F(GoodsScript, TheBagShowsItsCardsAndCountsOpensALargeCardAndTheFurnace) {
  PlayerInfo& player = game->player_info();
  // Two names occur twice on purpose: the list holds one entry per copy, so its size is 8, not 6.
  player.hasCard = {"Gongji1Card", "Gedang1Card", "Gongji2Card", "Gedang2Card",
                    "AddAp1Buff",  "Gongji1Card", "Gedang1Card", "BrokeMpCard"};
  GoodsInfo& goods = game->goods_info();
  goods.suipian = 12;
  goods.ad_coin = 3;
  goods.tanchafu = 1;
  goods.kabaosuipian = 10;
  int furnace = 0;
  // Connected before the play, so that the script's one click on the furnace button is counted.
  QObject::connect(&game->signal_bus(), &SignalBus::show_kapai_ronglu, [&] { ++furnace; });
  open_scene();
  // The strip is dragged before bag_card_4 is tapped, so the tap has to find the card at its moved
  // place. The script waits for big_card to be gone before it presses the furnace button.
  ASSERT_EQ(play(QStringLiteral("click tab_背包\n"
                                "until bag_card_0\n"
                                "wait 0.3\n"
                                "shot %1\n"
                                "drag bag_strip -600 0\n"
                                "wait 0.3\n"
                                "shot %2\n"
                                "click bag_card_4\n"
                                "until big_card\n"
                                "shot %3\n"
                                "click big_card_close\n"
                                "until-not big_card\n"
                                "click ronglu_button\n"
                                "wait 0.3\n")
                     .arg(shot("bag_panel.png"), shot("bag_panel_dragged.png"),
                          shot("bag_big_card.png"))),
            0);
  EXPECT_EQ(furnace, 1);
  // Looking at a card and asking for the furnace use up none of the cards.
  EXPECT_EQ(player.hasCard.size(), 8);
  expect_picture("bag_panel.png");
  expect_picture("bag_panel_dragged.png");
  expect_picture("bag_big_card.png");
}

}  // namespace
}  // namespace wuxin
