// The game scene in the real window, played by scripts against the shipped dialogues: the
// workshop's ending, the rows of found events, the opened shop and the kind seals.
// WUXIN_SHOT_DIR, when set, keeps the pictures; otherwise they go to the test's directory.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/script_player.h"
#include "foundation/record_store.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/dialogue/dialogue_layer.h"
#include "screens/scene/found_event_card.h"
#include "screens/scene/main_card_area.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "ui/game_window.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace wuxin {
namespace {

class SceneScript : public testing::GameWindow {
 protected:
  void SetUp() override { make_game(false); }
  Global& global() { return game->global(); }

  // A player past the opening in 刀锯狱, with these events revealed, saved as the scene loads it.
  void revealed(const QStringList& names) {
    Global& g = global();
    g.player_name = QStringLiteral("测试");
    g.is_first_load_game = false;
    g.change_main_event(QStringLiteral("刀锯狱"));
    auto& daojuyu = dynamic_cast<DaojuEvent&>(*g.get_event_by_name(DaojuEvent::own_name));
    for (const QString& name : names) daojuyu.add_event_inscene(name);
    g.save_game();
  }
  MainCardArea& area() { return *qobject_cast<MainCardArea*>(scene().main_card_area()); }
  DialogueLayer& dialogues() { return *qobject_cast<DialogueLayer*>(scene().dialogue_layer()); }
  bool hittable(const QString& name) {
    return item_probe::first_hittable(*window, {name}) != nullptr;
  }
  // Opens the workshop, views it and answers its question: the dialogue runs on to its end.
  void view_the_workshop() {
    ASSERT_EQ(play(QStringLiteral("until found_刀锯坊\n"
                                  "click found_刀锯坊\n"
                                  "click view_button\n"
                                  "until response_1 try click dialogue_box\n"
                                  "click response_1\n")),
              0);
  }
  // The texts shown in the window, as drawn: visible, with their place on the window.
  struct Shown {
    QString text;
    QRectF rect;
  };
  std::vector<Shown> shown_texts() {
    std::vector<Shown> out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible() || item->opacity() <= 0.01) return;
      if (QByteArray(item->metaObject()->className()) == "QQuickText")
        out.push_back(
            {item->property("text").toString(), item->mapRectToScene(item->boundingRect())});
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
  }
  std::vector<Shown> shown_containing(const QString& part) {
    std::vector<Shown> all = shown_texts(), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const Shown& s) { return s.text.contains(part); });
    return out;
  }
};

// What is tested: the registry on disk after the workshop is ended by its own dialogue.
// Expected: 刀锯坊 among the finished events and nowhere in the registry, in memory and in the
// saved record, although the rows were rebuilt and looked every revealed name up meanwhile.
TEST_F(SceneScript, TheWorkshopEndedByItsDialogueStaysOutOfTheSavedRegistry) {
  revealed({QStringLiteral("刀锯坊"), QStringLiteral("小工")});
  open_scene();
  view_the_workshop();
  ASSERT_EQ(play(QStringLiteral("until tab_探索 try click dialogue_box\n"
                                "click found_小工\n"
                                "click close_button\n")),
            0);

  for (const auto& e : global().all_event_dir()) EXPECT_NE(e->event_name, QStringLiteral("刀锯坊"));
  game->records().flush();
  const Json saved = game->records().read(Global::file_name).value;
  EXPECT_EQ(saved.at("over_event"), Json({{"0", "刀锯坊"}}));
  for (const auto& name : saved.at("all_event_dir"))
    EXPECT_NE(name, "刀锯坊") << "a finished event is out of the registry";
  EXPECT_EQ(game->records().read("刀锯坊.sav").value.at("event_state"), "over");
}

// What is tested: enemies stand still for the whole of a dialogue, also on the cards that the
// dialogue's own ending of the workshop builds anew. Expected: 小工's new card waits while the
// last line is on screen and counts on with the others once the dialogue has ended.
TEST_F(SceneScript, EnemyCardsBuiltUnderTheWorkshopsLastLineWaitForTheDialoguesEnd) {
  revealed({QStringLiteral("刀锯坊"), QStringLiteral("小工")});
  open_scene();
  view_the_workshop();
  for (int i = 0; i < 300 && global().event_num() > 1; ++i)
    ASSERT_EQ(play(QStringLiteral("try click dialogue_box\nwait 0.1\n")), 0);
  ASSERT_EQ(global().event_num(), 1) << "the dialogue ended the workshop";
  ASSERT_EQ(dialogues().window_count(), 1) << "its last line is still on screen";

  FoundEventCard* card = area().found_card(QStringLiteral("小工"));
  ASSERT_NE(card, nullptr);
  const EventPtr xiaogong = card->event();
  const auto before = xiaogong->event_pro;
  EXPECT_FALSE(card->countdown_running());
  ASSERT_EQ(play(QStringLiteral("wait 1.5\n")), 0);
  ASSERT_EQ(dialogues().window_count(), 1);
  EXPECT_EQ(xiaogong->event_pro, before) << "no enemy counts under a dialogue";

  for (int i = 0; i < 300 && (dialogues().window_count() > 0 || scene().cover().dimmed()); ++i)
    ASSERT_EQ(play(QStringLiteral("wait 0.1\n")), 0);
  ASSERT_FALSE(scene().cover().dimmed()) << "the dialogue is over";
  ASSERT_EQ(play(QStringLiteral("wait 3.05\n")), 0);
  card = area().found_card(QStringLiteral("小工"));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->countdown_running());
  EXPECT_LE(xiaogong->event_pro, before - 3);
}

