/*
 * Checks that a script's drag is measured in canvas pixels and not in window pixels. A small QML
 * window draws its canvas at half size and records where the press and the release landed; a
 * one-line script is written to disk, loaded and run by ScriptPlayer, and the two recorded points
 * are compared.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include "app/script_player.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

// A canvas drawn at half size, as the game's window draws its 1080 x 2340 canvas into
// 540 x 1170, with a target that notes where a press went and where it was let go, in
// canvas pixels.
const char* const half_canvas_qml = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 540; height: 1170; visible: true
    property point pressed_at
    property point released_at
    Item {
        objectName: "canvas"
        width: 1080; height: 2340; scale: 0.5; transformOrigin: Item.TopLeft
        Rectangle {
            id: canvasRoot
            anchors.fill: parent
            color: "black"
            Rectangle {
                objectName: "target"
                x: 400; y: 1800; width: 200; height: 200
                color: "white"
                MouseArea {
                    anchors.fill: parent
                    onPressed: (m) => pressed_at = mapToItem(canvasRoot, m.x, m.y)
                    onReleased: (m) => released_at = mapToItem(canvasRoot, m.x, m.y)
                }
            }
        }
    }
}
)";

TEST(ScriptDrag, MovesByDesignCanvasPixelsWhateverTheWindowScale) {
  testing::TempDir dir;
  QQmlApplicationEngine engine;
  engine.loadData(half_canvas_qml);
  // loadData() leaves no root object when the QML does not compile, and first() below needs one.
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  const QString file = QString::fromStdString((dir.path() / "drag.script").string());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("drag target 30 -700\n");
  // Closing writes the buffered text out before the player reads the file by name.
  f.close();
  Clock clock;
  ScriptPlayer player(*window, clock, file);
  ASSERT_TRUE(player.load());
  ASSERT_EQ(player.run(), 0);

  const QPointF from = window->property("pressed_at").toPointF();
  const QPointF to = window->property("released_at").toPointF();
  // The target spans 400 to 600 and 1800 to 2000, so its centre is (500, 1900), or (250, 950) in
  // the window. The drag moves the window's pointer by (15, -350); taken as window pixels it would
  // come out as (60, -1400) here.
  EXPECT_EQ(from, QPointF(500, 1900)) << "pressed at the target's centre";
  EXPECT_NEAR(to.x() - from.x(), 30, 0.5);
  EXPECT_NEAR(to.y() - from.y(), -700, 0.5);
}

}  // namespace
}  // namespace wuxin
