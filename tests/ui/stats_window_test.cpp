#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/screen_host.h"
#include "app/script_player.h"
#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "game/game.h"
#include "game/play_stats.h"
#include "game/scene_router.h"
#include "screens/battle/battle_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace wuxin {
namespace {

// What is tested: the statistics page of the past-events panel in the real window, after
// fights played there.
// Actions: with 小工 and 陈肥己 in the scene, give up a fight against 小工 and retreat; beat
// 陈肥己 and then 小工 (their HP knocked out once the player may play), taking the first
// reward card each time; open "过往", press "战绩", close it.
// Expected end state: two wins and a loss counted, the best run two, two cards gained, the
// game time of the screens counted; the page lists both enemies and closes again.
// Shots go to WUXIN_SHOT_DIR when it is set.
class StatsWindow : public testing::GameWindow {
 protected:
  void SetUp() override {
    make_game(false, [](GameOptions& o) { o.seed = 11; });
    make_player_past_opening_with({"小工", "陈肥己"});
    open_scene();
  }
  int open_fight(const QString& enemy) {
    return play(QStringLiteral("until found_%1\n"
                               "click found_%1\n"
                               "until fight_button\n"
                               "click fight_button\n"
                               "until battle_screen\n")
                    .arg(enemy));
  }
  void win_against(const QString& enemy) {
    ASSERT_EQ(open_fight(enemy), 0);
    ASSERT_TRUE(until([&] { return player_can_play(); }));
    emit game->fight_info().less_enemy_hp(1000);
    ASSERT_EQ(play(QStringLiteral("until choose_card_0\nclick choose_card_0\n"
                                  "until result_main_button\nclick result_main_button\n"
                                  "until scene_screen\n")),
              0);
  }
  bool visible(const char* name) {
    return item_probe::first_hittable(*window, {QString::fromUtf8(name)});
  }
};

TEST_F(StatsWindow, ThePageAfterAFewFightsShowsTheirCountsPerEnemyAndCloses) {
  PlayStats& stats = game->play_stats();
  ASSERT_EQ(open_fight(QStringLiteral("小工")), 0);
  ASSERT_TRUE(until([&] { return player_can_play(); }));
  ASSERT_EQ(play(QStringLiteral("click surrender_button\nuntil surrender_confirm\n"
                                "click surrender_confirm\nuntil result_retreat_button\n"
                                "click result_retreat_button\nuntil scene_screen\n")),
            0);
  EXPECT_EQ(stats.fights_lost(), 1);
  win_against(QStringLiteral("陈肥己"));
  win_against(QStringLiteral("小工"));
  EXPECT_EQ(stats.fights.at(QStringLiteral("小工")), (PlayStats::Fights{1, 1}));
  EXPECT_EQ(stats.fights.at(QStringLiteral("陈肥己")), (PlayStats::Fights{1, 0}));
  EXPECT_EQ(stats.best_win_run, 2);
  EXPECT_EQ(stats.cards_gained, 2);
  EXPECT_GT(stats.gold_earned, 0);
  EXPECT_GT(stats.play_time, seconds(10));
  EXPECT_LE(stats.play_time, game->clock().now());

  ASSERT_EQ(play(QStringLiteral("click tab_过往\nwait 0.3\nshot %1\n"
                                "click stats_button\nwait 0.3\nshot %2\n")
                     .arg(shot("stats_past.png"), shot("stats_page.png"))),
            0);
  EXPECT_TRUE(visible("stats_close"));
  EXPECT_TRUE(visible("stats_enemy_小工"));
  EXPECT_TRUE(visible("stats_enemy_陈肥己"));
  ASSERT_EQ(play(QStringLiteral("click stats_close\nwait 0.2\n")), 0);
  EXPECT_FALSE(visible("stats_close"));
  EXPECT_TRUE(visible("stats_button"));

  // At its edges: every enemy of the game, and the largest figures a record keeps.
  for (const char* name : {"小工", "陈肥己", "曾亦民", "疯婆婆", "志公商店"})
    stats.fights[QString::fromUtf8(name)] = {123456, 654321};
  stats.gold_earned = max_count;
  stats.play_time = seconds(3600.0 * 99999);
  ASSERT_EQ(play(QStringLiteral("click stats_button\nwait 0.3\nshot %1\nclick stats_close\n")
                     .arg(shot("stats_page_full.png"))),
            0);
}

}  // namespace
}  // namespace wuxin
