#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/item_probe.h"
#include "app/lockstep_animation_driver.h"
#include "battle/fight_info.h"
#include "goods/goods_info.h"
#include "unit/screens/main_card_fixture.h"

namespace wuxin {
namespace {

// An opened enemy card in the card area's view, on the portrait canvas, clicked as a player
// would. WUXIN_SHOT_DIR, when set, receives a picture of each stage.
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

void keep_qml_faults(QtMsgType type, const QMessageLogContext&, const QString& text) {
  static const QStringList ours = {"EventCard.qml", "EnemyCardMode.qml", "CheckPanel.qml",
                                   "enemy_card_view_test.qml"};
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  for (const QString& file : ours)
    if (text.contains(file)) qml_faults << text;
}

class EnemyCardView : public ::testing::Test {
 protected:
  void SetUp() override {
    f.new_game_past_opening();
    previous_ = qInstallMessageHandler(keep_qml_faults);
    qml_faults.clear();
    engine.setInitialProperties({{"area", QVariant::fromValue<QObject*>(f.area.get())}});
    engine.loadData(window_qml, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/enemy_card_view_test.qml")));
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
  // The text of the first visible item of that name; covered or not.
  std::string text_of(const QString& name) {
    for (QQuickItem* item : item_probe::named(*window, name))
      if (item->isVisible()) return item->property("text").toString().toStdString();
    return "<not visible>";
  }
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

TEST_F(EnemyCardView, TanchaEarnsACoinBuysAndSpendsTheTalismanThenTheFiguresShow) {
  f.daojuyu().add_event_inscene("小工");
  f.global().get_event_by_name("小工")->event_pro = 65;
  advance(0.1);
  click("found_小工");
  for (const char* name :
       {"fight_button", "tancha_button", "qusan_button", "zhenhun_button", "enemy_countdown"})
    EXPECT_NE(hittable(name), nullptr) << name;
  EXPECT_EQ(hittable("enemy_figures"), nullptr);
  EXPECT_EQ(text_of("card_countdown"), "1\"5'后进入战斗");
  shot("enemy_card.png");

  click("tancha_button");
  EXPECT_EQ(text_of("check_info"), "当前拥有探查符：0");
  EXPECT_EQ(text_of("check_question"), "探查符不足，是否使用1枚广告币购买？");
  EXPECT_EQ(hittable("tancha_button"), nullptr) << "the panel covers the card";
  EXPECT_EQ(hittable("check_ad_confirm"), nullptr);
  shot("check_fu.png");
  click("check_confirm");
  EXPECT_EQ(text_of("check_question"), "购买一张探查符,需消耗1枚广告币，当前广告币不足，是否获取?");
  EXPECT_EQ(hittable("check_confirm"), nullptr);
  click("check_ad_confirm");  // on desktop the ad pays at once
  EXPECT_EQ(text_of("check_info"), "当前拥有广告币：1");
  EXPECT_EQ(text_of("check_question"), "消耗1枚广告币，购买一张探查符?");
  shot("check_ad.png");
  click("check_ad_confirm");
  EXPECT_EQ(text_of("check_question"), "消耗1张探查符探查敌人信息?");
  click("check_confirm");
  EXPECT_EQ(hittable("check_panel"), nullptr);
  EXPECT_NE(hittable("enemy_figures"), nullptr);
  EXPECT_EQ(hittable("tancha_button"), nullptr);
  shot("enemy_revealed.png");

  click("zhenhun_button");
  click("check_box_fuzhuan");
  EXPECT_FALSE(f.global().check_fuzhuan);
  click("check_box_ad");
  EXPECT_FALSE(f.global().check_ad);
  shot("check_boxes.png");
  click("check_close");
  f.game->goods_info().zhenhunfu = 1;
  click("zhenhun_button");
  advance(1.0);
  EXPECT_EQ(text_of("card_countdown"), "当前敌人行动已被冻结");
  EXPECT_EQ(hittable("qusan_button"), nullptr);
  EXPECT_NE(hittable("fight_button"), nullptr);
  shot("enemy_frozen.png");
  click("close_button");
  EXPECT_EQ(text_of("found_countdown"), "冻结");
  click("found_小工");
  click("fight_button");
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
  EXPECT_EQ(f.game->fight_info().start_by, "player");
}

}  // namespace
}  // namespace wuxin
