/*
 * Drives the start window of a real Game through AppShell and looks up its items by name. Time
 * moves only when advance is called: it steps the game clock and the view animations frame by
 * frame, so results depend on counted frames and not on the speed of the machine. The last test
 * gives this up and lets a FrameDriver follow real time, for which the lockstep animations must
 * first be released.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/frame_driver.h"
#include "app/item_probe.h"
#include "app/lockstep_animation_driver.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "platform/tap_link.h"
#include "platform/tap_plugin.h"
#include "support/fake_tap_plugin.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

// The real window and views on a fresh game, with time moved by hand.
class StartWindow : public ::testing::Test {
 protected:
  void SetUp() override { open({}, false); }
  // Drops the shell before the game it was built on, then builds both anew. SetUp opens the
  // desktop form; the Android test calls this a second time to replace it with one that has a
  // plugin.
  void open(std::unique_ptr<TapPlugin> plugin, bool android) {
    shell.reset();
    game.reset();
    GameOptions options;
    options.data_dir = dir.path();
    options.tap_plugin = std::move(plugin);
    options.is_android = android;
    game = std::make_unique<Game>(std::move(options));
    shell = std::make_unique<AppShell>(*game, router);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    animations.engage();
  }
  // The driver was built on the window and the clock, and the shell on the game, so each goes
  // before what it refers to.
  void TearDown() override {
    driver.reset();
    animations.disengage();
    shell.reset();
    game.reset();
  }
  // Game time and view animations move together; a grab lays out and draws the frame.
  void advance(double s) {
    // Whole frames only: advance(0.5) runs 30 of them.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      game->clock().advance(seconds(1.0 / 60));
      // Integer division makes this 16 ms a frame, so after 60 frames the animations have moved
      // 960 ms and the game clock one second.
      ms += 1000 / 60;
      animations.step_to(ms);
      QCoreApplication::processEvents();  // Qt starts new animations from the event loop
    }
    // processEvents leaves objects waiting in deleteLater alone, so without this line a screen
    // that was replaced could still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->grabWindow();
  }
  bool hittable(const char* name) {
    return item_probe::first_hittable(*window, {QString::fromLatin1(name)}) != nullptr;
  }

  testing::TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  std::unique_ptr<AppShell> shell;
  // Set anew by each open, so a copy kept from before a second open belongs to the former shell.
  QQuickWindow* window = nullptr;
  std::unique_ptr<FrameDriver> driver;
  LockstepAnimationDriver animations;
  qint64 ms = 0;
};

TEST_F(StartWindow, TheStartButtonAppearsAfterTheTitleAndOpensTheScene) {
  EXPECT_FALSE(item_probe::named(*window, QStringLiteral("start_screen")).empty());
  // Nothing can be pressed at 1.9 s and the start button can at 2.5 s, so it has to turn up
  // between these two moments.
  advance(1.9);
  EXPECT_FALSE(hittable("start_game"));
  EXPECT_FALSE(hittable("login_button"));
  advance(0.6);
  QQuickItem* start = item_probe::first_hittable(*window, {QStringLiteral("start_game")});
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(hittable("login_button")) << "the desktop asks for no login";

  const QPointF centre = start->mapToScene(QPointF(start->width() / 2, start->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  advance(0.5);
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_TRUE(item_probe::named(*window, QStringLiteral("start_screen")).empty());
  // A fresh data directory: the scene opens on the opening dialogue.
  EXPECT_TRUE(hittable("dialogue_box"));
  EXPECT_FALSE(item_probe::named(*window, QStringLiteral("scene_screen")).empty());
}

TEST_F(StartWindow, BackAndEscapeAreTakenAndNeverCloseTheWindow) {
  advance(2.5);
  // Qt on Android leaves the application when Back is not accepted, so acceptance is checked as
  // well as the window staying visible.
  for (const int key : {static_cast<int>(Qt::Key_Back), static_cast<int>(Qt::Key_Escape)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    EXPECT_TRUE(press.isAccepted()) << key;
  }
  advance(0.1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(hittable("start_game"));
}

TEST_F(StartWindow, AStatusTextShowsOnTheNoticeLineAndFadesAway) {
  advance(2.5);
  QQuickItem* notice = item_probe::named(*window, QStringLiteral("info_label")).at(0);
  EXPECT_DOUBLE_EQ(notice->opacity(), 0.0);
  game->tap_link().login();  // no store plugin here: every login fails
  // Six frames in, the notice must be partly faded in; a jump straight to full opacity would fail
  // the upper limit.
  advance(0.1);
  EXPECT_GT(notice->opacity(), 0.2);
  EXPECT_LT(notice->opacity(), 0.6) << "the fade runs on game frames";
  advance(1.0);
  EXPECT_EQ(notice->property("text").toString(), QStringLiteral("登录失败"));
  EXPECT_GT(notice->opacity(), 0.9);
  advance(5.0);
  EXPECT_DOUBLE_EQ(notice->opacity(), 0.0);
}

TEST_F(StartWindow, OnAndroidTheLoginButtonAsksThePluginAndTheLoginOpensTheWay) {
  auto plugin = std::make_unique<testing::FakeTapPlugin>();
  // The plugin moves into the game, so this plain pointer is kept to emit its signals and count
  // its calls.
  testing::FakeTapPlugin* tap = plugin.get();
  open(std::move(plugin), true);
  advance(2.5);
  EXPECT_FALSE(hittable("start_game"));
  QQuickItem* login = item_probe::first_hittable(*window, {QStringLiteral("login_button")});
  ASSERT_NE(login, nullptr);
  const QPointF centre = login->mapToScene(QPointF(login->width() / 2, login->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  EXPECT_EQ(tap->login_calls, 1);

  // Both answers are sent before the screen is looked at, so the test does not tell which of them
  // swaps the buttons.
  emit tap->loginSuccess(QVariant());
  emit tap->checkSuccess();
  advance(0.1);
  EXPECT_FALSE(hittable("login_button"));
  EXPECT_TRUE(hittable("start_game"));
}

TEST_F(StartWindow, TheFrameDriverFollowsRealTimeButCapsAStalledFrame) {
  std::vector<Micros> steps;
  Micros last = game->clock().now();
  // The callback refers to steps and last, so the subscription is declared after them and is
  // destroyed before them.
  FrameSubscription sub = game->clock().on_frame([&] {
    steps.push_back(game->clock().now() - last);
    last = game->clock().now();
  });
  // Nothing calls advance in this test, so the animations must leave lockstep before the driver
  // takes over.
  animations.disengage();
  driver = std::make_unique<FrameDriver>(*window, game->clock());
  QTest::qWait(200);
  ASSERT_GT(steps.size(), 2u) << "the window keeps asking for frames";
  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a stalled frame
  QTest::qWait(100);
  // The 400 ms sleep must show up as one step of exactly 100 ms, and no other step may be longer.
  EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), millis(100))
      << "the stall counts 100 ms";
  // The capped frame gives only 100 ms, so passing 150 ms needs the ordinary frames to have
  // counted too.
  EXPECT_GT(game->clock().now(), millis(150));
}

}  // namespace
}  // namespace wuxin
