/*
 * Opens the whole scene screen on a real game and checks how its layers answer the signals of the
 * bus and of the global state. Most tests emit a signal or press a button, then read the public
 * state of the cover, the attribute panel, the bottom bar or the panel area. Time moves only
 * through the game clock, which drives the periodic save, the scrolling and the reward show. The
 * router decides which scene is alive: once it switches, the earlier scene must stop its timers
 * and its answers, even while the object still exists.
 */
#include "screens/scene/scene_screen.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "platform/tap_plugin.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A fresh game with the scene open, and what the scene raises written down.
struct SceneFixture : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  SceneRouter router;
  // Declared last of the owners, so it is destroyed before the router and the game it was built
  // on.
  std::unique_ptr<SceneScreen> scene;
  int paused = 0, restarted = 0, saves = 0;

  SceneFixture() {
    GameOptions options;
    options.data_dir = dir.path();
    // The dialogues come from the source tree, because the data directory is empty and the cover
    // test starts a real one by its path and title.
    options.dialogue_root = QStringLiteral(WUXIN_SOURCE_DIR "/src/app/assets");
    game = std::make_unique<Game>(std::move(options));
    // A game past its opening, as most scenes are: it opens on 刀锯狱 with nothing over it.
    global().first_load_game_over();
    global().change_main_event(QStringLiteral("刀锯狱"));
    QObject::connect(&bus(), &SignalBus::pause_enemy, [this] { ++paused; });
    QObject::connect(&bus(), &SignalBus::re_start_enemy, [this] { ++restarted; });
    QObject::connect(&global(), &Global::save_total_game, [this] { ++saves; });
    // The router announces the scene before a screen is built. In the other order the announcement
    // would retire the new screen, as the periodic save test shows.
    router.show_scene();
  }
  SceneScreen& open() {
    // The old scene goes before the new one is built; otherwise both would be connected for a
    // moment and could answer the same signal. References taken from an earlier open() are dead
    // after this.
    scene.reset();
    scene = std::make_unique<SceneScreen>(*game, router);
    return *scene;
  }
  SignalBus& bus() { return game->signal_bus(); }
  Global& global() { return game->global(); }
  void advance(double s) { game->clock().advance(seconds(s)); }
  // The global save as it stands on disk, once the writer is done.
  std::optional<Json> global_save() {
    // Writing is done in the background, so the queue is emptied before the record is read.
    game->records().flush();
    const RecordRead r = game->records().read(Global::file_name);
    if (!r.found()) return std::nullopt;
    return r.value;
  }
};

TEST_F(SceneFixture, TheCoverRisesForNoticesAndRewardsAndSinksAtTheNextDialogue) {
  Cover& cover = open().cover();
  EXPECT_FALSE(cover.dimmed()) << "hidden when the scene opens";
  EXPECT_EQ(scene->cover_z(), 102);

  emit bus().show_dialogue(QStringLiteral("dialogue_res/daoju.dialogue"),
                           QStringLiteral("find_daojufang"));
  EXPECT_TRUE(cover.dimmed());
  EXPECT_EQ(scene->cover_z(), 102);
  emit bus().show_info_dia(QStringLiteral("发现物品 —— 刀锯坊"), QStringLiteral("find"));
  EXPECT_EQ(scene->cover_z(), 201);
  EXPECT_TRUE(cover.dimmed()) << "a notice does not take the veil down";
  EXPECT_LT(scene->dimming_z(), scene->dialogue_layer_z()) << "the veil never hides a dialogue";

  // The next dialogue brings the cover from 201 back to 102, while the veil stays up until
  // hide_cover_layer. That signal is also what restarts the enemies, once.
  emit bus().show_dialogue(QStringLiteral("dialogue_res/daoju.dialogue"),
                           QStringLiteral("find_daojufang"));
  EXPECT_EQ(scene->cover_z(), 102);
  EXPECT_EQ(restarted, 0);
  emit bus().hide_cover_layer();
  EXPECT_FALSE(cover.dimmed());
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(scene->cover_z(), 102) << "only a notice or a reward lifts it";

  emit bus().get_something_info(QStringLiteral("恭喜获得卡牌"), QStringLiteral("Gongji1Card"));
  EXPECT_EQ(scene->cover_z(), 201);

  const std::vector<int> order = {scene->main_screen_z(),    scene->attribute_panel_z(),
                                  scene->bottom_bar_z(),     scene->log_screen_z(),
                                  scene->furnace_z(),        scene->dimming_z(),
                                  scene->dialogue_layer_z(), scene->dialogue_window_z(),
                                  scene->name_entry_z(),     scene->cover_z()};
  // is_sorted accepts equal neighbours, so this proves only that no layer lies below the one
  // listed before it; the strict gap between veil and dialogue is checked above.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(SceneFixture, ANewNoticeReplacesTheOneOnShowAndStartsItsFadeOver) {
  Cover& cover = open().cover();
  // The serial is compared with its value after opening, so the test does not depend on how many
  // notices came before.
  const int before = cover.notice_serial();
  emit bus().show_info_dia(QStringLiteral("刀锯狱探索进度 + 1"), QStringLiteral("base"));
  emit bus().show_info_dia(QStringLiteral("金币不足，购买失败"), QStringLiteral("T9"));
  EXPECT_EQ(cover.notice(), QStringLiteral("金币不足，购买失败"));
  EXPECT_EQ(cover.notice_color(), QStringLiteral("#ff0000"));
  EXPECT_EQ(cover.notice_serial(), before + 2);
  emit bus().show_info_dia(QStringLiteral("金币不足，购买失败"), QStringLiteral("T9"));
  EXPECT_EQ(cover.notice_serial(), before + 3) << "the same text again still replays";

  struct Case {
    const char* type;
    const char* color;
  };
  // The type is matched without regard to case, and an unknown one falls back to white.
  for (const Case& c : {Case{"base", "#93d5dc"}, Case{"BASE", "#93d5dc"}, Case{"find", "#12aa9c"},
                        Case{"T5", "#2f90b9"}, Case{"nonesuch", "#ffffff"}}) {
    emit bus().show_info_dia(QStringLiteral("x"), QString::fromUtf8(c.type));
    EXPECT_EQ(cover.notice_color(), QString::fromUtf8(c.color)) << c.type;
  }
}

