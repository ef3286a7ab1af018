// What is tested: changes of screen when the window builds the next view ahead, as in play in
// real time. Actions: a player past the opening on the start screen; the scene is asked for,
// and in the second case the start screen again before the scene's view is whole.
// Expected: the last screen stays on show, out of reach of presses, and is the one the host
// calls shown, until the next view is whole; then the next takes over alone. A change during a
// build ends on the latest screen. Neither makes Qt warn.

#include "game_window.h"

namespace wuxin {
namespace {

class ScreenBuildAhead : public testing::GameWindow {
 protected:
  void open_building_ahead() {
    make_game();
    make_player_past_opening();
    shell = std::make_unique<AppShell>(*game, router);
    shell->host().set_build_ahead(true);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  bool hittable(const char* name) const {
    return item_probe::first_hittable(*window, {QString::fromLatin1(name)}) != nullptr;
  }
  int count(const char* name) const {
    return static_cast<int>(item_probe::named(*window, QString::fromLatin1(name)).size());
  }
};

TEST_F(ScreenBuildAhead, TheLastScreenStaysOnShowUntilTheNextIsWhole) {
  open_building_ahead();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hittable("start_screen"); }));

  router.show_scene();
  EXPECT_EQ(shell->host().current(), QStringLiteral("scene"));
  EXPECT_EQ(shell->host().shown(), QStringLiteral("start")) << "the scene is still being built";
  const auto start = item_probe::named(*window, QStringLiteral("start_screen"));
  ASSERT_EQ(start.size(), 1u);
  EXPECT_TRUE(start.front()->isVisible());
  EXPECT_FALSE(hittable("start_screen")) << "presses go nowhere while the scene is built";

  ASSERT_TRUE(QTest::qWaitFor([&] { return shell->host().shown() == QStringLiteral("scene"); }));
  EXPECT_TRUE(hittable("scene_screen"));
  EXPECT_TRUE(hittable("bottom_bar")) << "whole when it takes over";
  QTest::qWait(50);
  EXPECT_EQ(count("start_screen"), 0) << "the start screen's view is gone";
}

TEST_F(ScreenBuildAhead, AChangeDuringABuildEndsOnTheLatestScreen) {
  open_building_ahead();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hittable("start_screen"); }));

  router.show_scene();
  router.show_start();
  EXPECT_EQ(shell->host().shown(), QStringLiteral("start"));
  QTest::qWait(200);
  EXPECT_EQ(count("scene_screen"), 0);
  EXPECT_EQ(count("start_screen"), 1);
  EXPECT_TRUE(hittable("start_screen"));
}

}  // namespace
}  // namespace wuxin
