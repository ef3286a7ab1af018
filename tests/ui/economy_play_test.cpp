// What is tested: the economy of a new game, played through the real window: the shop's card,
// the shop panel, the bag, the card furnace and the cultivation screen one after the other, and
// what the records hold afterwards.
// Actions: a new game to the bottom bar (opening, 刀锯狱 explored, 刀锯坊 viewed), then the
// game ends; gold and card fragments are added to the sealed goods record (a new player has
// none). The next game opens 志公商店's card and buys its first card for gold, watches two ads
// in "商店" and buys a 分解符 and a 融合符, opens "背包" and its furnace, decomposes one card,
// fuses one from 基础卡包, closes the furnace, and in "修行" spends the free point on 贪欲 and
// resets it with the coin of a third ad.
// Expected end state: the bag shows the furnace's change as soon as it closes; wuxin-save dump
// of the goods, player and stock records shows the gold paid, the talismans bought and spent,
// the fragments paid and spent, the card bought, decomposed and fused, the point free again
// and no coin left.

#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <wuxin/build_settings.h>
#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/script_player.h"
#include "battle/player_info.h"
#include "foundation/json_record.h"
#include "foundation/record_store.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "support/past_opening.h"
#include "support/temp_dir.h"
#include "ui/opening_script.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace wuxin {
namespace {

class EconomyPlay : public ::testing::Test {
 protected:
  void TearDown() override { end_game(); }
  void start_game() {
    GameOptions options;
    options.data_dir = dir.path() / "data";
    std::filesystem::create_directories(options.data_dir);
    options.seed = 11;
    game = std::make_unique<Game>(std::move(options));
    router = std::make_unique<SceneRouter>();
    shell = std::make_unique<AppShell>(*game, *router);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  // As the program ends: the window goes, then the game flushes its records.
  void end_game() {
    shell.reset();
    game.reset();
    router.reset();
    window = nullptr;
  }
  // Pictures go to WUXIN_SHOT_DIR when it is set: "shot NAME" of a script lands there.
  QString shots() const {
    const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
    return where.isEmpty() ? QString::fromStdString(dir.path().string()) : where;
  }
  int play(QString text) {
    text.replace(QStringLiteral("shot "), QStringLiteral("shot ") + shots() + QLatin1Char('/'));
    const QString file = QString::fromStdString((dir.path() / "play.script").string());
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    ScriptPlayer player(*window, game->clock(), file);
    if (!player.load()) return -1;
    return player.run();
  }
  std::string text_of(const QString& name) {
    for (QQuickItem* item : item_probe::named(*window, name))
      if (item->isVisible()) return item->property("text").toString().toStdString();
    return "<not visible>";
  }
  int visible_cards() {
    int n = 0;
    while (!item_probe::named(*window, QStringLiteral("bag_card_%1").arg(n)).empty()) ++n;
    return n;
  }
  Json dump(const char* rel) {
    QProcess p;
    p.start(QStringLiteral(WUXIN_BIN_DIR "/wuxin-save"),
            {QStringLiteral("dump"), QString::fromStdString((dir.path() / "data" / rel).string())});
    EXPECT_TRUE(p.waitForFinished(30'000));
    EXPECT_EQ(p.exitCode(), 0) << rel << ": " << p.readAllStandardError().toStdString();
    return parse_record(p.readAllStandardOutput().toStdString()).value_or(Json());
  }
  static std::int64_t count(const Json& j, const char* key) {
    return j.is_object() && j.contains(key) && j.at(key).is_number() ? j.at(key).get<std::int64_t>()
                                                                     : -1;
  }
  static QStringList cards_of(const Json& player) {
    QStringList out;
    if (player.is_object() && player.contains("hasCard"))
      for (const Json& c : player.at("hasCard"))
        out << QString::fromStdString(c.get<std::string>());
    return out;
  }

  // Presses on the centre of the named item, wherever it lies under others (a list's drag area
  // lies under its rows), moves the pointer by (0, dy) canvas pixels in steps, and lets go.
  void drag_under(const QString& name, double dy) {
    const auto found = item_probe::named(*window, name);
    ASSERT_FALSE(found.empty()) << name.toStdString();
    QQuickItem& item = *found[0];
    const QPointF from = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF to = item.mapToScene(QPointF(item.width() / 2, item.height() / 2 + dy));
    auto send = [&](QEvent::Type type, QPointF at) {
      QMouseEvent e(type, at, window->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(window, &e);
    };
    send(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 10; ++i) send(QEvent::MouseMove, from + (to - from) * (i / 10.0));
    send(QEvent::MouseButtonRelease, to);
  }
  // What the card draws, seals included, in scene coordinates.
  static QRectF drawn(QQuickItem& item) {
    QRectF r = item.mapRectToScene(item.boundingRect());
    for (QQuickItem* child : item.childItems())
      if (child->isVisible()) r |= drawn(*child);
    return r;
  }
  static void collect_cards(QQuickItem& item, std::vector<QQuickItem*>& out) {
    if (QLatin1String(item.metaObject()->className()).startsWith(QLatin1String("CardMain_")))
      out.push_back(&item);
    for (QQuickItem* child : item.childItems()) collect_cards(*child, out);
  }
  // Every card shown wholly inside the named area, the area of a list that clips its cards,
  // shows its seals whole too.
  void expect_whole_cards_in(const char* area_name, const char* when) {
    const auto areas = item_probe::named(*window, QString::fromLatin1(area_name));
    ASSERT_EQ(areas.size(), 1u) << area_name;
    QQuickItem& area = *areas[0];
    const QRectF inside = area.mapRectToScene(area.boundingRect());
    std::vector<QQuickItem*> cards;
    collect_cards(area, cards);
    int whole = 0;
    for (QQuickItem* card : cards) {
      if (!card->isVisible()) continue;
      const QRectF body = card->mapRectToScene(card->boundingRect());
      if (!inside.contains(body)) continue;
      ++whole;
      const QRectF all = drawn(*card);
      EXPECT_TRUE(inside.contains(all))
          << when << ": a card at " << body.x() << "," << body.y() << " draws past its list's edge";
    }
    EXPECT_GE(whole, 2) << when;
  }

  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::unique_ptr<SceneRouter> router;
  std::unique_ptr<AppShell> shell;
  QQuickWindow* window = nullptr;
};

TEST_F(EconomyPlay, ANewGameBuysDecomposesFusesAndCultivatesAndTheRecordsShowEveryChange) {
  start_game();
  ASSERT_EQ(play(testing::opening_to_the_bar + QStringLiteral("quit\n")), 0);
  end_game();
  {
    // What a new player cannot have yet: gold for the shop, fragments for a fusion.
    RecordStore store(dir.path() / "data", build::save_pass_phrase);
    store.write("info/goodsInfo.sav", Json{{"gold_coin", 100}, {"suipian", 4}});
    ASSERT_TRUE(store.flush());
  }

  start_game();
  // The shop's card lists three cards; the stock is drawn at the first opening.
  ASSERT_EQ(play(QStringLiteral("wait 2.5\n"
                                "click start_game\n"
                                "until found_志公商店 wait 0.1\n"
                                "click found_志公商店\n"
                                "until shop_buy_2 wait 0.1\n"
                                "wait 0.5\n"
                                "shot economy_shop_card.png\n")),
            0);
  game->records().flush();
  const Json stock = dump("info/shop1.sav");
  ASSERT_TRUE(stock.is_array() && stock.size() == 3u) << stock.dump();
  const QString sold = QString::fromStdString(stock[0].begin().key());
  const std::int64_t price = stock[0].begin().value().get<std::int64_t>();

  ASSERT_EQ(play(QStringLiteral("click shop_buy_0\n"
                                "wait 0.5\n"
                                "shot economy_shop_sold.png\n"
                                "click tab_商店\n"
                                "until guankan wait 0.1\n"
                                "click guankan\n"
                                "click guankan\n"
                                "wait 0.3\n"
                                "shot economy_shop_panel.png\n"
                                "click fenjie\n"
                                "click ronghe\n"
                                "wait 0.3\n"
                                "shot economy_shop_bought.png\n"
                                "click tab_背包\n"
                                "until bag_card_0 wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_bag.png\n")),
            0);
  EXPECT_EQ(visible_cards(), 3);
  EXPECT_EQ(text_of("bag_count_fenjiefu"), "1");
  EXPECT_EQ(text_of("bag_count_ronghefu"), "1");
  EXPECT_EQ(text_of("bag_count_suipian"), "4");
  EXPECT_EQ(text_of("bag_count_ad_coin"), "0");

  ASSERT_EQ(play(QStringLiteral("click ronglu_button\n"
                                "until fenjie_mode wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_furnace.png\n"
                                "click fenjie_mode\n"
                                "wait 0.2\n"
                                "shot economy_fenjie_mode.png\n"
                                "until-not notice_label wait 0.1\n"
                                "click slot_add_5\n"
                                "until select_1 wait 0.1\n"
                                "click select_1\n"
                                "wait 0.2\n"
                                "shot economy_select.png\n"
                                "click select_close\n"
                                "until-not select_close wait 0.1\n"
                                "shot economy_slot.png\n"
                                "click fenjie_confirm\n"
                                "until reward_close wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_fenjie_reward.png\n")),
            0);
  // The furnace's rewards show on the cover's reward panel, above the furnace.
  EXPECT_EQ(text_of("reward_text"), "恭喜获得卡牌碎片 × 1");
  ASSERT_EQ(play(QStringLiteral("click reward_close\n"
                                "wait 0.3\n"
                                "click ronghe_mode\n"
                                "click bag_button\n"
                                "until bag_action_1 wait 0.1\n"
                                "wait 0.2\n"
                                "shot economy_bags.png\n"
                                "click bag_action_1\n"
                                "until-not bag_close wait 0.1\n"
                                "shot economy_bag_chosen.png\n"
                                "click ronghe_confirm\n"
                                "until reward_close wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_fused_reward.png\n")),
            0);
  EXPECT_EQ(text_of("reward_text"), "恭喜获得卡牌");
  EXPECT_NE(text_of("reward_card"), "<not visible>");
  ASSERT_EQ(play(QStringLiteral("click reward_close\n"
                                "wait 0.3\n"
                                "click furnace_close\n"
                                "until-not card_furnace wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_bag_after.png\n")),
            0);
  EXPECT_EQ(visible_cards(), 3) << "one card out, one in";
  EXPECT_EQ(text_of("bag_count_fenjiefu"), "0");
  EXPECT_EQ(text_of("bag_count_ronghefu"), "0");
  EXPECT_EQ(text_of("bag_count_suipian"), "0") << "one fragment in, five out";

  ASSERT_EQ(play(QStringLiteral("click tab_修行\n"
                                "until add_tan wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_xiulian.png\n"
                                "click add_tan\n"
                                "wait 0.2\n"
                                "shot economy_xiulian_added.png\n"
                                "click reset_tan\n"
                                "until reset_confirm wait 0.1\n"
                                "shot economy_reset_check.png\n"
                                "click reset_confirm\n"
                                "until reset_watch wait 0.1\n"
                                "shot economy_reset_short.png\n"
                                "click reset_watch\n"
                                "until reset_confirm wait 0.1\n"
                                "shot economy_reset_coin.png\n"
                                "click reset_confirm\n"
                                "until-not reset_confirm wait 0.1\n"
                                "wait 0.3\n"
                                "shot economy_xiulian_reset.png\n"
                                "quit\n")),
            0);
  EXPECT_EQ(text_of("xiulian_points"), "可用：1 / 总：1");
  end_game();

  const Json goods = dump("info/goodsInfo.sav");
  EXPECT_EQ(count(goods, "gold_coin"), 100 - price);
  EXPECT_EQ(count(goods, "ad_coin"), 0) << "three ads, three coins spent";
  EXPECT_EQ(count(goods, "fenjiefu"), 0);
  EXPECT_EQ(count(goods, "ronghefu"), 0);
  EXPECT_EQ(count(goods, "suipian"), 0);
  const Json player = dump("info/playerInfo.sav");
  const QStringList cards = cards_of(player);
  ASSERT_EQ(cards.size(), 3) << player.dump();
  EXPECT_EQ(cards.mid(0, 2), (QStringList{QStringLiteral("Gedang1Card"), sold}))
      << "打击 decomposed, the shop's card bought";
  EXPECT_EQ(count(player, "used_point"), 0);
  EXPECT_EQ(count(player.value("hasSkill", Json::object()), "tanyu"), 0);
  const Json stock_after = dump("info/shop1.sav");
  ASSERT_TRUE(stock_after.is_array());
  EXPECT_EQ(stock_after, Json(stock.begin() + 1, stock.end())) << "the card sold is gone";
}

// Actions: a saved game with ten cards of the longest names, a furnace at the top level and a
// stock of long names; the shop's card, the bag and its strip dragged to the end, the furnace's
// nine slots filled from its list and decomposed, the bag chooser and its preview.
// Expected: whole cards with their seals on the strip at both ends; the one card left shown in
// the bag when the furnace closes.
TEST_F(EconomyPlay, AFullBagOfLongNamesShowsWholeCardsAndTheFurnaceEmptiesIt) {
  {
    GameOptions options;
    options.data_dir = dir.path() / "data";
    std::filesystem::create_directories(options.data_dir);
    Game saved(std::move(options));
    Global& g = saved.global();
    testing::put_past_opening(g);
    dynamic_cast<DaojuEvent&>(*g.get_event_by_name(QStringLiteral("刀锯狱")))
        .add_event_inscene(QStringLiteral("志公商店"));
    g.save_game();
    saved.player_info().hasCard = QStringList{
        "Zhuanzhufangyu", "FenliyijiCard",  "Zhuanzhufangyu", "FenliyijiCard",  "Zhuanzhufangyu",
        "FenliyijiCard",  "Zhuanzhufangyu", "FenliyijiCard",  "Zhuanzhufangyu", "FenliyijiCard"};
    saved.player_info().save_player_info();
    GoodsInfo& goods = saved.goods_info();
    goods.fenjiefu = 1;
    goods.ronghefu = 1;
    goods.ronglu_level = 9;
    goods.save_goods();
    saved.records().write("info/shop1.sav",
                          Json::array({Json{{"FenliyijiCard", 49}}, Json{{"Zhuanzhufangyu", 48}},
                                       Json{{"FenliyijiCard", 25}}}));
  }
  start_game();
  ASSERT_EQ(play(QStringLiteral("wait 2.5\n"
                                "click start_game\n"
                                "until found_志公商店 wait 0.1\n"
                                "click found_志公商店\n"
                                "until shop_buy_2 wait 0.1\n"
                                "wait 0.5\n"
                                "shot edge_stock.png\n"
                                "click tab_背包\n"
                                "until bag_card_0 wait 0.1\n"
                                "wait 0.3\n"
                                "shot edge_bag.png\n")),
            0);
  expect_whole_cards_in("bag_strip", "the bag at the start");
  ASSERT_EQ(play(QStringLiteral("drag bag_strip -5000 0\n"
                                "wait 0.3\n"
                                "shot edge_bag_end.png\n")),
            0);
  expect_whole_cards_in("bag_strip", "the bag at the end");

  QString fill;
  for (int n = 1; n <= 7; ++n) fill += QStringLiteral("click select_%1\n").arg(n);
  ASSERT_EQ(play(QStringLiteral("click ronglu_button\n"
                                "until fenjie_mode wait 0.1\n"
                                "click fenjie_mode\n"
                                "until-not notice_label wait 0.1\n"
                                "click slot_add_1\n"
                                "until select_1 wait 0.1\n"
                                "wait 0.3\n"
                                "shot edge_select.png\n") +
                 fill),
            0);
  drag_under(QStringLiteral("select_drag"), -1000);
  ASSERT_EQ(play(QStringLiteral("wait 0.1\n"
                                "click select_8\n"
                                "click select_9\n"
                                "wait 0.3\n"
                                "shot edge_select_end.png\n"
                                "click select_close\n"
                                "until-not select_close wait 0.1\n"
                                "wait 0.3\n"
                                "shot edge_slots.png\n"
                                "click fenjie_confirm\n"
                                "until reward_close wait 0.1\n"
                                "wait 0.3\n"
                                "shot edge_fenjie_reward.png\n"
                                "click reward_close\n"
                                "click ronghe_mode\n"
                                "click bag_button\n"
                                "until bag_preview_1 wait 0.1\n"
                                "click bag_preview_1\n"
                                "wait 0.3\n"
                                "shot edge_preview.png\n")),
            0);
  expect_whole_cards_in("bag_preview_area", "the preview");
  ASSERT_EQ(play(QStringLiteral("click bag_close\n"
                                "until-not bag_close wait 0.1\n"
                                "click furnace_close\n"
                                "until-not card_furnace wait 0.1\n"
                                "wait 0.3\n"
                                "shot edge_bag_after.png\n")),
            0);
  EXPECT_EQ(visible_cards(), 1);
  EXPECT_EQ(text_of("bag_count_fenjiefu"), "0");
}

}  // namespace
}  // namespace wuxin
