#include <cstdio>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/qt_messages.h"

// The views need a GUI application; offscreen and in software, as scripted play draws. A
// warning of Qt or QML (a binding loop, a missing image, a bad property) fails the run.
int main(int argc, char** argv) {
  wuxin::qt_messages::install();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("wuxin"));
  QGuiApplication::setApplicationName(QStringLiteral("wuxin-test"));
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (wuxin::qt_messages::warnings() > 0) {
    std::fprintf(stderr, "Qt warned %d times; the last: %s\n", wuxin::qt_messages::warnings(),
                 qPrintable(wuxin::qt_messages::last_warning()));
    return 1;
  }
  return failed;
}
