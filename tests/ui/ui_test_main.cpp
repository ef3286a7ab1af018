#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

// The views need a GUI application; offscreen and in software, as scripted play draws.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("wuxin"));
  QGuiApplication::setApplicationName(QStringLiteral("wuxin-test"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