TEST_F(SceneFixture, TheRewardPanelOpensWithWhatWasGivenAndCloses) {
  RewardPanel& reward = open().cover().reward_panel();
  EXPECT_FALSE(reward.shown());
  emit bus().get_something_info(QStringLiteral("恭喜获得卡牌碎片 × 3"), QString());
  EXPECT_TRUE(reward.shown());
  EXPECT_EQ(reward.text(), QStringLiteral("恭喜获得卡牌碎片 × 3"));
  EXPECT_TRUE(reward.card_res().isEmpty());
  // The serial goes up by one for each reward, which tells a new one apart even while the panel is
  // already open.
  const int serial = reward.serial();
  emit bus().get_something_from_saodang({QStringLiteral("小工"), QStringLiteral("陈肥己")});
  EXPECT_TRUE(reward.is_saodang());
  EXPECT_EQ(reward.enemys(), QStringList({QStringLiteral("小工"), QStringLiteral("陈肥己")}));
  EXPECT_EQ(reward.serial(), serial + 1);
  reward.close();
  EXPECT_TRUE(reward.shown()) << "not before the sweep is paid out";
  // The loop is bounded at 3600 frames, a minute of game time, so a button that never opens fails
  // the test and does not hang it.
  for (int i = 0; i < 3600 && !reward.close_enabled(); ++i) advance(1.0 / 60);
  reward.close();
  EXPECT_FALSE(reward.shown());
}

TEST_F(SceneFixture, TheAttributePanelShowsOnlyOnceThereIsANameOrAFaction) {
  struct Case {
    std::optional<QString> name, force;
    bool panel, name_shown, force_shown;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, false, false, false},
      {QString(), QString(), false, false, false},
      {QStringLiteral("测试"), std::nullopt, true, true, false},
      {std::nullopt, QStringLiteral("散修"), true, false, true},
      {QStringLiteral("测试"), QStringLiteral("散修"), true, true, true},
  };
  for (const Case& c : cases) {
    global().player_name = c.name;
    global().force = c.force;
    // Saving also replaces the name and faction of the previous row, which the reload would
    // otherwise bring back.
    global().save_game();  // the scene reloads the game as it opens
    AttributePanel& panel = open().attribute_panel();
    EXPECT_EQ(panel.panel_visible(), c.panel) << c.name.value_or("-").toStdString();
    EXPECT_EQ(panel.gold_visible(), c.panel);
    EXPECT_EQ(panel.name_visible(), c.name_shown);
    EXPECT_EQ(panel.force_visible(), c.force_shown);
    EXPECT_EQ(panel.gold_text(), QStringLiteral("0"));
  }
}

