// A window of the game's size with a line of text and nothing else, drawn by Qt Quick:
// what an idle window costs when nothing of the game runs.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 540
    height: 1170
    visible: true
    color: "#1b1714"
    title: "bare"
    Text { anchors.centerIn: parent; text: "bare"; color: "#e8dcc4"; font.pixelSize: 48 }
}
)");
  if (engine.rootObjects().isEmpty()) return 1;
  return QGuiApplication::exec();
}
