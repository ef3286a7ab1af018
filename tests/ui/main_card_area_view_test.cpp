/*
 * Clicks through the scene's card area and checks which items can be hit after each step: an
 * opened card covers the scene card until it is closed. The first test works on a window made from
 * the card area's own QML files and moves time on with advance. The second runs a fixture's game
 * until the router stands at the fight, then loads the whole shell on that same game and router.
 */
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "card_area_window.h"

namespace wuxin {
namespace {

// The card area's view: the scene card, found events, opened cards.
class MainCardView : public testing::CardAreaWindow {
 protected:
  MainCardView()
      : CardAreaWindow({"MainCardArea.qml", "EventCard.qml", "FoundEventCard.qml", "InkBar.qml"},
                       QStringLiteral("main_card_view_test.qml")) {}
};

TEST_F(MainCardView, TheScenesCardExploresAndItsFoundEventsOpenOverIt) {
  advance(0.1);
  shot("scene_card.png");
  EXPECT_NE(hittable("log_button"), nullptr);
  EXPECT_NE(hittable("scene_status"), nullptr);
  click("explore_button");
  advance(3.1);
  ASSERT_NE(hittable("found_刀锯坊"), nullptr);
  advance(30.0);
  // Added directly, so the enemy's card does not depend on what the exploring turns up.
  f.daojuyu().add_event_inscene("小工");
  advance(1.0);
  shot("exploring.png");

  click("found_小工");
  EXPECT_EQ(hittable("explore_button"), nullptr) << "the opened card lies over the scene card";
  EXPECT_EQ(hittable("found_小工"), nullptr);
  EXPECT_NE(hittable("card_close"), nullptr);
  EXPECT_NE(hittable("close_button"), nullptr);
  advance(1.0);
  shot("opened_enemy.png");
  click("close_button");

  click("found_刀锯坊");
  EXPECT_NE(hittable("card_view"), nullptr);
  shot("opened_article.png");
  click("view_button");
  // The view button asks for a dialogue, and the latest request recorded by the fixture must be
  // this one.
  EXPECT_EQ(f.dialogues.back(), "dialogue_res/daoju.dialogue find_daojufang");
  click("card_close");

  click("found_天道棋壹");
  // This test does not add 天道棋壹 itself, so the event must already lie in the scene by now.
  ASSERT_NE(hittable("enter_button"), nullptr);
  shot("opened_scene.png");
  click("card_enter");
  advance(0.5);
  EXPECT_NE(hittable("found_刀锯狱"), nullptr);
  shot("chess_scene.png");
}

// The fight, as the window shows it when the router moves to it.
TEST(BattleView, ShowsTheEnemyWhenTheRouterMovesToTheFight) {
  testing::MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  f.run(200);
  ASSERT_EQ(f.router.current(), SceneRouter::battle);
  // Dropped before the shell is built on the same game and router, so the two do not run side by
  // side.
  f.area.reset();

  AppShell shell(*f.game, f.router);
  QQuickWindow* window = shell.load();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Draws a frame before the items are probed; the picture itself is thrown away.
  window->grabWindow();
  QQuickItem* name = item_probe::first_hittable(*window, {QStringLiteral("battle_enemy")});
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->property("text").toString(), QStringLiteral("小工"));
  const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
  if (!dir.isEmpty()) window->grabWindow().save(QDir(dir).filePath(QStringLiteral("battle.png")));
}

}  // namespace
}  // namespace wuxin
