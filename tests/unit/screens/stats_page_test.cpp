#include "screens/panels/stats_page.h"

#include <gtest/gtest.h>

#include "game/play_stats.h"
#include "screens/battle/result_panel.h"
#include "screens/panels/past_panel.h"
#include "unit/screens/battle_fixture.h"
#include "unit/screens/main_card_fixture.h"

namespace wuxin {
namespace {

using testing::BattleFixture;

// Fights played to their end through the battle screen's result panel, as the player plays
// them, with the statistics counted by the real Game.
struct StatsPageTest : BattleFixture {
  PlayStats& stats() { return game->play_stats(); }

  // A win against that enemy, its first card taken, the count-up over, back to the scene.
  void win_against(const QString& name) {
    meet(name);
    open();
    emit fight().less_enemy_hp(100);
    ResultPanel& r = screen->result();
    ASSERT_TRUE(run_until([&] { return r.choice_shown(); }, 10));
    r.choose_card(0);
    ASSERT_TRUE(run_until([&] { return r.main_shown(); }, 120));
    r.press_main();
    ASSERT_EQ(router.current(), SceneRouter::scene);
  }
  void lose_against(const QString& name) {
    meet(name);
    open();
    emit fight().less_player_hp(100);
    ResultPanel& r = screen->result();
    ASSERT_TRUE(run_until([&] { return r.retreat_shown(); }, 10));
    r.press_retreat();
    ASSERT_EQ(router.current(), SceneRouter::scene);
  }
  // The game closed and opened again on its folder, the world loaded as the scene loads it.
  void restart() {
    game->global().is_first_load_game = false;
    game->global().save_game();
    screen.reset();
    enemy.reset();
    game.reset();
    GameOptions options;
    options.data_dir = dir.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    game = std::make_unique<Game>(std::move(options));
    ASSERT_TRUE(game->global().load_game());
  }
  QString row(const StatsPage& page, const QString& label) {
    for (const QVariant& r : page.rows())
      if (r.toMap().value("label").toString() == label) return r.toMap().value("value").toString();
    return QStringLiteral("(none)");
  }
};

TEST_F(StatsPageTest, WinsLossesAndASweepAreCountedAsTheyArePaidAndOutliveARestart) {
  const std::int64_t gold = game->goods_info().gold_coin;
  const Micros fight_start = game->clock().now();
  win_against(QStringLiteral("小工"));
  const Micros fight_time = game->clock().now() - fight_start;
  run(3);  // no screen runs: not played time
  EXPECT_EQ(stats().play_time, fight_time) << "the battle's game time, from its first frame";
  EXPECT_EQ(stats().fights.at(QStringLiteral("小工")), (PlayStats::Fights{1, 0}));
  EXPECT_EQ(stats().win_run, 1);
  EXPECT_EQ(stats().gold_earned, game->goods_info().gold_coin - gold);
  EXPECT_GT(stats().gold_earned, 0);
  EXPECT_EQ(stats().cards_gained, 1) << "the reward card";

  win_against(QStringLiteral("陈肥己"));
  lose_against(QStringLiteral("曾亦民"));
  EXPECT_EQ(stats().fights.at(QStringLiteral("曾亦民")), (PlayStats::Fights{0, 1}));
  EXPECT_EQ(stats().win_run, 0) << "a loss ends the run";
  EXPECT_EQ(stats().best_win_run, 2);
  EXPECT_EQ(stats().fights_won(), 2);
  EXPECT_EQ(stats().fights_lost(), 1);

  // The sweep over the beaten enemies, paid with a talisman.
  game->goods_info().saodangfu = 1;
  PastPanel past(*game);
  past.press_saodang();
  EXPECT_EQ(stats().saodang_count, 0) << "only asked";
  past.press_saodang();
  EXPECT_EQ(stats().saodang_count, 1);
  past.press_saodang();
  past.press_saodang();  // no talisman left: now it asks for ad coins
  EXPECT_EQ(stats().saodang_count, 1);

  const Json before = stats().to_json();
  restart();
  EXPECT_EQ(stats().to_json(), before);
  EXPECT_EQ(stats().best_win_run, 2);

  // The counts go on from the record: the run starts again after the loss.
  win_against(QStringLiteral("疯婆婆"));
  EXPECT_EQ(stats().fights.at(QStringLiteral("疯婆婆")), (PlayStats::Fights{1, 0}));
  EXPECT_EQ(stats().win_run, 1);
  EXPECT_EQ(stats().best_win_run, 2);

  PastPanel again(*game);
  StatsPage& page = *again.stats_page();
  EXPECT_FALSE(page.shown());
  page.open();
  EXPECT_TRUE(page.shown());
  EXPECT_EQ(row(page, QStringLiteral("胜场")), QStringLiteral("3"));
  EXPECT_EQ(row(page, QStringLiteral("败场")), QStringLiteral("1"));
  EXPECT_EQ(row(page, QStringLiteral("最长连胜")), QStringLiteral("2"));
  EXPECT_EQ(row(page, QStringLiteral("扫荡次数")), QStringLiteral("1"));
  ASSERT_EQ(page.enemy_rows().size(), 4);
  const QVariantMap first = page.enemy_rows().at(0).toMap();
  EXPECT_EQ(first.value("name").toString(), QStringLiteral("小工"));
  EXPECT_EQ(first.value("value").toString(), QStringLiteral("胜1  负0"));
  page.close();
  EXPECT_FALSE(page.shown());
}

TEST_F(StatsPageTest, ARevivalEndsTheFightAsALossOnceAndAnUnpaidEndCountsNothing) {
  meet(QStringLiteral("小工"));
  game->goods_info().ad_coin = 1;
  open();
  emit fight().less_player_hp(100);
  ResultPanel& r = screen->result();
  ASSERT_TRUE(run_until([&] { return r.main_shown(); }, 10));
  EXPECT_TRUE(stats().fights.empty()) << "nothing is paid before the player chooses";
  r.press_main();  // revive for the coin
  r.press_retreat();
  EXPECT_EQ(stats().fights.at(QStringLiteral("小工")), (PlayStats::Fights{0, 1}));

  // A fight that ends with the window closed before its outcome is paid is not counted.
  meet(QStringLiteral("陈肥己"));
  open();
  emit fight().less_enemy_hp(100);
  run(1);
  screen.reset();
  EXPECT_EQ(stats().fights.count(QStringLiteral("陈肥己")), 0u);
}

TEST(StatsCounts, EveryExplorationStepOfTheMainCardIsCountedAndAStopCountsNoMore) {
  testing::MainCardFixture f;
  f.new_game_past_opening();
  EventCard& card = f.scene_card();
  card.explore();
  f.run(BattleFixture::frame);
  f.run(3 * 3);  // a step every 3 s in 刀锯狱
  EXPECT_EQ(f.game->play_stats().explore_ticks, 3);
  card.explore();  // stop
  f.run(10);
  EXPECT_EQ(f.game->play_stats().explore_ticks, 3);
}

TEST(StatsPageText, PlayedTimeReadsInMinutesThenHours) {
  EXPECT_EQ(StatsPage::play_time_text(0), QStringLiteral("0分00秒"));
  EXPECT_EQ(StatsPage::play_time_text(seconds(187.9)), QStringLiteral("3分07秒"));
  EXPECT_EQ(StatsPage::play_time_text(seconds(3599)), QStringLiteral("59分59秒"));
  EXPECT_EQ(StatsPage::play_time_text(seconds(3600 * 2 + 5 * 60 + 59)), QStringLiteral("2时05分"));
  EXPECT_EQ(StatsPage::play_time_text(seconds(3600.0 * 1000)), QStringLiteral("1000时00分"));
  EXPECT_EQ(StatsPage::play_time_text(-5), QStringLiteral("0分00秒"));
}

}  // namespace
}  // namespace wuxin