// What is tested: the 所遇 row with every event of 刀锯狱 revealed and the workshop not ended.
// Expected: the row says that more lies beyond its edge; a swipe that starts on a card scrolls
// the row and opens nothing; a tap, even with a little jitter, opens the card.
TEST_F(SceneScript, AFullRowScrollsUnderASwipeAndOpensACardOnlyOnATap) {
  revealed({QStringLiteral("刀锯坊"), QStringLiteral("志公商店"), QStringLiteral("天道棋壹"),
            QStringLiteral("小工"), QStringLiteral("陈肥己"), QStringLiteral("曾亦民"),
            QStringLiteral("疯婆婆")});
  open_scene();
  ASSERT_EQ(play(QStringLiteral("until found_小工\nwait 0.3\nshot %1\n").arg(shot("row_full.png"))),
            0);
  EXPECT_FALSE(hittable(QStringLiteral("found_疯婆婆"))) << "the sixth card lies beyond the edge";
  EXPECT_TRUE(hittable(QStringLiteral("row_more_after"))) << "and the row says so";

  ASSERT_EQ(play(QStringLiteral("drag found_志公商店 -420 0\nwait 1\nshot %1\n")
                     .arg(shot("row_scrolled.png"))),
            0);
  EXPECT_EQ(global().event_num(), 1) << "a swipe opens nothing";
  EXPECT_TRUE(hittable(QStringLiteral("found_疯婆婆")));
  EXPECT_TRUE(hittable(QStringLiteral("row_more_before")));
  EXPECT_FALSE(hittable(QStringLiteral("row_more_after")));

  ASSERT_EQ(play(QStringLiteral("drag found_疯婆婆 5 -4\n")), 0);
  ASSERT_EQ(global().event_num(), 2) << "a tap with a little jitter opens the card";
  EXPECT_EQ(global().top_event()->event_name, QStringLiteral("疯婆婆"));
}

// What is tested: the opened 志公商店 card, open and then restocking.
// Expected: one status text, one label and one bar, the text clear of the label.
TEST_F(SceneScript, TheOpenedShopShowsOneStatusOneLabelAndOneBar) {
  revealed({QStringLiteral("刀锯坊"), QStringLiteral("志公商店")});
  open_scene();
  ASSERT_EQ(play(QStringLiteral("until found_志公商店\n"
                                "click found_志公商店\n"
                                "wait 0.5\n"
                                "shot %1\n")
                     .arg(shot("shop_open.png"))),
            0);
  auto one_each = [&](const QString& status, const QString& label) {
    const auto statuses = shown_containing(status);
    const auto labels = shown_containing(label);
    ASSERT_EQ(statuses.size(), 1u) << status.toStdString();
    ASSERT_EQ(labels.size(), 1u) << label.toStdString();
    EXPECT_FALSE(statuses[0].rect.intersects(labels[0].rect)) << "the text clear of the label";
    int bars = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (QByteArray(item->metaObject()->className()).startsWith("InkBar")) ++bars;
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    for (QQuickItem* card : item_probe::named(*window, QStringLiteral("opened_card"))) walk(card);
    EXPECT_EQ(bars, 1);
  };
  one_each(QStringLiteral("后补货"), QStringLiteral("正在营业"));

  global().get_event_by_name(QStringLiteral("志公商店"))->event_pro = 2;
  ASSERT_EQ(play(QStringLiteral("wait 3\nshot %1\n").arg(shot("shop_closed.png"))), 0);
  one_each(QStringLiteral("后营业"), QStringLiteral("补货中..."));
}

// What is tested: the seal that stamps an opened card with its kind, for every kind the events
// use, drawn upright at the card's size on a blue ground. Expected: no stroke of a character
// outside the seal or across its inner border, where only cinnabar and the ground may show.
TEST(KindSeal, EveryKindTheEventsUseFitsInsideTheBorder) {
  QQmlEngine engine;
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/Seal.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  constexpr int size = 110, at = 60;
  for (const char* kind : {"场景", "物品", "敌人", "志公商店"}) {
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("text"), QString::fromUtf8(kind)},
                                               {QStringLiteral("size"), size},
                                               {QStringLiteral("rotation"), 0}}));
    auto* seal = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(seal, nullptr);
    QQuickWindow window;
    window.resize(size + 2 * at, size + 2 * at);
    window.setColor(Qt::blue);
    seal->setPosition(QPointF(at, at));
    seal->setParentItem(window.contentItem());
    const QImage image = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    const QString dir = qEnvironmentVariable("WUXIN_SHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(QStringLiteral("seal_%1.png").arg(kind)));

    // The seal's own margin, outside its inner border, and everything around the seal.
    const QRect inside_margin(at + size * 6 / 100, at + size * 6 / 100, size - size * 12 / 100,
                              size - size * 12 / 100);
    int strokes = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!inside_margin.contains(x, y) && qGreen(image.pixel(x, y)) > 150) ++strokes;
    EXPECT_EQ(strokes, 0) << kind << ": strokes beyond the border";
    seal->setParentItem(nullptr);
  }
}

}  // namespace
}  // namespace wuxin
