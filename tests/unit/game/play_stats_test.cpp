/*
 * Drives a real Game through gold, card, exploration, date and fight events and compares the
 * counters of its PlayStats with the record on disk. To test persistence, the tests save the
 * world, destroy the Game, build another on the same directory and load the world before they
 * expect the old counts back. The last test leaves Game out: it feeds parsed text straight into a
 * PlayStats on a bare store, then saves it and loads it into a second one.
 */
#include "game/play_stats.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "battle/card_manager.h"
#include "battle/player_info.h"
#include "unit/goods/goods_fixture.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;

// The statistics on a real Game: each count as its event happens, on disk at once.
struct PlayStatsTest : testing::GoodsFixture {
  PlayStats& stats() { return game->play_stats(); }
  Json stats_record() {
    // Flushing first leaves no write pending when the record is read back.
    game->records().flush();
    return game->records().read(PlayStats::file_name).value;
  }
  // A game with a world record, reopened and loaded as the scene loads it.
  void reopen() {
    // load_game() must find a saved world on the next run, so the game is taken out of its
    // first-load state and given a main event before it is saved.
    game->global().is_first_load_game = false;
    game->global().change_main_event(QStringLiteral("刀锯狱"));
    game->global().save_game();
    restart();
    // ASSERT macros return from the function they stand in, so this helper must stay void, and a
    // failure here ends the helper, not the test that called it.
    ASSERT_TRUE(game->global().load_game());
  }
};

TEST_F(PlayStatsTest, EveryCountFillsFromTheSignalOfWhatItCounts) {
  goods().change_gold_coin("add", 30);
  goods().change_gold_coin("less", 12);
  // The balance is 30 - 12 = 18 by now; if this request were counted, gold_spent would read 1012.
  goods().change_gold_coin("less", 1000);  // refused: nothing spent
  EXPECT_EQ(stats().gold_earned, 30);
  EXPECT_EQ(stats().gold_spent, 12);

  PlayerInfo& player = game->player_info();
  player.hasCard = {"Gongji1Card", "Gedang1Card", "Gongji1Card"};
  player.save_player_info();  // the first save sets the owned count apart from the defaults
  // The later checks are differences from this value, so they hold whatever the save above counted
  // as gained.
  const std::int64_t gained_before = stats().cards_gained;
  goods().fenjiefu = 1;
  // The count rises by the cards given up, not by the operation: one call with two cards makes
  // cards_fenjie 2.
  ASSERT_TRUE(goods().fenjie_card_func({"Gongji1Card", "Gongji1Card"}, 2));
  EXPECT_EQ(stats().cards_fenjie, 2);
  EXPECT_EQ(stats().cards_gained, gained_before) << "a decomposition gains nothing";
  goods().ronghefu = 1;
  // Fragments are plentiful and the talisman is single, so the second fusion below lacks the
  // talisman.
  goods().suipian = 100;
  goods().ronghe_card_func(CardManager::all_card_bag().at(0));
  EXPECT_EQ(stats().cards_ronghe, 1);
  EXPECT_EQ(stats().cards_gained, gained_before + 1) << "the fused card";
  goods().ronghe_card_func(CardManager::all_card_bag().at(0));  // no talisman: refused
  EXPECT_EQ(stats().cards_ronghe, 1);

  emit game->signal_bus().explore_tick();
  emit game->signal_bus().explore_tick();
  EXPECT_EQ(stats().explore_ticks, 2);
  emit game->signal_bus().get_something_from_saodang({"小工"});
  EXPECT_EQ(stats().saodang_count, 1);

  Global& global = game->global();
  // Four signals leave two days: the third date repeats the first, and the empty one is not
  // counted.
  for (const char* date : {"2026-12-30", "2026-12-31", "2026-12-30", ""}) {
    global.internet_date = date;
    emit global.internet_date_changed();
  }
  EXPECT_EQ(stats().days, (std::set<QString>{"2026-12-30", "2026-12-31"})) << "distinct dates";

  const Json saved = stats_record();
  EXPECT_EQ(saved, stats().to_json());
  EXPECT_EQ(saved["cards_fenjie"], 2);
  EXPECT_EQ(saved["days"], Json::array({"2026-12-30", "2026-12-31"}));
}

TEST_F(PlayStatsTest, TheCountsComeBackAfterARestartAndGoOnFromThere) {
  // Two wins make a run of 2, the loss sets it to 0 and the last win makes it 1, so after the
  // restart win_run is 1 while best_win_run is still 2.
  stats().count_fight("小工", true);
  stats().count_fight("小工", true);
  stats().count_fight("陈肥己", false);
  stats().count_fight("陈肥己", true);
  // The half second checks that play time is kept finer than whole seconds: 61.5 s must come back
  // as 61500 ms.
  stats().add_play_time(seconds(61.5));
  goods().change_gold_coin("add", 5);
  game->global().internet_date = "2026-12-30";
  emit game->global().internet_date_changed();
  Json before = stats().to_json();
  game->global().is_first_load_game = false;
  game->global().change_main_event(QStringLiteral("刀锯狱"));
  game->global().save_game();
  restart();
  // As the scene opens: the device's date is known before the world loads.
  game->global().internet_date = "2027-01-01";
  emit game->global().internet_date_changed();
  ASSERT_TRUE(game->global().load_game());
  // The early date has to join the loaded days, not replace them. It sorts after 2026-12-30, so
  // appending it gives the order in which the set is written.
  before["days"].push_back("2027-01-01");
  EXPECT_EQ(stats().to_json(), before) << "the early date wrote over nothing";
  EXPECT_EQ(stats().play_time, millis(61500));
  EXPECT_EQ(stats().fights.at("小工"), (PlayStats::Fights{2, 0}));
  EXPECT_EQ(stats().win_run, 1);
  EXPECT_EQ(stats().best_win_run, 2);
  game->global().internet_date = "2026-12-30";
  emit game->global().internet_date_changed();
  EXPECT_EQ(stats().days.size(), 2u) << "a day seen before the restart is the same day";
}

