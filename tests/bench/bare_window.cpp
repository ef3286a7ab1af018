// A window of the game's size with a line of text and nothing else, drawn by Qt Quick:
// what an idle window costs when nothing of the game runs. With --tick the text changes once
// a second, the least a countdown on screen can cost.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty(
      QStringLiteral("tick"), QGuiApplication::arguments().contains(QStringLiteral("--tick")));
  engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 540
    height: 1170
    visible: true
    color: "#1b1714"
    title: "bare"
    property int seconds: 0
    Text { anchors.centerIn: parent; text: "bare " + seconds; color: "#e8dcc4"; font.pixelSize: 48 }
    Timer { interval: 1000; repeat: true; running: tick; onTriggered: seconds++ }
}
)");
  if (engine.rootObjects().isEmpty()) return 1;
  return QGuiApplication::exec();
}
