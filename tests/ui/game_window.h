#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "app/script_player.h"
#include "battle/battle_core.h"
#include "battle/discard_choice.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/battle/battle_screen.h"
#include "screens/scene/scene_screen.h"
#include "support/past_opening.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace wuxin::testing {

// The whole game in the real window on a fresh data folder, driven by scripts as a player would.
// Shots go to WUXIN_SHOT_DIR when it is set, so they can be looked at; otherwise to the test's
// own folder.
class GameWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    shell.reset();
    game.reset();
  }

  // The game on this test's folder, with the test scripts' dialogue files unless told otherwise;
  // adjust sets any other option.
  void make_game(bool test_dialogues = true, const std::function<void(GameOptions&)>& adjust = {}) {
    GameOptions options;
    options.data_dir = dir.path();
    if (test_dialogues) options.dialogue_root = QStringLiteral(WUXIN_SOURCE_DIR "/tests/ui/data");
    if (adjust) adjust(options);
    game = std::make_unique<Game>(std::move(options));
  }
  // A player past the opening, with the bar earned, in 刀锯狱 (which writes the global save the
  // scene loads).
  void make_player_past_opening() { put_past_opening(game->global()); }
  // That player, with these encounters found in 刀锯狱, saved for the scene to load.
  void make_player_past_opening_with(std::initializer_list<const char*> found) {
    make_player_past_opening();
    Global& g = game->global();
    auto& daojuyu = dynamic_cast<DaojuEvent&>(*g.get_event_by_name(DaojuEvent::own_name));
    for (const char* name : found) daojuyu.add_event_inscene(QString::fromUtf8(name));
    g.save_game();
  }
  // Opens the window on the start screen.
  void open_window() {
    shell = std::make_unique<AppShell>(*game, router);
    window = shell->load();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  void open_scene() {
    open_window();
    router.show_scene();
  }
  SceneScreen& scene() { return *qobject_cast<SceneScreen*>(shell->host().presenter()); }
  BattleScreen* battle() { return qobject_cast<BattleScreen*>(shell->host().presenter()); }

  QString shot(const char* name) const {
    const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
    return (where.isEmpty() ? QString::fromStdString(dir.path().string()) : where) +
           QLatin1Char('/') + QLatin1String(name);
  }
  // Plays a script; before() runs once the player has taken over the animations.
  int play(const QString& text, const std::function<void()>& before = {}) {
    const QString file = QString::fromStdString((dir.path() / "play.script").string());
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    ScriptPlayer player(*window, game->clock(), file);
    if (!player.load()) return -1;
    if (before) before();
    return player.run();
  }
  BattleCore& core() { return *battle()->core(); }
  // The fight waits for the player's move.
  bool player_can_play() {
    const FightInfo& f = game->fight_info();
    return battle() && battle()->core() && battle()->core()->end_turn_enabled() &&
           !f.wait_enemy_use_buff && !f.wait_player_delete_hold_card;
  }
  // Plays the fight to its end as a simple player would: each turn drags up every card that can
  // be paid for, then ends the turn and discards what it must. after_card runs after each card.
  void play_the_fight(const std::function<void()>& after_card = {}) {
    for (int turn = 0; turn < 30 && !core().is_over(); ++turn) {
      ASSERT_TRUE(until([&] { return core().is_over() || player_can_play(); }));
      if (core().is_over()) break;
      for (int n = 0; n < 6 && !core().is_over(); ++n) {
        const auto& hand = core().player_hand().cards();
        std::optional<std::size_t> pick;
        // The last card playable: a fan covers the middle of the cards beneath the top one.
        for (std::size_t k = hand.size(); k-- > 0 && !pick;)
          if (!core().play_refusal(k)) pick = k;
        if (!pick) break;
        const QString card = QStringLiteral("hand_card_%1").arg(*pick);
        ASSERT_EQ(play(QStringLiteral("until %1 wait 0.1\ndrag %1 0 -800\nwait 0.1\n").arg(card)),
                  0)
            << card.toStdString();
        if (after_card) after_card();
      }
      if (core().is_over()) break;
      ASSERT_EQ(play(QStringLiteral("click end_turn_button\nwait 0.1\n")), 0);
      for (int k = 0; core().discard().is_open() && !core().discard().confirm_enabled(); ++k)
        ASSERT_EQ(play(QStringLiteral("click diuqi_select_%1\n").arg(k)), 0);
      if (core().discard().is_open()) {
        ASSERT_EQ(play(QStringLiteral("click diuqi_confirm\n")), 0);
      }
    }
  }
  // Game time passes a tenth of a second at a time until cond holds.
  bool until(const std::function<bool()>& cond, double limit = 60) {
    for (double t = 0; t < limit; t += 0.1) {
      if (cond()) return true;
      if (play(QStringLiteral("wait 0.1\n")) != 0) return false;
    }
    return cond();
  }
  // The text of the first visible item of that name, covered or not.
  std::string text_of(const QString& name) {
    for (QQuickItem* item : item_probe::named(*window, name))
      if (item->isVisible()) return item->property("text").toString().toStdString();
    return "<not visible>";
  }
  // Presses on the item and moves the pointer up by this many canvas pixels, then lets go.
  void drag_up(const QString& name, double canvas_pixels) {
    QQuickItem* item = item_probe::first_hittable(*window, {name});
    ASSERT_NE(item, nullptr) << name.toStdString();
    drag_by(*item, -canvas_pixels);
  }
  // Presses on the middle of the item and moves the pointer down by dy canvas pixels (up when
  // negative) in ten steps, then lets go: as a finger would, whatever covers the item.
  void drag_by(QQuickItem& item, double dy) {
    const QPointF from = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF to = item.mapToScene(QPointF(item.width() / 2, item.height() / 2 + dy));
    auto send = [&](QEvent::Type type, QPointF at) {
      QMouseEvent e(type, at, window->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(window, &e);
    };
    send(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 10; ++i) send(QEvent::MouseMove, from + (to - from) * (i / 10.0));
    send(QEvent::MouseButtonRelease, to);
  }

  TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  std::unique_ptr<AppShell> shell;
  QQuickWindow* window = nullptr;
};

}  // namespace wuxin::testing
