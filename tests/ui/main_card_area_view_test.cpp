#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/lockstep_animation_driver.h"
#include "unit/screens/main_card_fixture.h"

namespace wuxin {
namespace {

// The card area's view on the portrait canvas, where the game scene will hold it, over a
// real game moved by hand. WUXIN_SHOT_DIR, when set, receives a picture of each stage.
const char* const window_qml = R"(
import QtQuick
import QtQuick.Window
Window {
    required property QtObject area
    width: 540; height: 1170; visible: true; color: Theme.night
    Item {
        width: 1080; height: 2340; scale: 0.5; transformOrigin: Item.TopLeft
        Rectangle { anchors.fill: parent; color: Theme.ink }
        MainCardArea { y: 190; width: 1080; height: 1950; presenter: area }
    }
}
)";

QStringList qml_faults;

// Only what our own views say: the pictures have their own tests.
void keep_qml_faults(QtMsgType type, const QMessageLogContext&, const QString& text) {
  static const QStringList ours = {"MainCardArea.qml", "EventCard.qml", "FoundEventCard.qml",
                                   "InkBar.qml", "main_card_view_test.qml"};
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  for (const QString& file : ours)
    if (text.contains(file)) qml_faults << text;
}

class MainCardView : public ::testing::Test {
 protected:
  void SetUp() override {
    f.new_game_past_opening();
    previous_ = qInstallMessageHandler(keep_qml_faults);
    qml_faults.clear();
    engine.setInitialProperties({{"area", QVariant::fromValue<QObject*>(f.area.get())}});
    engine.loadData(window_qml, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/main_card_view_test.qml")));
    ASSERT_FALSE(engine.rootObjects().isEmpty()) << qml_faults.join("\n").toStdString();
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    animations.engage();
  }
  void TearDown() override {
    animations.disengage();
    qInstallMessageHandler(previous_);
    EXPECT_TRUE(qml_faults.isEmpty()) << qml_faults.join("\n").toStdString();
  }
  void advance(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      f.game->clock().advance(seconds(1.0 / 60));
      ms += 1000 / 60;
      animations.step_to(ms);
      QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->grabWindow();
  }
  QQuickItem* hittable(const QString& name) { return item_probe::first_hittable(*window, {name}); }
  void click(const QString& name) {
    QQuickItem* item = hittable(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    advance(0.05);
  }
  void shot(const char* file) {
    const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
    if (!dir.isEmpty()) window->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(file)));
  }

  testing::MainCardFixture f;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  LockstepAnimationDriver animations;
  qint64 ms = 0;

 private:
  QtMessageHandler previous_ = nullptr;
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
  EXPECT_EQ(f.dialogues.back(), "dialogue_res/daoju.dialogue find_daojufang");
  click("card_close");

  click("found_天道棋壹");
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
  f.area.reset();

  AppShell shell(*f.game, f.router);
  QQuickWindow* window = shell.load();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->grabWindow();
  QQuickItem* name = item_probe::first_hittable(*window, {QStringLiteral("battle_enemy")});
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->property("text").toString(), QStringLiteral("小工"));
  const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
  if (!dir.isEmpty()) window->grabWindow().save(QDir(dir).filePath(QStringLiteral("battle.png")));
}

}  // namespace
}  // namespace wuxin
