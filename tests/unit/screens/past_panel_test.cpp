/*
 * Builds a PastPanel on a real game and checks how it sorts finished events into strips, how its
 * sweep button answers press by press, and how a strip tells a drag from a tap. Events are
 * finished through the game's global state first, and the panel that should list them is
 * constructed afterwards. A sweep leaves the panel as a signal on the game's bus, where the
 * fixture's listener keeps the enemy names it carried. The goods counters are shared: tests set
 * them, the panel spends them.
 */
#include "screens/panels/past_panel.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A game past its opening in which these events were found and finished, in this order.
struct PastFixture : ::testing::Test {
  // Declared before the game, so it is destroyed after it and the directory outlives the game that
  // writes there.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::vector<QStringList> sweeps;

  PastFixture() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    game->global().first_load_game_over();
    game->global().change_main_event(QStringLiteral("刀锯狱"));
    QObject::connect(&game->signal_bus(), &SignalBus::get_something_from_saodang,
                     [this](const QStringList& enemys) { sweeps.push_back(enemys); });
  }
  // set_event_over takes no name and works on the current state, so the event is added right
  // before it. The order of these calls is the order the strips and the sweep list are checked
  // against.
  void finish(const QString& name) {
    Global& g = game->global();
    g.add_main_event(g.get_event_by_name(name));
    g.set_event_over();
  }
  GoodsInfo& goods() { return game->goods_info(); }
};

TEST_F(PastFixture, FinishedArticlesAndEnemiesFillTheirStripsInTheOrderOfFinishing) {
  PastPanel empty(*game);
  EXPECT_FALSE(empty.saodang_enabled()) << "nothing to sweep";
  EXPECT_EQ(empty.saodang_text(), PastPanel::saodang);

  finish(QStringLiteral("陈肥己"));
  finish(QStringLiteral("刀锯坊"));
  finish(QStringLiteral("小工"));
  PastPanel panel(*game);
  EXPECT_EQ(panel.over_event().size(), 3u);
  EXPECT_TRUE(panel.scene_cards().isEmpty());
  EXPECT_TRUE(panel.shop_cards().isEmpty());
  ASSERT_EQ(panel.article_cards().size(), 1);
  EXPECT_EQ(panel.article_cards().at(0).toMap().value("object").toString(),
            QStringLiteral("past_刀锯坊"));
  EXPECT_EQ(panel.enemy_names(), QStringList({QStringLiteral("陈肥己"), QStringLiteral("小工")}));
  // Index 1 is the second enemy, although 小工 was finished third: the article in between takes no
  // place in this strip.
  const QVariantMap small = panel.enemy_cards().at(1).toMap();
  EXPECT_TRUE(small.value("refer").toString().startsWith(QStringLiteral("  ")));
  EXPECT_TRUE(panel.saodang_enabled());
  EXPECT_EQ(panel.saodang_text(), PastPanel::saodang);

  panel.open_card(PastPanel::enemy_strip, 1);
  EXPECT_TRUE(panel.large_shown());
  EXPECT_EQ(panel.large_name(), QStringLiteral("小工"));
  EXPECT_EQ(panel.large_refer(), small.value("refer").toString());
  EXPECT_EQ(panel.large_pic(), small.value("pic").toString());
  panel.close_card();
  EXPECT_FALSE(panel.large_shown());
  // The scene strip is empty and the enemy strip ends at index 1, so both calls are out of range
  // and must open nothing.
  panel.open_card(PastPanel::scene_strip, 0);
  panel.open_card(PastPanel::enemy_strip, 2);
  EXPECT_FALSE(panel.large_shown());
  // The finished events stay finished and out of the registry.
  EXPECT_EQ(game->global().all_event_dir().size(), 1u);
}

TEST_F(PastFixture, TheSweepButtonAsksThenTakesATalismanOrTwoAdCoinsOrOffersAnAdvertisement) {
  finish(QStringLiteral("小工"));
  finish(QStringLiteral("陈肥己"));
  const QStringList both = {QStringLiteral("小工"), QStringLiteral("陈肥己")};
  struct Case {
    std::int64_t saodangfu, ad_coin;
    int presses;
    QString caption;
    std::int64_t saodangfu_after, ad_coin_after;
    std::size_t sweeps;
  };
  // With no talisman and two coins, press 2 leads to the coin question and press 3 takes both
  // coins and sweeps. With one coin, press 3 ends at the advertisement, press 4 raises the coins
  // to 2 and asks again, and press 5 spends them.
  const std::vector<Case> cases = {
      {1, 0, 1, PastPanel::ask_fu, 1, 0, 0},
      {1, 0, 2, PastPanel::saodang, 0, 0, 1},
      {0, 2, 2, PastPanel::ask_ad_coin, 0, 2, 0},
      {0, 2, 3, PastPanel::saodang, 0, 0, 1},
      {0, 1, 3, PastPanel::ask_ad, 0, 1, 0},
      // Without the plugin the advertisement pays at once: the coins now suffice.
      {0, 1, 4, PastPanel::ask_ad_coin, 0, 2, 0},
      {0, 1, 5, PastPanel::saodang, 0, 0, 1},
  };
  for (const Case& c : cases) {
    goods().saodangfu = c.saodangfu;
    goods().ad_coin = c.ad_coin;
    sweeps.clear();
    // A new panel for each row starts the questions over; otherwise the presses of one row would
    // carry into the next.
    PastPanel panel(*game);
    for (int i = 0; i < c.presses; ++i) panel.press_saodang();
    EXPECT_EQ(panel.saodang_text(), c.caption)
        << c.saodangfu << " " << c.ad_coin << " " << c.presses;
    EXPECT_EQ(goods().saodangfu, c.saodangfu_after);
    EXPECT_EQ(goods().ad_coin, c.ad_coin_after);
    ASSERT_EQ(sweeps.size(), c.sweeps);
    if (c.sweeps) {
      EXPECT_EQ(sweeps.front(), both);
    }
  }
  // What was spent is on disk.
  game->records().flush();
  const RecordRead saved = game->records().read(GoodsInfo::file_name);
  ASSERT_TRUE(saved.found());
  EXPECT_EQ(saved.value.at("ad_coin").get<double>(), 0);
  EXPECT_EQ(saved.value.at("saodangfu").get<double>(), 0);
}

TEST_F(PastFixture, AStripFollowsTheDragOneToOneAndOnlyAStillPressIsATap) {
  PastPanel panel(*game);
  DragScroll& strip = panel.strip(PastPanel::enemy_strip);
  strip.set_extent(1200, 800);
  strip.press(500);
  strip.move(450);
  EXPECT_EQ(strip.offset(), 50);
  // The offset is measured from the press at 500, so 500 - 300 = 200; adding that distance to the
  // 50 already scrolled would give 250.
  strip.move(300);
  EXPECT_EQ(strip.offset(), 200) << "not faster the further the pointer went";
  EXPECT_FALSE(strip.release(300));
  strip.press(300);
  EXPECT_TRUE(strip.release(300));
}

}  // namespace
}  // namespace wuxin