TEST_F(PlayStatsTest, ANewGamesFirstDateIsCountedWhenItsOpeningEnds) {
  // The date is signalled while the game is still new and no signal follows, so
  // first_load_game_over() has to pick up the day from the date already known.
  game->global().internet_date = "2027-01-01";
  emit game->global().internet_date_changed();
  game->global().first_load_game_over();
  EXPECT_EQ(stats().days, (std::set<QString>{"2027-01-01"}));
}

TEST_F(PlayStatsTest, TimeCountedSinceTheLastSaveIsSavedAtQuitAndAGameNeverRunSavesNothing) {
  // This ends a run in which nothing was counted, which must not leave a record behind.
  restart();
  EXPECT_FALSE(game->records().exists(PlayStats::file_name)) << "nothing to keep";
  // No call here saves the statistics directly; the two seconds must survive the end of the run
  // inside reopen().
  stats().add_play_time(seconds(2));
  reopen();
  EXPECT_EQ(stats().play_time, seconds(2));
}

TEST_F(PlayStatsTest, ADamagedRecordIsSetAsideAndTheCountsStartFromNothing) {
  stats().count_fight("小工", true);
  reopen();
  // The run has to end before the file is overwritten, because its last writes would otherwise
  // replace the damaged bytes. The reset inside restart() then finds no game and does nothing.
  game.reset();
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next run opens it.
  std::ofstream(dir.path() / "info" / "stats.sav", std::ios::binary | std::ios::trunc)
      << "not a record";
  restart();
  ASSERT_TRUE(game->global().load_game());
  EXPECT_TRUE(stats().fights.empty());
  EXPECT_TRUE(fs::exists(dir.path() / "info" / "stats.sav.corrupt"));
  EXPECT_EQ(notices.size(), 1u);
  // Counting goes on after the damage: this loss must reach a new readable record under the old
  // name.
  stats().count_fight("小工", false);
  EXPECT_EQ(stats_record()["fights"]["小工"]["lost"], 1);
}

TEST(PlayStatsRecord, ReadsItsOddFormsAndSkipsWhatIsNoCount) {
  // The numbers are what must remain after the text is applied; fights and days are how many
  // entries are kept. A field the text does not mention stays at zero.
  struct Case {
    const char* what;
    const char* text;
    std::int64_t win_run, best, gold_earned;
    std::size_t fights, days;
    Micros play_time;
  };
  const Case cases[] = {
      {"whole numbers as reals", R"({"win_run":3.0,"best_win_run":4.0,"gold_earned":249.0,
        "play_time_ms":1500.0,"fights":{"小工":{"won":2.0,"lost":1.0}},"days":["2026-01-01"]})",
       3, 4, 249, 1, 1, millis(1500)},
      {"a key written twice keeps the later", R"({"gold_earned":1,"gold_earned":7})", 0, 0, 7, 0, 0,
       0},
      {"negative, fractional and text counts fall back", R"({"win_run":-1,"gold_earned":2.5,
        "best_win_run":"3","play_time_ms":-10})",
       0, 0, 0, 0, 0, 0},
      {"fights and days of the wrong kind", R"({"fights":{"小工":5,"":{"won":1},"曾亦民":{}},
        "days":[1,"",null,"2026-01-02","2026-01-02"]})",
       0, 0, 0, 1, 1, 0},
      {"a run past the best raises the best", R"({"win_run":6,"best_win_run":2})", 6, 6, 0, 0, 0,
       0},
      {"not an object at all", R"([1,2,3])", 0, 0, 0, 0, 0, 0},
  };
  testing::TempDir dir;
  RecordStore store(dir.path(), "test-pass-phrase-0123456789a");
  for (const Case& c : cases) {
    // Each case gets a new object, so no count carries over, while the store is shared and every
    // save replaces the record of the case before.
    PlayStats stats(store);
    const auto parsed = parse_record(c.text);
    ASSERT_TRUE(parsed) << c.what;
    // Text that is valid but not an object is not applied; that case then checks the round trip of
    // untouched counts.
    if (parsed->is_object()) stats.apply_json(*parsed);
    EXPECT_EQ(stats.win_run, c.win_run) << c.what;
    EXPECT_EQ(stats.best_win_run, c.best) << c.what;
    EXPECT_EQ(stats.gold_earned, c.gold_earned) << c.what;
    // In the wrong-kind case, the bare 5 and the empty name are dropped but the empty object is
    // kept, giving 1 fight. Of its five days, 1, the empty text and null are skipped and the
    // repeated date merges, giving 1 day.
    EXPECT_EQ(stats.fights.size(), c.fights) << c.what;
    EXPECT_EQ(stats.days.size(), c.days) << c.what;
    EXPECT_EQ(stats.play_time, c.play_time) << c.what;

    // Whatever was read is written back in the one shape and reads back the same.
    stats.save();
    ASSERT_TRUE(store.flush());
    PlayStats again(store);
    // Loading must succeed even for the cases that left every count at zero.
    ASSERT_TRUE(again.load()) << c.what;
    EXPECT_EQ(again.to_json(), stats.to_json()) << c.what;
  }
}

}  // namespace
}  // namespace wuxin
