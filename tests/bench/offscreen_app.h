#pragma once

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace wuxin::bench {

// The one application of a benchmark program that shows windows: offscreen unless a platform
// is set, drawn in software as scripted play draws.
inline QGuiApplication& offscreen_application() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

}  // namespace wuxin::bench
