/*
 * Drives one scripted conversation through its QML views, from a response menu through name entry
 * to its end, and checks both the items on screen and the state left in the game. The fixture
 * builds the game, the layer and the window in that order, and its input helpers all finish with
 * advance(), so the checks after them see the outcome. The test is one long sequence: later steps
 * rely on the focus, panel and name that earlier ones left.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/item_probe.h"
#include "app/lockstep_animation_driver.h"
#include "game/game.h"
#include "platform/tap_plugin.h"
#include "screens/dialogue/dialogue_layer.h"
#include "screens/dialogue/dialogue_window.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The dialogue layer's views in a window of their own, over a press counter that stands for
// the scene beneath; time moves by hand.
class DialogueLayerView : public ::testing::Test {
 protected:
  void SetUp() override {
    GameOptions options;
    options.data_dir = data.path();
    game = std::make_unique<Game>(std::move(options));
    layer = std::make_unique<DialogueLayer>(*game);
    layer->set_script_root(QString::fromStdString(scripts.path().string()));
    std::filesystem::create_directories(scripts.path() / "dialogue_res");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the layer can read it.
    std::ofstream(scripts.path() / "dialogue_res" / "t.dialogue") << kScript;

    QQmlComponent component(&engine);
    component.setData(R"(
      import QtQuick
      import QtQuick.Window
      Window {
        property QtObject dialogues
        property int presses_beneath: 0
        width: 540; height: 1170; visible: true
        Item {
          width: 1080; height: 2340; scale: 0.5; transformOrigin: Item.TopLeft
          MouseArea { anchors.fill: parent; onPressed: presses_beneath += 1 }
          Loader {
            anchors.fill: parent
            Component.onCompleted: setSource("qrc:/qt/qml/Wuxin/DialogueLayer.qml", { presenter: dialogues })
          }
        }
      })",
                      QUrl(QStringLiteral("qrc:/dialogue_layer_view_test.qml")));
    // The presenter goes in as an initial property because the Loader reads it in
    // Component.onCompleted; set after creation, it would come too late.
    window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{QStringLiteral("dialogues"), QVariant::fromValue<QObject*>(layer.get())}})));
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    animations.engage();
  }
  // Goes down in reverse order of SetUp: the window's items hold a plain pointer to the layer, and
  // the layer was built on the game.
  void TearDown() override {
    animations.disengage();
    window.reset();
    layer.reset();
    game.reset();
  }

  // Moves game clock and animations together in whole frames, dropping any fraction: 0.1 s gives 6
  // steps. The integer 1000 / 60 is 16, so those steps add 96 ms of animation time against 100 ms
  // on the clock.
  void advance(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      game->clock().advance(seconds(1.0 / 60));
      ms += 1000 / 60;
      animations.step_to(ms);
      QCoreApplication::processEvents();
    }
    // processEvents() outside a running event loop leaves deferred deletions pending, so they are
    // sent here; otherwise item() could still find a closed panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->grabWindow();
  }
  QQuickItem* item(const char* name) {
    const auto found = item_probe::named(*window, QString::fromLatin1(name));
    return found.empty() ? nullptr : found.front();
  }
  // False for an absent item as well as a covered or disabled one; only item() returning null
  // shows that it is gone.
  bool hittable(const char* name) {
    QQuickItem* i = item(name);
    return i && item_probe::can_be_hit(*window, *i);
  }
  void click(const char* name) {
    QQuickItem* i = item(name);
    ASSERT_NE(i, nullptr) << name;
    const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    advance(0.1);
  }
  // As an input method commits text into the focused field.
  void type(const char* text) {
    QInputMethodEvent e;
    e.setCommitString(QString::fromUtf8(text));
    QCoreApplication::sendEvent(window->focusObject(), &e);
    advance(0.1);
  }
  void key(Qt::Key k) {
    QTest::keyClick(window.get(), k);
    advance(0.1);
  }
  // Valid only while a dialogue is open, since window(0) is dereferenced unchecked.
  DialogueWindow& dialogue() { return *layer->window(0); }
  int presses_beneath() { return window->property("presses_beneath").toInt(); }

  static constexpr const char* kScript =
      "~ a\n"
      "狱卒: 选\n"
      "- [if JHW] 甲 => END\n"
      "- 乙 => b\n"
      "- 丙 => END\n"
      "~ b\n"
      ": 乙\n"
      "do input_name\n"
      "{player_name}: 好\n"
      "do hide_cover_layer\n";

  testing::TempDir data, scripts;
  std::unique_ptr<Game> game;
  std::unique_ptr<DialogueLayer> layer;
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  LockstepAnimationDriver animations;
  qint64 ms = 0;
};

TEST_F(DialogueLayerView, MenuKeysNameEntryAndNothingReachesTheSceneBeneath) {
  emit game->signal_bus().show_dialogue("dialogue_res/t.dialogue", "a");
  advance(0.5);
  ASSERT_TRUE(hittable("dialogue_box"));
  ASSERT_TRUE(hittable("response_1"));
  EXPECT_FALSE(hittable("response_0"));  // disallowed: dimmed, not enabled

  // click() does not ask whether the item can be hit, so this presses the disabled response; the
  // menu must stay open with the focus on 1.
  click("response_0");
  EXPECT_TRUE(dialogue().menu_visible());
  EXPECT_EQ(dialogue().focused_response(), 1);
  key(Qt::Key_Down);
  EXPECT_EQ(dialogue().focused_response(), 2);
  key(Qt::Key_Backtab);
  EXPECT_EQ(dialogue().focused_response(), 1);
  // Tab goes from 1 to 2 and Up returns to 1, so Return picks 乙, which jumps to b.
  key(Qt::Key_Tab);
  key(Qt::Key_Up);
  key(Qt::Key_Return);
  EXPECT_EQ(dialogue().text(), "乙");

  advance(0.2);
  key(Qt::Key_Return);  // the box has the focus while it waits
  advance(0.2);
  ASSERT_TRUE(hittable("name_input"));
  EXPECT_FALSE(hittable("name_hint"));
  EXPECT_FALSE(hittable("name_preview"));

  // Blanks alone count as no name: the field is emptied, the hint shows and player_name stays
  // unset.
  type("   ");
  click("name_accept");
  EXPECT_TRUE(hittable("name_hint"));
  EXPECT_FALSE(hittable("name_accept"));
  EXPECT_EQ(item("name_input")->property("text").toString(), "");
  EXPECT_FALSE(game->global().player_name.has_value());

  // Inner blanks are dropped as well as outer ones, leaving 李四, which the next line's
  // {player_name} then shows as speaker.
  type("  李 四 ");
  EXPECT_TRUE(hittable("name_preview"));
  click("name_accept");
  EXPECT_EQ(game->global().player_name, "李四");
  EXPECT_EQ(item("name_input"), nullptr);
  EXPECT_EQ(dialogue().speaker(), "李四");

  advance(0.2);
  key(Qt::Key_Return);  // the keys came back to the dialogue with the panel gone
  EXPECT_EQ(layer->window_count(), 0);
  EXPECT_EQ(item("dialogue_box"), nullptr);
  EXPECT_EQ(presses_beneath(), 0);
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(270, 300));
  EXPECT_EQ(presses_beneath(), 1);  // with the dialogue gone the scene takes presses again
}

}  // namespace
}  // namespace wuxin
