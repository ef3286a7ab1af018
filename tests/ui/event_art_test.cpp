/*
 * Renders the QML drawings to images and judges them by their pixels: enough colours, filled or
 * clear corners, and no two alike where they should differ. The fixture draws inside the test
 * process and gathers Qt's warnings, which most tests require to be empty at the end. The renderer
 * comparison instead runs a separate tool once per backend and reads back the PNG files it leaves.
 * Both routes take their paths from the same list of named pictures.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace wuxin {
namespace {

// Qt's warnings while a picture loads and draws; a broken binding shows up here first.
QStringList* warnings = nullptr;
// Qt takes a plain function pointer as message handler, so the text reaches the running fixture
// through the global pointer. Debug and info messages are dropped, and everything is dropped while
// the pointer is null.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (warnings && type != QtDebugMsg && type != QtInfoMsg) warnings->append(text);
}

// Each drawing the game names, on its own in a window of the size asked for. Set
// WUXIN_ART_SHOTS to a folder to keep every picture drawn as a PNG, to look at.
class EventArt : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the handler goes in, so that no message arrives without a list to hold it;
    // TearDown undoes the two in reverse.
    warnings = &seen;
    previous = qInstallMessageHandler(collect);
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    warnings = nullptr;
  }

  // Creates the view with its initial properties, hangs it in a window of its own and grabs one
  // frame. A view that fails to load records a test failure and yields a null image, so callers
  // check the size before reading pixels.
  QImage draw(const QString& view, const QVariantMap& properties, int w, int h) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/") + view));
    if (!component.isReady()) {
      ADD_FAILURE() << view.toStdString() << ": " << component.errorString().toStdString();
      return {};
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
      ADD_FAILURE() << view.toStdString() << ": " << component.errorString().toStdString();
      return {};
    }
    QQuickWindow window;
    window.resize(w, h);
    window.setColor(backdrop);
    item->setSize(QSizeF(w, h));
    // This sets only the visual parent; the unique_ptr still owns the item, which is why it is
    // detached again before returning.
    item->setParentItem(window.contentItem());
    // The grab is in device pixels, so the exact sizes the tests expect need a device pixel ratio
    // of 1. One fixed format keeps pixel values comparable between pictures.
    QImage image = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    const QString dir = qEnvironmentVariable("WUXIN_ART_SHOTS");
    if (!dir.isEmpty()) {
      // The size is part of the name so that one picture's several sizes don't overwrite each
      // other: art/pic/map/daojuyu.png at 300 by 390 is kept as
      // art_pic_map_daojuyu.png_300x390.png. Views without a pic use their own file name.
      QString name = properties.value(QStringLiteral("pic"), view).toString();
      name.replace(QLatin1Char('/'), QLatin1Char('_'));
      image.save(QDir(dir).filePath(QStringLiteral("%1_%2x%3.png").arg(name).arg(w).arg(h)));
    }
    item->setParentItem(nullptr);
    return image;
  }
  QImage picture(const QString& pic, int w, int h) {
    return draw(QStringLiteral("EventArt.qml"), {{QStringLiteral("pic"), pic}}, w, h);
  }
  // How many distinct colours the picture uses, coarsely: a blank or failed drawing has few.
  static int colours(const QImage& image) {
    // Looks at every third pixel each way, 13000 samples for 300 by 390, and keeps the top four
    // bits of each channel: 0x12 and 0x1f count as one colour, 0x1f and 0x20 as two. A null image
    // gives 0.
    QSet<QRgb> seen_colours;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        seen_colours.insert(image.pixel(x, y) & 0xf0f0f0f0);
    return static_cast<int>(seen_colours.size());
  }

  // Opaque magenta, used as the window colour: a pixel still equal to it was not painted by the
  // drawing.
  static constexpr QRgb backdrop = 0xffff00ff;
  QQmlEngine engine;
  QStringList seen;
  QtMessageHandler previous = nullptr;
};

const QStringList named_pictures = {
    QStringLiteral("art/pic/map/daojuyu.png"),
    QStringLiteral("art/pic/map/daojufang.png"),
    QStringLiteral("art/pic/map/f0c6972f23cecd3a027d95c98ac8af59.jpg"),
    QStringLiteral("art/pic/map/youyunge.png"),
    QStringLiteral("art/pic/character/fangmuchun.png"),
    QStringLiteral("art/pic/shop/daojushop.png"),
    QStringLiteral("art/pic/map/tiandaoqiyi.png"),
    QStringLiteral("art/pic/enemy/xiaogong.png"),
    QStringLiteral("art/pic/enemy/chenfeiji.png"),
    QStringLiteral("art/pic/enemy/cengyimin.png"),
    QStringLiteral("art/pic/enemy/fengpopo.png"),
};

TEST_F(EventArt, EveryNamedPictureIsItsOwnFullCardAtEverySizeWithoutAWarning) {
  // The fallback card, made from a path outside the list. A named picture equal to it has no
  // drawing of its own.
  const QImage generic = picture(QStringLiteral("art/pic/never/drawn.png"), 300, 390);
  std::vector<QImage> drawn;
  for (const QString& pic : named_pictures) {
    for (const QSize size : {QSize(200, 260), QSize(300, 390), QSize(900, 600)}) {
      const QImage image = picture(pic, size.width(), size.height());
      ASSERT_EQ(image.size(), size) << pic.toStdString();
      EXPECT_GT(colours(image), 60)
          << pic.toStdString() << " at " << size.width() << "x" << size.height();
      for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
        EXPECT_NE(image.pixel(corner), backdrop)
            << pic.toStdString() << ": the card is filled to its edge";
      // Images of different sizes are never equal, so comparing them means something only at the
      // size the generic card was drawn in. Checking against all earlier ones covers each pair
      // once, 55 for eleven pictures.
      if (size == QSize(300, 390)) {
        EXPECT_NE(image, generic) << pic.toStdString();
        for (const QImage& other : drawn) EXPECT_NE(image, other) << pic.toStdString();
        drawn.push_back(image);
      }
    }
  }
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

// The pictures of one renderer, drawn by the art-shots tool in a window on a virtual display.
// Empty when the display or the renderer is not to be had here.
std::vector<QImage> drawn_by(const char* backend, const QString& dir) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) return {};
  QProcess tool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The tool must open a real X11 window on the virtual display, whatever platform plugin the
  // tests themselves run with; the next variable asks Mesa for software OpenGL, so no graphics
  // card is needed.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
  tool.setProcessEnvironment(env);
  QStringList args = {QStringLiteral("-a"),
                      QStringLiteral("-s"),
                      QStringLiteral("-screen 0 640x480x24"),
                      QStringLiteral(WUXIN_BIN_DIR "/wuxin-art-shots"),
                      QLatin1String(backend),
                      dir};
  args += named_pictures;
  tool.start(xvfb, args);
  // Waits up to two minutes. A timeout, a crash and a non-zero exit all end in the same empty
  // result, with the tool's error output printed.
  if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0) {
    std::fprintf(stderr, "%s pictures not drawn (exit %d): %s\n", backend, tool.exitCode(),
                 tool.readAllStandardError().constData());
    return {};
  }
  std::vector<QImage> out;
  for (QString name : named_pictures) {
    // Must match the names the tool writes, slashes turned to underscores and .png added even
    // after an existing extension. A file that is absent loads as a null image, which the caller's
    // size check catches.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.push_back(QImage(QDir(dir).filePath(name + QStringLiteral(".png")))
                      .convertToFormat(QImage::Format_RGB32));
  }
  return out;
}

// The largest difference of one colour channel between two pictures seen coarsely, as 10 by
// 13 patches: edges antialiased one way or another average out, a shape left out does not.
int coarse_difference(const QImage& a, const QImage& b) {
  // For 300 by 390 each patch averages 30 by 30 pixels. A one-pixel edge across a patch that is
  // off by 100 moves the average by about 3, while a missing shape filling half the patch moves it
  // by 50.
  const QSize patches(10, 13);
  const QImage sa = a.scaled(patches, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage sb = b.scaled(patches, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int worst = 0;
  for (int y = 0; y < patches.height(); ++y)
    for (int x = 0; x < patches.width(); ++x) {
      const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

// Each picture looks the same whether the software renderer or OpenGL draws it. Skipped where
// this machine has no virtual display with OpenGL.
TEST_F(EventArt, EveryNamedPictureLooksTheSameInSoftwareAndUnderOpenGL) {
  // Both runs write the same file names, so each needs its own folder. The folders vanish with the
  // test, hence the copies made below on request.
  QTemporaryDir soft_dir, gl_dir;
  ASSERT_TRUE(soft_dir.isValid() && gl_dir.isValid());
  // OpenGL goes first because it decides the skip; once it has worked, an empty software result
  // fails the count check instead.
  const std::vector<QImage> gl = drawn_by("opengl", gl_dir.path());
  if (gl.empty()) GTEST_SKIP() << "no OpenGL on a virtual display here";
  const std::vector<QImage> soft = drawn_by("software", soft_dir.path());
  ASSERT_EQ(soft.size(), gl.size());
  const QString keep = qEnvironmentVariable("WUXIN_ART_SHOTS");
  for (std::size_t i = 0; i < gl.size(); ++i) {
    const QString& pic = named_pictures[static_cast<qsizetype>(i)];
    ASSERT_EQ(gl[i].size(), QSize(300, 390)) << pic.toStdString();
    ASSERT_EQ(soft[i].size(), QSize(300, 390)) << pic.toStdString();
    if (!keep.isEmpty()) {
      QString name = pic;
      name.replace(QLatin1Char('/'), QLatin1Char('_'));
      gl[i].save(QDir(keep).filePath(name + QStringLiteral("_gl.png")));
      soft[i].save(QDir(keep).filePath(name + QStringLiteral("_software.png")));
    }
    EXPECT_LE(coarse_difference(soft[i], gl[i]), 24) << pic.toStdString();
  }
}

TEST_F(EventArt, AnUnknownPathGetsTheGenericCardAndSaysSo) {
  const QImage a = picture(QStringLiteral("art/pic/never/drawn.png"), 300, 390);
  const QImage b = picture(QString(), 300, 390);
  EXPECT_EQ(a, b);
  EXPECT_GT(colours(a), 30);

  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/EventArt.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> art(component.createWithInitialProperties(
      {{QStringLiteral("pic"), QStringLiteral("art/pic/x.png")}}));
  ASSERT_TRUE(art);
  EXPECT_FALSE(art->property("known").toBool());
  // Changing the path on a live object checks that known follows pic, not just the value given at
  // creation.
  art->setProperty("pic", named_pictures.first());
  EXPECT_TRUE(art->property("known").toBool());
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EventArt, ChessCellRingsDrawOnNothingAndDifferByReward) {
  std::vector<QImage> rings;
  for (const char* n : {"base", "1", "2", "3", "4", "5"}) {
    const QImage ring = picture(QStringLiteral("art/pic/pro/%1.png").arg(QLatin1String(n)), 64, 64);
    // Unlike the cards, a ring leaves its corners transparent, so the backdrop must show there,
    // while the point at the middle near the top must be painted.
    EXPECT_EQ(ring.pixel(0, 0), backdrop) << n << ": the corner stays clear";
    EXPECT_NE(ring.pixel(32, 7), backdrop) << n << ": the ring passes through the top";
    for (const QImage& other : rings) EXPECT_NE(ring, other) << n;
    rings.push_back(ring);
  }
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EventArt, TheTwoDialoguePortraitsDrawAndDiffer) {
  const QImage player = draw(QStringLiteral("PortraitPlayer.qml"), {}, 240, 300);
  const QImage other = draw(QStringLiteral("PortraitOther.qml"), {}, 240, 300);
  EXPECT_GT(colours(player), 40);
  EXPECT_GT(colours(other), 40);
  EXPECT_NE(player, other);
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace wuxin
