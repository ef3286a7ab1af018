/*
 * Plays the card furnace and the cultivation screen through scripted clicks in the real window,
 * then checks the goods and player data those clicks changed. Each test first puts the data it
 * needs into the game, opens the scene, and lets play() run a script to its end; a result of 0
 * means the script went through. The same Game object is read afterwards, so the checks see what
 * the screens did to the live state. The stock is chosen so that a step repeated or left out shows
 * up in the final numbers.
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
#include "battle/player_info.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "screens/furnace/card_furnace.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The card furnace and the cultivation screen in the real window, played by scripts from a
// scene past the opening. Shots go to WUXIN_SHOT_DIR when it is set.
class EconomyWindow : public testing::GameWindow {
 protected:
  // The game must exist before the player can be put past the opening. The window is left to each
  // test, so that data can be set before the scene is built.
  void SetUp() override {
    make_game();
    make_player_past_opening();
  }
};

TEST_F(EconomyWindow, TheFurnaceDecomposesACardUpgradesAndFusesOneFromTheBasicBag) {
  GoodsInfo& goods = game->goods_info();
  goods.fenjiefu = 1;
  goods.ronghefu = 1;
  // One short of the five the fusion takes, so the fusion can only be paid for after a card has
  // been decomposed: 4 + 1 - 5 = 0.
  goods.suipian = 4;
  goods.ronglusuipian = 6;
  PlayerInfo& player = game->player_info();
  // Gedang1Card, the card to be decomposed, is in the list once, so its absence later proves that
  // it was the one taken. Gongji1Card is there twice.
  player.hasCard = {"Gongji1Card",    "Gedang1Card", "Gongji1Card", "FenliyijiCard",
                    "Zhuanzhufangyu", "BrokeMpCard", "Gongji2Card", "Gedang2Card"};
  open_scene();
  // Counts the furnace's closing signal, which must come exactly once.
  int hidden = 0;
  QObject::connect(&game->signal_bus(), &SignalBus::hide_kapai_ronglu, [&] { ++hidden; });

  // The signal that opens the furnace is emitted from the callback of play(), once the script
  // player has taken over the animations, so the opening runs in the script's time. The script
  // upgrades the furnace, picks the second card offered and decomposes it, then switches to fusion
  // and takes another card from the bag. fenjie_confirm is clicked twice with one fenjiefu in
  // stock, and the checks below expect a single card to be gone. The last line waits until the
  // furnace has left the screen, which the check for a null furnace relies on.
  ASSERT_EQ(
      play(QStringLiteral("until fenjie_mode\n"
                          "wait 0.3\n"
                          "shot %1\n"
                          "click fenjie_mode\n"
                          "click ronglu_upgrade\n"
                          "wait 0.2\n"
                          "until-not notice_label\n"
                          "click slot_add_4\n"
                          "until select_1\n"
                          "click select_2\n"
                          "wait 0.2\n"
                          "shot %2\n"
                          "click select_close\n"
                          "until-not select_close\n"
                          "shot %3\n"
                          "click fenjie_confirm\n"
                          "click fenjie_confirm\n"
                          "wait 0.3\n"
                          "try click reward_close\n"
                          "click ronghe_mode\n"
                          "click ronglu_picture\n"
                          "click ronglu_level_4\n"
                          "wait 0.2\n"
                          "shot %4\n"
                          "click ronglu_picture\n"
                          "click bag_button\n"
                          "until bag_action_1\n"
                          "click bag_preview_1\n"
                          "wait 0.2\n"
                          "shot %5\n"
                          "click bag_action_1\n"
                          "until-not bag_close\n"
                          "click ronghe_confirm\n"
                          "wait 0.3\n"
                          "shot %6\n"
                          "try click reward_close\n"
                          "click furnace_close\n"
                          "until-not card_furnace\n")
               .arg(shot("furnace_open.png"), shot("furnace_select.png"), shot("furnace_slots.png"),
                    shot("furnace_strip.png"), shot("furnace_bags.png"), shot("furnace_fused.png")),
           [&] { emit game->signal_bus().show_kapai_ronglu(); }),
      0);
  EXPECT_EQ(goods.ronglu_level, 2);
  EXPECT_EQ(goods.fenjiefu, 0);
  EXPECT_EQ(goods.ronghefu, 0);
  EXPECT_EQ(goods.suipian, 0) << "one fragment from the card, five into the fusion";
  EXPECT_EQ(player.hasCard.size(), 8) << "one card out, one card in";
  // The first seven are the original eight less the decomposed one. The fused card comes last and
  // is left out, so it does not matter which card it turns out to be.
  EXPECT_FALSE(player.hasCard.mid(0, 7).contains(QStringLiteral("Gedang1Card")));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(scene().furnace(), nullptr);
}

TEST_F(EconomyWindow, TheCultivationScreenSpendsThePointAndResetsItForAnAdCoin) {
  open_scene();

  // The one point is spent on add_tan and then taken back. The first reset_confirm leads to
  // reset_watch instead of a reset; after watching, the confirmation is asked for again, and this
  // time it goes through. The coin gained is spent by the reset, so ad_coin ends at 0 and the
  // point is available again.
  ASSERT_EQ(play(QStringLiteral("click tab_修行\n"

                                "until add_tan\n"
                                "wait 0.3\n"
                                "shot %1\n"
                                "click add_tan\n"
                                "wait 0.2\n"
                                "click reset_tan\n"
                                "until reset_confirm\n"
                                "click reset_confirm\n"
                                "until reset_watch\n"
                                "shot %2\n"
                                "click reset_watch\n"
                                "until reset_confirm\n"
                                "shot %3\n"
                                "click reset_confirm\n"
                                "until-not reset_confirm\n"
                                "click summary_button\n"
                                "until summary_close\n"
                                "shot %4\n"
                                "click summary_close\n")
                     .arg(shot("xiulian_new.png"), shot("xiulian_short.png"),
                          shot("xiulian_confirm.png"), shot("xiulian_summary.png"))),
            0);
  PlayerInfo& player = game->player_info();
  EXPECT_EQ(player.hasSkill.tanyu, 0);
  EXPECT_EQ(player.used_point, 0);
  EXPECT_EQ(game->goods_info().ad_coin, 0);
  // Reads the label on the screen, so this also shows that the display was refreshed after the
  // reset and not just the data.
  EXPECT_EQ(text_of("xiulian_points"), "可用：1 / 总：1");

  // Read just before the drag, since only the difference matters.
  const double before = scene().panel_area().scroll_y();
  drag_up(QStringLiteral("xiulian_row_1"), 200);
  // Exact equality: the whole 200 pixels must count, with nothing lost to a drag threshold. It is
  // checked before any more game time passes; the wait for the shot comes after.
  EXPECT_EQ(scene().panel_area().scroll_y(), before + 200) << "the list follows the finger";
  ASSERT_EQ(play(QStringLiteral("wait 0.2\nshot %1\n").arg(shot("xiulian_scrolled.png"))), 0);
}

}  // namespace
}  // namespace wuxin