TEST_F(SceneFixture, AttributeRefreshesFollowTheNameAndAGoldChangeAloneKeepsThePanelHidden) {
  AttributePanel& panel = open().attribute_panel();
  // A change of gold rewrites the gold text but does not decide again whether the panel is
  // visible.
  ASSERT_TRUE(game->goods_info().change_gold_coin(QStringLiteral("add"), 250));
  EXPECT_EQ(panel.gold_text(), QStringLiteral("250"));
  EXPECT_FALSE(panel.panel_visible());

  // Assigning the field emits no signal, so the panel learns of the name only through
  // show_user_attr.
  global().player_name = QStringLiteral("测试");
  EXPECT_FALSE(panel.panel_visible()) << "nothing asked it to refresh yet";
  emit bus().show_user_attr();
  EXPECT_TRUE(panel.panel_visible());
  EXPECT_EQ(panel.name_text(), QStringLiteral("测试"));

  global().force = QStringLiteral("散修");
  // The end of a load is the second way to a refresh, and it picks up the faction without
  // show_user_attr.
  emit global().game_load_over();
  EXPECT_TRUE(panel.force_visible());
  EXPECT_EQ(panel.force_text(), QStringLiteral("散修"));
}

TEST_F(SceneFixture, ShowingTheBarSetsTheFlagAndWritesTheGlobalSaveAtEveryOpening) {
  BottomBar& bar = open().bottom_bar();
  EXPECT_FALSE(bar.shown());
  EXPECT_EQ((*global_save())["is_show_buttom_button"], false) << "not in the save yet";
  bar.press(1);
  // A press on the hidden bar must have no effect at all, so the enemies are not paused.
  EXPECT_EQ(paused, 0) << "the buttons answer only once the bar is shown";

  emit global().show_buttom_button();
  EXPECT_TRUE(bar.shown());
  EXPECT_TRUE(global().is_show_buttom_button);
  const auto first = global_save();
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["is_show_buttom_button"], true);

  global().player_name = QStringLiteral("测试");
  // Reopening loads the game again, so the name has to be on record first. The check at the end
  // shows that the save written by the bar keeps the name beside the flag.
  global().save_game();
  EXPECT_TRUE(open().bottom_bar().shown()) << "the next opening shows it at once";
  const auto second = global_save();
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["is_show_buttom_button"], true);
  EXPECT_EQ((*second)["player_name"], "测试");
}

TEST_F(SceneFixture, ASavedFlagArrivingWithTheLoadShowsTheBar) {
  BottomBar& bar = open().bottom_bar();
  global().is_show_buttom_button = true;  // what load_game restores
  // The flag alone shows nothing; the bar looks at it when the load is reported as over.
  emit global().game_load_over();
  EXPECT_TRUE(bar.shown());
}

TEST_F(SceneFixture, BarPressesPauseAndResumeAndThePanelOfTheOpenButtonIsNotRebuilt) {
  global().is_show_buttom_button = true;
  SceneScreen& s = open();
  BottomBar& bar = s.bottom_bar();
  PanelArea& panels = s.panel_area();
  LogScreen& log = s.log_screen();
  EXPECT_EQ(bar.highlighted(), -1);

  // Button 0 resumes the enemies even though nothing was paused, so pauses and resumes need not
  // come in pairs.
  bar.press(0);  // "探索" as the very first press
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(bar.last_pressed(), QStringLiteral("探索"));
  EXPECT_FALSE(panels.open());

  bar.press(1);
  EXPECT_EQ(paused, 1);
  EXPECT_TRUE(panels.open());
  EXPECT_EQ(panels.title(), QStringLiteral("修行"));
  EXPECT_EQ(bar.highlighted(), 1);
  // The serial counts how often the panel content was built, which makes a needless rebuild
  // visible.
  const int content = panels.content_serial();

  game->log_game().add_log(QStringLiteral("游戏开始."), QStringLiteral("系统"),
                           QStringLiteral("T9"));
  log.show();
  // The second press on the open button still closes the log, but it neither pauses again nor
  // builds the panel again.
  bar.press(1);
  EXPECT_FALSE(log.shown()) << "any press closes the log";
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(panels.content_serial(), content) << "the open panel is kept as it is";

  // Going from one panel to another builds new content and sends another pause, although the
  // enemies are paused already.
  bar.press(4);
  EXPECT_EQ(panels.title(), QStringLiteral("过往"));
  EXPECT_EQ(panels.content_serial(), content + 1);
  EXPECT_EQ(paused, 2);

  bar.press(0);
  EXPECT_FALSE(panels.open());
  EXPECT_EQ(restarted, 2);
  EXPECT_EQ(bar.captions(),
            QStringList({QStringLiteral("探索"), QStringLiteral("修行"), QStringLiteral("背包"),
                         QStringLiteral("商店"), QStringLiteral("过往"), QStringLiteral("问道")}));
}

