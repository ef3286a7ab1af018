// Draws event pictures in a shown window with the renderer asked for and saves each as a PNG,
// so the UI tests can hold what one renderer draws against another.
//
//   wuxin-art-shots software|opengl OUT_DIR PIC...
//
// Exit status 3: the renderer asked for is not what drew (no OpenGL on this display).

#include <cstdio>
#include <memory>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: wuxin-art-shots software|opengl OUT_DIR PIC...\n", stderr);
    return 2;
  }
  const bool gl = QByteArray(argv[1]) == "opengl";
  QQuickWindow::setGraphicsApi(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
  QGuiApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[2]));
  QQmlEngine engine;
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/EventArt.qml")));
  if (!component.isReady()) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const QString pic = QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("pic"), pic}}));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) return 1;
    QQuickWindow window;
    window.setColor(Qt::magenta);
    window.resize(300, 390);
    item->setSize(QSizeF(300, 390));
    item->setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const QImage image = window.grabWindow();
    const auto api = window.rendererInterface()->graphicsApi();
    if (gl != (api == QSGRendererInterface::OpenGL)) return 3;
    QString name = pic;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (image.isNull() || !image.save(out.filePath(name + QStringLiteral(".png")))) return 1;
    item->setParentItem(nullptr);
  }
  return 0;
}
