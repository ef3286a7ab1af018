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
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The game scene in the real window, driven by scripts. Shots go to WUXIN_SHOT_DIR when it is
// set, so they can be looked at; otherwise to the test's own directory.
class SceneWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    GameOptions options;
    options.data_dir = dir.path();
    options.dialogue_root = QStringLiteral(WUXIN_SOURCE_DIR "/tests/ui/data");
    game = std::make_unique<Game>(std::move(options));
    // A player past the opening, with the bar earned.
    Global& g = game->global();
    g.player_name = QStringLiteral("测试");
    g.force = QStringLiteral("散修");
    g.is_first_load_game = false;
    g.is_show_buttom_button = true;
    game->goods_info().change_gold_coin(QStringLiteral("add"), 120);
    g.change_main_event(QStringLiteral("刀锯狱"));  // writes the global save the scene loads
  }
  void TearDown() override {
    shell.reset();
    game.reset();
  }
  void open_scene() {
    shell = std::make_unique<AppShell>(*game, router);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    router.show_scene();
  }
  SceneScreen& scene() { return *qobject_cast<SceneScreen*>(shell->host().presenter()); }
  QString shot(const char* name) const {
    const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
    return (where.isEmpty() ? QString::fromStdString(dir.path().string()) : where) +
           QLatin1Char('/') + QLatin1String(name);
  }
  // Plays a script; before() runs once the player has taken over the animations.
  int play(const QString& text, const std::function<void()>& before = {}) {
    const QString file = QString::fromStdString((dir.path() / "play.script").string());
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    ScriptPlayer player(*window, game->clock(), file);
    if (!player.load()) return -1;
    if (before) before();
    return player.run();
  }

  // Presses on the item and moves the pointer up by this many canvas pixels, then lets go.
  void drag_up(const QString& name, double canvas_pixels) {
    QQuickItem* item = item_probe::first_hittable(*window, {name});
    ASSERT_NE(item, nullptr) << name.toStdString();
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF to =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2 - canvas_pixels));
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

  testing::TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  std::unique_ptr<AppShell> shell;
  QQuickWindow* window = nullptr;
};

TEST_F(SceneWindow, TheBarOpensPanelsAndTheDialogueVeilBlocksItUntilTheCoverComesDown) {
  open_scene();
  SignalBus& bus = game->signal_bus();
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
  EXPECT_EQ(scene().bottom_bar().last_pressed(), QStringLiteral("探索"));
  EXPECT_TRUE(QFile::exists(shot("scene_notice.png")));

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

  ASSERT_EQ(play(QStringLiteral("click tier_T1\n"
                                "click type_基本\n"
                                "wait 0.2\n"
                                "shot %1\n"
                                "click tier_T1\n"
                                "click log_close\n"
                                "until-not log_screen\n")
                     .arg(shot("log_filtered.png"))),
            0);
  EXPECT_EQ(screen.upt(), QString());
  EXPECT_EQ(screen.dnt(), QStringLiteral("基本"));

  ASSERT_EQ(play(QStringLiteral("until type_基本\n"
                                "click tab_背包\n"
                                "until-not log_screen\n"),
                 [&] { screen.show(); }),
            0)
      << "a press on the bar closes the log";
}

}  // namespace
}  // namespace wuxin
