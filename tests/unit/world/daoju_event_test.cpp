/*
 * Checks the exploration of the scene 刀锯狱: what its ticks reveal, what a restart keeps, what is
 * logged and when the opening dialogue plays. Some ticks reveal an event because of the progress
 * reached, while the others roll for an enemy. Rolls are queued just before their tick, so the
 * counts of asked, pending and failed draws show whether the scene rolled exactly when expected.
 */
#include <gtest/gtest.h>

#include "unit/world/world_fixture.h"
#include "world/events/daoju_event.h"

namespace wuxin {
namespace {

struct DaojuTest : testing::WorldFixture {
  QStringList revealed(const DaojuEvent& e) const { return e.event_include.names; }
  // An empty roll stands for a tick that must not draw; a value queued for such a tick would stay
  // pending and show up in the test.
  void tick(DaojuEvent& e, std::optional<int> roll) {
    if (roll) random.push(*roll);
    e.add_rate();
  }
};

TEST_F(DaojuTest, RevealScheduleOfTheFirstTenTicks) {
  const auto scene = make_event<DaojuEvent>();
  // Ticks 1, 5 and 10 reveal by progress and make no roll; only a roll of 0 reveals an enemy.
  const std::vector<std::optional<int>> rolls = {std::nullopt, 0, 1, 0, std::nullopt, 2, 0, 0, 0,
                                                 std::nullopt};
  for (const auto& roll : rolls) tick(*scene, roll);

  EXPECT_EQ(scene->event_pro, 10);
  // Ticks 1, 5 and 10 bring 刀锯坊, 志公商店 and 天道棋壹. The zeros on ticks 2, 4, 7 and 8 bring the four
  // enemies in order, and the zero on tick 9 finds none left.
  EXPECT_EQ(revealed(*scene),
            (QStringList{"刀锯坊", "小工", "陈肥己", "志公商店", "曾亦民", "疯婆婆", "天道棋壹"}));
  EXPECT_EQ(random.pending(), 0u);
  EXPECT_EQ(random.errors(), 0);
  ASSERT_EQ(random.asked().size(), 7u);
  for (const auto& range : random.asked())
    EXPECT_EQ(range, std::make_pair(std::int64_t{0}, std::int64_t{2}));
  // The rows are rebuilt once for each reveal, not for each of the ten ticks.
  EXPECT_EQ(rows_rebuilt, 7);
  EXPECT_TRUE(scene->enemy_candidates().isEmpty());

  ASSERT_EQ(notices.size(), 10u);
  EXPECT_EQ(notices.back(), std::make_pair(QString("刀锯狱探索进度 + 1"), QString("base")));

  // Every reveal is on file at once.
  const Json include = record("刀锯狱.sav")["event_include"];
  EXPECT_EQ(include["show_event"].size(), 7u);
  // The outer key counts the entries from 1 and the inner one from 0, so the seventh event is
  // found under "7" and "6".
  EXPECT_EQ(include["all_event"]["7"]["6"], "天道棋壹");
  EXPECT_EQ(record("刀锯狱.sav")["event_pro"], 10);

  // All four enemies out: a roll of 0 reveals nothing more.
  tick(*scene, 0);
  EXPECT_EQ(revealed(*scene).size(), 7);
  EXPECT_EQ(rows_rebuilt, 7);
}

TEST_F(DaojuTest, AfterARestartTheRevealedEnemiesAreSkipped) {
  {
    const auto scene = make_event<DaojuEvent>();
    // Progress 3 makes the tick after the restart the fourth, one that rolls instead of revealing
    // by progress.
    scene->event_pro = 3;
    scene->add_event_inscene("刀锯坊");
    scene->add_event_inscene("小工");
    scene->add_event_inscene("陈肥己");
  }
  restart();
  const auto scene = make_event<DaojuEvent>();
  // The list still names the two enemies already revealed, so the roll of 0 has to pass over them
  // and reach 曾亦民.
  EXPECT_EQ(scene->enemy_candidates().size(), 4);  // rebuilt with the object, not saved
  tick(*scene, 0);
  EXPECT_EQ(revealed(*scene), (QStringList{"刀锯坊", "小工", "陈肥己", "曾亦民"}));
  EXPECT_EQ(record("刀锯狱.sav")["event_include"]["all_event"]["4"]["3"], "曾亦民");
}

TEST_F(DaojuTest, StoppingAfterSevenTicksLogsTheGain) {
  const auto scene = make_event<DaojuEvent>();
  // Starting at 3 separates the gain from the total: the log must say 7, not the final 10.
  scene->event_pro = 3;
  scene->start_event();
  EXPECT_EQ(last_log().log_main, "开始探索 ： 刀锯狱");
  for (int progress = 4; progress <= 10; ++progress)
    tick(*scene, progress == 5 || progress == 10 ? std::nullopt : std::optional<int>(1));
  scene->stop_event();
  EXPECT_EQ(last_log().log_main, "刀锯狱——探索结束。\n探索进度 + 7");
  EXPECT_EQ(last_log().log_type, "基本");
  EXPECT_EQ(last_log().log_tier, "T1");
}

TEST_F(DaojuTest, ShowsTheOpeningOnlyWhileTheOpeningLasts) {
  const auto scene = make_event<DaojuEvent>();
  scene->on_event_in_main();
  // The same call is made before and after this change, and only the first may open the dialogue.
  global->is_first_load_game = false;
  scene->on_event_in_main();
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0],
            std::make_pair(QString("dialogue_res/game_start.dialogue"), QString("game_start")));
  EXPECT_TRUE(sounds.isEmpty());  // its sound is the scene music, played by the card area
}

}  // namespace
}  // namespace wuxin
