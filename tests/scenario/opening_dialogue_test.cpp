#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "platform/tap_plugin.h"
#include "screens/dialogue/dialogue_layer.h"
#include "support/temp_dir.h"
#include "unit/screens/dialogue/dialogue_driver.h"
#include "world/event_base.h"
#include "world/global.h"
#include "world/log_game.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// What is tested: a new game through the real opening script.
// Actions: the scene 刀锯狱 is shown on a fresh data directory; the player reads every line,
//   takes the first response of each menu and writes "  李 四 " as the name; then the game
//   starts again on the same files.
// Expected end state: the name is stored as "李四" and logged, the opening is over and saved,
//   the cover came down once, after the opening was ended, and the next start continues the
//   game with that name and without the opening.
struct OpeningDialogue : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::unique_ptr<DialogueLayer> layer;
  QStringList heard;  // the hub's signals that matter here, in order

  void start_game() {
    layer.reset();
    game.reset();
    GameOptions options;
    options.data_dir = dir.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    game = std::make_unique<Game>(std::move(options));
    layer = std::make_unique<DialogueLayer>(*game);
    layer->set_script_root(WUXIN_SOURCE_DIR "/src/app/assets");
    SignalBus& bus = game->signal_bus();
    for (auto [signal, name] : {std::pair{&SignalBus::pause_enemy, "pause_enemy"},
                                std::pair{&SignalBus::show_log_button, "show_log_button"},
                                std::pair{&SignalBus::hide_cover_layer, "hide_cover_layer"},
                                std::pair{&SignalBus::input_name, "input_name"}})
      QObject::connect(&bus, signal, [this, n = name] { heard << n; });
  }

  // What the main card area does when the game scene opens.
  void open_scene() {
    Global& g = game->global();
    if (!g.load_game()) {
      game->log_game().add_log("游戏开始.", "系统", "T9");
      g.change_main_event("刀锯狱");
    }
    g.top_event()->on_event_in_main();
  }
};

TEST_F(OpeningDialogue, NamesThePlayerEndsTheOpeningAndTakesTheCoverDown) {
  start_game();
  open_scene();
  ASSERT_EQ(layer->window_count(), 1);
  EXPECT_TRUE(game->global().is_first_load_game);

  test::DialogueDriver player(*layer, game->clock());
  player.name = "  李 四 ";
  ASSERT_TRUE(player.play()) << player.seen.join('\n').toStdString();
  EXPECT_TRUE(layer->last_fault().isEmpty()) << layer->last_fault().toStdString();
  EXPECT_TRUE(player.seen.contains("老狱卒: 李四……记下了。"))
      << player.seen.join('\n').toStdString();

  Global& g = game->global();
  EXPECT_EQ(g.player_name, "李四");
  EXPECT_FALSE(g.is_input_name);
  EXPECT_FALSE(g.is_first_load_game);
  EXPECT_EQ(g.force, "守狱人");
  EXPECT_EQ(heard,
            QStringList({"pause_enemy", "input_name", "show_log_button", "hide_cover_layer"}));
  QStringList texts;
  for (const auto& [n, e] : game->log_game().read_all()) texts << e.log_main;
  EXPECT_EQ(texts, QStringList({"游戏开始.", "进入场景——刀锯狱.", "设定姓名——李四."}));

  start_game();
  heard.clear();
  open_scene();
  EXPECT_EQ(game->global().player_name, "李四");
  EXPECT_EQ(game->global().force, "守狱人");
  EXPECT_EQ(layer->window_count(), 0);
  EXPECT_TRUE(heard.isEmpty());
}

}  // namespace
}  // namespace wuxin