TEST_F(SceneFixture, HoldingAScrollButtonMovesEighteenPixelsATickWithinTheContent) {
  PanelArea& panels = open().panel_area();
  panels.show_panel(QStringLiteral("修行"));
  // Content of 1000 in a view of 400 leaves 600 to scroll, the limit checked further down.
  panels.set_extent(1000, 400);

  panels.hold_down();
  advance(0.049);
  EXPECT_EQ(panels.scroll_y(), 0);
  // The two steps add up to 0.2 seconds, four ticks of 0.05, and 4 times 18 is 72.
  advance(0.151);
  EXPECT_EQ(panels.scroll_y(), 72);
  panels.release();
  advance(0.05);
  EXPECT_EQ(panels.scroll_y(), 72) << "the next tick only stops the timer";
  EXPECT_FALSE(panels.scrolling());

  panels.hold_down();
  // Five seconds are 100 ticks, or 1800 pixels. As 600 is no multiple of 18, the last step has to
  // be cut short to land on the end.
  advance(5);
  EXPECT_EQ(panels.scroll_y(), 600) << "never past the end of the content";
  // The upward hold takes over from the downward one without a release in between.
  panels.hold_up();
  advance(5);
  EXPECT_EQ(panels.scroll_y(), 0);

  panels.show_panel(QStringLiteral("背包"));
  EXPECT_FALSE(panels.scrolling()) << "a new panel starts still, at its top";
}

TEST_F(SceneFixture, ThePeriodicSaveRunsEvery1point8sUntilTheSceneIsLeft) {
  SceneScreen& s = open();
  advance(1.799);
  EXPECT_EQ(saves, 0);
  advance(0.001);
  EXPECT_EQ(saves, 1);
  // 7.2 seconds hold four more periods of 1.8, which brings the count from 1 to 5.
  advance(7.2);
  EXPECT_EQ(saves, 5);

  global().is_show_buttom_button = true;
  s.bottom_bar().show_bar();
  s.panel_area().show_panel(QStringLiteral("修行"));
  // A scroll button is still held when the scene is left, so that its timer has something to stop.
  s.panel_area().hold_down();
  router.show_battle();  // the screen host keeps the scene a while after this
  EXPECT_FALSE(s.active());
  // Read after the switch, so that only notices reaching the retired scene would change it.
  const int notices = s.cover().notice_serial();
  advance(10);
  emit bus().show_info_dia(QStringLiteral("x"), QStringLiteral("base"));
  emit bus().hide_cover_layer();
  EXPECT_EQ(saves, 5);
  EXPECT_EQ(s.cover().notice_serial(), notices) << "the battle screen shows its own notices";
  EXPECT_EQ(restarted, 0) << "a left scene no longer answers the cover's signal";
  EXPECT_FALSE(s.panel_area().scrolling());

  router.show_scene();
  SceneScreen second(*game, router);
  router.show_scene();  // a fresh scene retires the one before it
  // Three scene objects exist now. If the older ones still ran their timers, the next 1.8 seconds
  // would add more than one save.
  SceneScreen third(*game, router);
  EXPECT_FALSE(second.active());
  advance(1.8);
  EXPECT_EQ(saves, 6) << "one save per tick, from the fresh scene alone";
}

// The scene's periodic save stops when it goes: what waits in the write window goes to disk
// at once, a fight's coming included.
TEST_F(SceneFixture, LeavingTheSceneForAFightWritesWhatWaitsInTheWindowAtOnce) {
  // With a window of an hour nothing reaches the disk by waiting, so the file can appear only
  // because leaving the scene pushes it out.
  game->records().set_write_window(std::chrono::hours(1));
  open();
  game->records().write("waiting.sav", Json{{"n", 1}});
  const auto file = dir.path() / "waiting.sav";
  // Two seconds include one periodic save at 1.8, which must not empty the window either.
  advance(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  router.show_battle();
  // The writer works in real time, not on the game clock, so the test polls for the file and gives
  // up after ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace wuxin
