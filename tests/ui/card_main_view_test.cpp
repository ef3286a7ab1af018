/*
 * Draws card faces without a game and checks that their text fits and keeps its order from top to
 * bottom. Each face is created from CardMain.qml around its own presenter, scaled and set to the
 * right of the one before. One grab of the window then renders them all, after which the test
 * measures the named text items inside each face. Qt's warnings are collected from SetUp on and
 * must be none by the end of the test.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "battle/card_manager.h"
#include "foundation/clock.h"
#include "screens/battle/card_main.h"

namespace wuxin {
namespace {

// Qt's warnings while the faces draw; a broken binding shows up here first.
QStringList* warnings = nullptr;
// The handler gets no user data, so it finds the running test's list through the file-level
// pointer; while that is null, messages are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (warnings && type != QtDebugMsg && type != QtInfoMsg) warnings->append(text);
}

// Card faces on their own in a window, side by side at the sizes the game draws them. Set
// WUXIN_SHOT_DIR to a folder to keep the picture.
class CardFace : public ::testing::Test {
 protected:
  void SetUp() override {
    warnings = &seen;
    previous = qInstallMessageHandler(collect);
    window.resize(1200, 420);
    window.setColor(Qt::black);
  }
  void TearDown() override {
    // The faces leave the window and are deleted here, while the window and the engine that made
    // them still exist.
    for (auto& item : items) item->setParentItem(nullptr);
    items.clear();
    qInstallMessageHandler(previous);
    warnings = nullptr;
  }
  QQuickItem* face(CardMain& presenter, double scale) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/CardMain.qml")));
    if (!component.isReady()) {
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue<QObject*>(&presenter)}}));
    // The object stays owned by the unique_ptr until the cast succeeds, so one that is no item is
    // deleted on return; a real item passes to items below.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) return nullptr;
    object.release();
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(scale);
    item->setPosition({next_x, 20});
    // Scaling leaves width() unchanged, so the drawn width is worked out here: a face 200 wide at
    // 0.65 would move next_x from 20 to 166.
    next_x += item->width() * scale + 16;
    item->setParentItem(window.contentItem());
    items.emplace_back(item);
    return item;
  }
  void shot(const char* file) {
    // The grab happens even when no folder is set, because it is what draws the window, which is
    // never shown, and brings out warnings from drawing.
    const QImage image = window.grabWindow();
    const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(QString::fromLatin1(file)));
  }

  Clock clock;
  QQmlEngine engine;
  QQuickWindow window;
  std::vector<std::unique_ptr<QQuickItem>> items;
  double next_x = 20;
  QStringList seen;
  QtMessageHandler previous = nullptr;
};

// The face's parts in the card's own coordinates.
QRectF rect_in(const QQuickItem& card, const QQuickItem& part) {
  // Mapping into the card cancels the face's scale, so the same comparisons hold at 1.0 and at
  // 0.65.
  return part.mapRectToItem(&card, QRectF(0, 0, part.width(), part.height()));
}

TEST_F(CardFace, TheTitleLineNamesTheCardOverItsDescriptionAtEverySizeAndLength) {
  struct Row {
    const char* id;
    const char* name;  // empty: the catalogue's
    double scale;      // 0.65: a card that makes room for the selected one
  };
  const Row rows[] = {
      {"Gongji1Card", "", 1.0},
      {"Zhuanzhufangyu", "", 0.65},
      {"BrokeMpCard", "", 0.65},
      {"FenliyijiCard", "八个字长的卡牌名字", 1.0},
      {"Gedang2Card", "八个字长的卡牌名字", 0.65},
  };
  std::vector<std::unique_ptr<CardMain>> presenters;
  for (const Row& r : rows) {
    CardPtr card = CardManager::getCard(QString::fromLatin1(r.id), nullptr);
    ASSERT_NE(card, nullptr);
    // The name is replaced before the presenter receives the card, so the face is created with the
    // long name already in place.
    if (*r.name) card->name_of_card = QString::fromUtf8(r.name);
    // Faces hold a plain pointer to their presenter; the unique_ptr keeps its address fixed while
    // the vector grows.
    presenters.push_back(std::make_unique<CardMain>(clock));
    presenters.back()->set_card_res(card);
    ASSERT_NE(face(*presenters.back(), r.scale), nullptr);
  }
  shot("card_faces.png");

  // rows, presenters and items share an index, since the loop above stops the test at the first
  // face that cannot be made.
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(rows[i].id);
    const QQuickItem& card = *items[i];
    const CardMain& presenter = *presenters[i];
    auto* title = card.findChild<QQuickItem*>(QStringLiteral("card_title"));
    auto* description = card.findChild<QQuickItem*>(QStringLiteral("card_description"));
    auto* name = card.findChild<QQuickItem*>(QStringLiteral("card_name"));
    ASSERT_NE(title, nullptr) << "the face has a title line";
    ASSERT_NE(description, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->property("text").toString(), presenter.card_res()->name_of_card);
    const QRectF t = rect_in(card, *title), d = rect_in(card, *description);
    EXPECT_TRUE(QRectF(0, 0, card.width(), card.height()).contains(t));
    EXPECT_LE(t.bottom(), d.top()) << "over the description";
    EXPECT_GE(t.top(), rect_in(card, *name).bottom()) << "under the name in the picture's place";
    // Text can be cut short with an ellipsis or spill past its item; truncated catches the first
    // and contentWidth the second.
    for (const QQuickItem* text : {name, title, description}) {
      EXPECT_FALSE(text->property("truncated").toBool()) << text->objectName().toStdString();
      EXPECT_LE(text->property("contentWidth").toDouble(), text->width())
          << text->objectName().toStdString();
    }
    EXPECT_EQ(description->property("text").toString(), presenter.description().trimmed());
    // One unit of slack for the height of the laid-out text.
    EXPECT_LE(description->property("contentHeight").toDouble(), description->height() + 1);
    // A face without flag buttons, or with them hidden, has nothing to keep clear of and skips
    // this check.
    if (auto* flags = card.findChild<QQuickItem*>(QStringLiteral("card_flags"));
        flags && flags->isVisible()) {
      EXPECT_LE(d.bottom(), rect_in(card, *flags).top()) << "clear of the flag buttons";
    }
  }
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace wuxin
