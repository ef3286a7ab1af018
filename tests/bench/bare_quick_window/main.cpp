// A bare Qt Quick window, started the way the game starts its own:
//   bare_quick_window [--frame-stats FILE] [--tick] [-platform NAME]
#include <cstdio>
#include <cstring>
#include <optional>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/frame_stats.h"

int main(int argc, char** argv) {
  const char* stats_file = nullptr;
  bool tick = false;
  for (int i = 1; i < argc; ++i) {
    // A trailing --frame-stats with no file name after it is ignored, and no statistics are taken.
    if (i + 1 < argc && std::strcmp(argv[i], "--frame-stats") == 0) stats_file = argv[i + 1];
    if (std::strcmp(argv[i], "--tick") == 0) tick = true;
  }

  QGuiApplication app(argc, argv);
  // The platform name is known only once the application exists, and Qt Quick wants the graphics
  // API chosen before its first window is created.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQmlApplicationEngine engine;
  // Has to come before load(), which creates the root object with these values.
  engine.setInitialProperties({{QStringLiteral("tick"), tick}});
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/BareWindow/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) return 1;

  // Declared after the engine so that it is destroyed first, while the window it refers to still
  // exists.
  std::optional<wuxin::FrameStats> stats;
  if (stats_file) {
    stats.emplace(*window, QString::fromLocal8Bit(stats_file),
                  [] { return QStringLiteral("bare"); });
    if (!stats->ok()) {
      std::fprintf(stderr, "bare_quick_window: cannot write %s\n", stats_file);
      return 2;
    }
  }
  return app.exec();
}
