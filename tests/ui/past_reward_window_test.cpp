/*
 * Checks the list of past events and the sweep over beaten enemies: what is listed, how the sweep
 * is paid for, and what it counts up and pays. Each test finishes some events, sets the coins or
 * talismans, and only then opens the scene, after which scripts press the buttons. The first test
 * also drives the reward panel without buttons, once through a signal on the bus and once with a
 * plan made by hand. Its steps share one window, so each reward is closed before the next is
 * shown.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QFile>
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
#include "screens/scene/reward_panel.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The past-events panel and the reward panel in the real window, played by scripts from a
// scene in which enemies were beaten. Shots go to WUXIN_SHOT_DIR when it is set.
class PastWindow : public testing::GameWindow {
 protected:
  // The fixed seed makes the random draws the same in each run. The game must exist before its
  // player can be moved past the opening.
  void SetUp() override {
    make_game(true, [](GameOptions& o) { o.seed = 5; });
    make_player_past_opening();
  }
  // Makes the event the main one first, because set_event_over takes no name and so has to find it
  // there.
  void finish(const QString& name) {
    Global& g = game->global();
    g.add_main_event(g.get_event_by_name(name));
    g.set_event_over();
  }
  // True only if the item can be hit, so one that is covered by another counts as not visible.
  bool visible(const QString& name) { return item_probe::first_hittable(*window, {name}); }
};

TEST_F(PastWindow, BeatenEnemiesAreListedAndASweepPaidWithAdCoinsCountsUpAndPays) {
  finish(QStringLiteral("小工"));
  finish(QStringLiteral("刀锯坊"));
  finish(QStringLiteral("陈肥己"));
  GoodsInfo& goods = game->goods_info();
  // One coin short of the price of two, which leads the button to offer an advertisement.
  goods.ad_coin = 1;
  PlayerInfo& player = game->player_info();
  player.exp = 110;
  open_scene();

  // The large card is opened by a click and closed again before the drag, so that its close
  // button, if seen afterwards, could only come from the drag. The clicks on saodang_button then
  // lead up to the question about the ad.
  ASSERT_EQ(play(QStringLiteral("click tab_过往\n"
                                "wait 0.3\n"
                                "shot %1\n"
                                "click past_小工\n"
                                "wait 0.3\n"
                                "shot %2\n"
                                "click past_card_close\n"
                                "drag past_陈肥己 -200 0\n"
                                "wait 0.1\n"
                                "click saodang_button\n"
                                "click saodang_button\n"
                                "click saodang_button\n"
                                "wait 0.1\n"
                                "shot %3\n")
                     .arg(shot("past_list.png"), shot("past_card.png"), shot("past_ask_ad.png"))),
            0);
  EXPECT_FALSE(visible(QStringLiteral("past_card_close"))) << "a drag opens no large card";
  EXPECT_EQ(text_of(QStringLiteral("saodang_text")), "广告币不足，观看广告？");
  // Asking costs nothing: the coin is still there.
  EXPECT_EQ(goods.ad_coin, 1);

  // The advertisement pays a coin at once without the plugin; two coins pay the sweep.
  const std::int64_t gold = goods.gold_coin;
  ASSERT_EQ(play(QStringLiteral("click saodang_button\n"
                                "click saodang_button\n"
                                "wait 0.2\n"
                                "shot %1\n"
                                "until reward_close wait 0.1\n"
                                "shot %2\n")
                     .arg(shot("saodang_counting.png"), shot("saodang_done.png"))),
            0);
  // The one coin held and the one from the ad make two, and the sweep takes both: 1 + 1 - 2 = 0.
  EXPECT_EQ(goods.ad_coin, 0);
  // Null if another screen is showing, hence the check before it is used.
  auto* scene = qobject_cast<SceneScreen*>(shell->host().presenter());
  ASSERT_NE(scene, nullptr);
  // A copy, so the later sweep does not change it. The amounts are compared with the plan and not
  // with fixed numbers, as they are drawn at random.
  const Saodang::Plan plan = scene->cover().reward_panel().plan();
  EXPECT_EQ(goods.gold_coin, gold + plan.final_gold);
  // The amount before the bonus with the final one in brackets: 40 and 50 would read "40(50)".
  EXPECT_EQ(text_of(QStringLiteral("saodang_amount_0")),
            QStringLiteral("%1(%2)").arg(plan.add_goid_icon).arg(plan.final_gold).toStdString());
  EXPECT_EQ(text_of(QStringLiteral("saodang_percentage")),
            QStringLiteral("%1%").arg(plan.percentage).toStdString());

  // A card from the furnace arrives as a plain notice.
  ASSERT_EQ(play(QStringLiteral("click reward_close\n"
                                "wait 0.2\n")),
            0);
  // The panel must be gone first, or the notice below could not be told from the old reward.
  EXPECT_FALSE(visible(QStringLiteral("reward_panel")));
  // Sent by hand in place of the furnace, which this test does not open.
  emit game->signal_bus().get_something_info(QStringLiteral("恭喜获得卡牌"),
                                             QStringLiteral("Gongji2Card"));
  ASSERT_EQ(
      play(QStringLiteral("wait 0.4\nshot %1\nclick reward_close\n").arg(shot("reward_card.png"))),
      0);

  // A full strip of won cards and two level-ups, at the end of the pay-out.
  RewardPanel& reward = scene->cover().reward_panel();
  // Built by hand in the form the panel takes, a name and a picture for each enemy.
  const QVariantList small = {QVariantMap{{"name", QStringLiteral("小工")},
                                          {"pic", QStringLiteral("art/pic/enemy/xiaogong.png")}}};
  // Called on the panel itself, so no price is asked. The fixed totals and the four cards make the
  // result the same each time, which the level text below relies on.
  reward.run_saodang(
      small, Saodang::plan_from_totals(
                 500, 25, 170, {"Gongji2Card", "Gedang2Card", "Gongji1Card", "BrokeMpCard"}));
  ASSERT_EQ(
      play(QStringLiteral("until reward_close wait 0.1\nshot %1\n").arg(shot("saodang_cards.png"))),
      0);
  EXPECT_EQ(text_of(QStringLiteral("saodang_level")), "LEVEL 2  ->  LEVEL 4");
}

// Finishes five events, of which the last, 志公商店, is a shop and no enemy; the sweep is expected to
// show the other four.
TEST_F(PastWindow, AFullStripOfEnemiesDragsSidewaysAndTheirSweepListsThemAll) {
  for (const char* name : {"小工", "陈肥己", "曾亦民", "疯婆婆", "志公商店"})
    finish(QString::fromUtf8(name));
  // One talisman pays for one sweep, so the count must be 0 afterwards.
  game->goods_info().saodangfu = 1;
  open_scene();
  ASSERT_EQ(play(QStringLiteral("click tab_过往\n"
                                "wait 0.3\n"
                                "shot %1\n"
                                "drag past_曾亦民 -300 0\n"
                                "wait 0.1\n"
                                "shot %2\n")
                     .arg(shot("past_full.png"), shot("past_full_dragged.png"))),
            0);
  // The drag began on a card, and that must not count as a tap on it.
  EXPECT_FALSE(visible(QStringLiteral("past_card_close")));
  const auto strips = item_probe::named(*window, QStringLiteral("past_strip_2"));
  ASSERT_FALSE(strips.empty());
  QQuickItem* strip = strips.front();
  // The strip hands out its scroll object as a property; the cast gives null if it holds no
  // object.
  auto* scroll = qvariant_cast<QObject*>(strip->property("scroll"));
  ASSERT_NE(scroll, nullptr);
  const double offset = scroll->property("offset").toDouble();
  EXPECT_GT(offset, 0) << "the strip moved with the drag";
  // A drag of 300 to the left moves the strip by at most 300, and by less when its end is reached
  // sooner.
  EXPECT_LE(offset, 300);

  // The short wait leaves the count-up on the screen, so that the enemies can be looked for while
  // they are shown.
  ASSERT_EQ(play(QStringLiteral("click saodang_button\n"
                                "click saodang_button\n"
                                "wait 0.5\n"
                                "shot %1\n")
                     .arg(shot("saodang_four.png"))),
            0);
  EXPECT_EQ(game->goods_info().saodangfu, 0);
  for (const char* name : {"saodang_小工", "saodang_陈肥己", "saodang_曾亦民", "saodang_疯婆婆"})
    EXPECT_TRUE(visible(QString::fromUtf8(name))) << name;
  ASSERT_EQ(play(QStringLiteral("until reward_close wait 0.1\nclick reward_close\n")), 0);
  // Closing the reward takes the swept enemies away with it.
  EXPECT_FALSE(visible(QStringLiteral("saodang_小工")));
}

}  // namespace
}  // namespace wuxin
