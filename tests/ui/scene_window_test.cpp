/*
 * Plays the game scene in a real window through short scripts and checks what a player can reach
 * at each moment: the bar's tabs, its panels, the dialogue veil and the log screen. Each test sets
 * up the game's state, opens the scene, then alternates scripts with checks on the live screen
 * objects. Callbacks handed to play() emit bus signals or show the log, and the until lines wait
 * for the result to appear. The scripts of one test share one window, so each starts where the
 * last one left off.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/script_player.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "platform/tap_plugin.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The game scene in the real window, driven by scripts. Shots go to WUXIN_SHOT_DIR when it is
// set, so they can be looked at; otherwise to the test's own directory.
class SceneWindow : public testing::GameWindow {
 protected:
  void SetUp() override {
    // The game has to be made first: the gold below goes into the object this creates.
    make_game();
    make_player_past_opening();
    game->goods_info().change_gold_coin(QStringLiteral("add"), 120);
  }
};

TEST_F(SceneWindow, TheBarOpensPanelsAndTheDialogueVeilBlocksItUntilTheCoverComesDown) {
  open_scene();
  SignalBus& bus = game->signal_bus();
  // The panel is opened with one tab and left with another. Waiting for panel_area to go before
  // looking for attr_gold makes sure the panel is really closed and the scene's own attributes are
  // on show.
  ASSERT_EQ(play(QStringLiteral("wait 0.6\n"
                                "shot %1\n"
                                "click tab_修行\n"
                                "until panel_title\n"
                                "wait 0.3\n"
                                "shot %2\n"
                                "click panel_down\n"
                                "click tab_探索\n"
                                "until-not panel_area\n"
                                "until attr_gold\n")
                     .arg(shot("scene_notice.png"), shot("scene_panel.png")),
                 [&] {
                   emit bus.show_info_dia(QStringLiteral("发现物品 —— 刀锯坊"),
                                          QStringLiteral("find"));
                 }),
            0);
  // The script pressed 修行 first and 探索 last, so the bar must have moved on to the second.
  EXPECT_EQ(scene().bottom_bar().last_pressed(), QStringLiteral("探索"));
  EXPECT_TRUE(QFile::exists(shot("scene_notice.png")));

  // The tab is not clicked here: until-not passing on it while the dialogue box is up is itself
  // the proof that the bar is out of reach.
  ASSERT_EQ(play(QStringLiteral("wait 0.4\n"
                                "until dialogue_box\n"
                                "until-not tab_修行\n"
                                "shot %1\n")
                     .arg(shot("scene_veil.png")),
                 [&] {
                   emit bus.show_dialogue(QStringLiteral("dialogue_res/veil.dialogue"),
                                          QStringLiteral("veil"));
                 }),
            0)
      << "the veil takes the clicks meant for the bar";
  // The tab that was blocked above must work again. Its click comes after until-not
  // dialogue_cover, because before that the veil would still take it.
  ASSERT_EQ(play(QStringLiteral("wait 2\n"
                                "click dialogue_box\n"
                                "until-not dialogue_cover\n"
                                "click tab_修行\n"
                                "until panel_title\n")),
            0)
      << "the dialogue's end takes the veil down";
}

TEST_F(SceneWindow, TheLogScreenListsTheEntriesFiltersThemAndFollowsTheFinger) {
  LogGame& log = game->log_game();
  log.add_log(QStringLiteral("游戏开始."), QStringLiteral("系统"), QStringLiteral("T9"));
  log.add_log(QStringLiteral("进入场景——刀锯狱."), QStringLiteral("入景"), QStringLiteral("T2"));
  log.add_log(QStringLiteral("设定姓名——测试."), QStringLiteral("设置"), QStringLiteral("T8"));
  // Two entries a round make 16, and 21 with the five around them, so the list is long enough for
  // the 300 pixel drag below.
  for (int i = 1; i <= 8; ++i) {
    log.add_log(QStringLiteral("开始探索 ： 刀锯狱"), QStringLiteral("基本"), QStringLiteral("T1"));
    log.add_log(QStringLiteral("刀锯狱——探索结束。\n探索进度 + %1").arg(i), QStringLiteral("基本"),
                QStringLiteral("T1"));
  }
  log.add_log(QStringLiteral("发现物品 —— 刀锯坊"), QStringLiteral("发现"), QStringLiteral("T3"));
  log.add_log(QStringLiteral("查看 —— 刀锯坊"), QStringLiteral("查看"), QStringLiteral("T3"));
  open_scene();
  LogScreen& screen = scene().log_screen();

  ASSERT_EQ(play(QStringLiteral("wait 0.3\n"
                                "until tier_T9\n"
                                "shot %1\n")
                     .arg(shot("log_screen.png")),
                 [&] { screen.show(); }),
            0);
  drag_up(QStringLiteral("log_drag"), 300);
  EXPECT_EQ(screen.scroll_y(), 300) << "the list went up as far as the finger did";

  // tier_T1 is clicked twice, the type once: the second click takes the tier filter off again and
  // must leave the type filter alone.
  ASSERT_EQ(play(QStringLiteral("click tier_T1\n"
                                "click type_基本\n"
                                "wait 0.2\n"
                                "shot %1\n"
                                "click tier_T1\n"
                                "click log_close\n"
                                "until-not log_screen\n")
                     .arg(shot("log_filtered.png"))),
            0);
  // Both filters are read after log_close, so they also show that closing the log does not reset
  // the chosen type.
  EXPECT_EQ(screen.upt(), QString());
  EXPECT_EQ(screen.dnt(), QStringLiteral("基本"));

  // The log is shown again and this time left through the bar, without log_close.
  ASSERT_EQ(play(QStringLiteral("until type_基本\n"
                                "click tab_背包\n"
                                "until-not log_screen\n"),
                 [&] { screen.show(); }),
            0)
      << "a press on the bar closes the log";
}

}  // namespace
}  // namespace wuxin
