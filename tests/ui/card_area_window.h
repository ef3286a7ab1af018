/*
 * Fixture that shows the card area's QML over a live game and lets a test drive it frame by frame.
 * SetUp starts the game, loads the inline window and takes over animation time. The test then
 * clicks and advances, which moves the game clock and the view's animations together. Warnings
 * that name a watched view gather in a static list, which TearDown checks.
 */
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/item_probe.h"
#include "app/lockstep_animation_driver.h"
#include "unit/screens/main_card_fixture.h"

namespace wuxin::testing {

// The card area's view on the portrait canvas, where the game scene holds it, over a real game
// moved by hand and clicked as a player would. WUXIN_SHOT_DIR, when set, receives pictures.
// Warnings from the views a test names fail the test; the pictures have their own tests.
class CardAreaWindow : public ::testing::Test {
 protected:
  CardAreaWindow(QStringList watched_views, QString window_name)
      : window_name_(std::move(window_name)) {
    // Static, because a message handler is a plain function that cannot reach the fixture;
    // assigning drops what an earlier test watched.
    watched() = std::move(watched_views);
    watched() << window_name_;
  }

  void SetUp() override {
    f.new_game_past_opening();
    faults().clear();
    previous_ = qInstallMessageHandler(keep_faults);
    engine.setInitialProperties({{"area", QVariant::fromValue<QObject*>(f.area.get())}});
    // The URL places the inline text beside the real views, so Theme and MainCardArea resolve
    // without an import, and its warnings carry window_name_.
    engine.loadData(window_qml, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/") + window_name_));
    ASSERT_FALSE(engine.rootObjects().isEmpty()) << faults().join("\n").toStdString();
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    animations.engage();
  }
  void TearDown() override {
    animations.disengage();
    qInstallMessageHandler(previous_);
    EXPECT_TRUE(faults().isEmpty()) << faults().join("\n").toStdString();
  }

  void advance(double s) {
    // Rounds to the nearest frame: 0.05 s gives 3 frames of 1/60 s.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      f.game->clock().advance(seconds(1.0 / 60));
      ms += 1000 / 60;
      animations.step_to(ms);
      QCoreApplication::processEvents();
    }
    // With no event loop running, processEvents leaves deferred deletions waiting, so they are
    // sent by hand.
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
    // The assertion leaves only click; the calling test runs on.
    ASSERT_NE(item, nullptr) << name.toStdString();
    // Mapping includes the canvas scale of 0.5: canvas point (400, 600) is clicked at (200, 300).
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    advance(0.05);
  }
  void shot(const char* file) {
    const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
    if (!dir.isEmpty()) window->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(file)));
  }

  // Declared before the engine, so destroyed after it: the views go before the area they show.
  MainCardFixture f;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  LockstepAnimationDriver animations;
  qint64 ms = 0;

 private:
  static constexpr const char* window_qml = R"(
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
  static QStringList& watched() {
    static QStringList files;
    return files;
  }
  static QStringList& faults() {
    static QStringList list;
    return list;
  }
  static void keep_faults(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    // Warnings that name no watched file are dropped, not passed on.
    for (const QString& file : watched())
      if (text.contains(file)) faults() << text;
  }

  QString window_name_;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace wuxin::testing
