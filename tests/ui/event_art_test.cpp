#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>

namespace wuxin {
namespace {

// Qt's warnings while a picture loads and draws; a broken binding shows up here first.
QStringList* warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (warnings && type != QtDebugMsg && type != QtInfoMsg) warnings->append(text);
}

// Each drawing the game names, on its own in a window of the size asked for. Set
// WUXIN_ART_SHOTS to a folder to keep every picture drawn as a PNG, to look at.
class EventArt : public ::testing::Test {
 protected:
  void SetUp() override {
    warnings = &seen;
    previous = qInstallMessageHandler(collect);
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    warnings = nullptr;
  }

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
    item->setParentItem(window.contentItem());
    QImage image = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    const QString dir = qEnvironmentVariable("WUXIN_ART_SHOTS");
    if (!dir.isEmpty()) {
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
    QSet<QRgb> seen_colours;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        seen_colours.insert(image.pixel(x, y) & 0xf0f0f0f0);
    return static_cast<int>(seen_colours.size());
  }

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
      if (size == QSize(300, 390)) {
        EXPECT_NE(image, generic) << pic.toStdString();
        for (const QImage& other : drawn) EXPECT_NE(image, other) << pic.toStdString();
        drawn.push_back(image);
      }
    }
  }
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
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
  art->setProperty("pic", named_pictures.first());
  EXPECT_TRUE(art->property("known").toBool());
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EventArt, ChessCellRingsDrawOnNothingAndDifferByReward) {
  std::vector<QImage> rings;
  for (const char* n : {"base", "1", "2", "3", "4", "5"}) {
    const QImage ring = picture(QStringLiteral("art/pic/pro/%1.png").arg(QLatin1String(n)), 64, 64);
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
