/*
 * Checks that fights survive being written to disk and that their random draws can be played back.
 * Most cases fill a FightRecords over one store, flush it, then load through a second store on the
 * same directory, as a restart would. Others write damaged or older data by hand to see what
 * loading keeps and which id comes next. The last case needs no file and compares a recorded
 * random source with its playback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/fight_records.h"
#include "foundation/random.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/events/enemy_base.h"

namespace wuxin {
namespace {

using testing::TempDir;

// Stores opened on the same directory share this phrase, so the second can read what the first
// sealed.
constexpr const char* pass = "test-pass-phrase-0123456789a";

// A sample fight without an id, since add() gives it one. Times are in microseconds, and two steps
// share 2'000'000, so their order in the list matters. Steps that name no card carry -1.
FightRecord a_fight(const QString& enemy) {
  FightRecord f;
  f.enemy_name = enemy;
  f.enemy_pic = QStringLiteral("enemy/xiaogong.png");
  f.start_by = QStringLiteral("enemy");
  f.enemy_pro = EnemyBase::frozen;
  f.player = Json{{"HP", 5}, {"hasCard", {"Gongji1Card"}}};
  f.enemy = Json{{"level", 1}, {"HP", 5}};
  f.draws = {0, 3, 1};
  f.reals = {0.25};
  f.steps = {{BattleCore::Action::play_card, 1, 1'350'000},
             {BattleCore::Action::discard_toggle, 0, 2'000'000},
             {BattleCore::Action::discard_confirm, -1, 2'000'000},
             {BattleCore::Action::surrender, -1, 9'000'000}};
  f.winner = QStringLiteral("enemy");
  f.length = 9'000'000;
  return f;
}

TEST(FightRecords, KeepTheLastFiftyFightsAcrossARestartWithIdsCountingOn) {
  TempDir dir;
  {
    RecordStore store(dir.path(), pass);
    FightRecords records(store);
    // Ids run from 1 to 52, so keeping fifty drops ids 1 and 2 and leaves 敌2, with id 3, in front.
    for (int i = 0; i < 52; ++i) records.add(a_fight(QStringLiteral("敌%1").arg(i)));
    store.flush();
  }
  RecordStore store(dir.path(), pass);
  FightRecords records(store);
  records.load();
  ASSERT_EQ(records.fights().size(), FightRecords::kept);
  EXPECT_EQ(records.fights().front().enemy_name, QStringLiteral("敌2"));
  EXPECT_EQ(records.fights().front().id, 3);
  FightRecord want = a_fight(QStringLiteral("敌51"));
  want.id = 52;
  EXPECT_EQ(records.fights().back(), want);
  EXPECT_EQ(records.find(1), nullptr);
  // The next fight gets a new id, even though the oldest ones are gone.
  EXPECT_EQ(records.add(a_fight(QStringLiteral("又"))), 53);
}

TEST(FightRecords, AFightsSpeedAndTheResultSetLaterAreReadBackAfterARestart) {
  TempDir dir;
  // Set after the fight was added, so the entry already in the list has to be updated and saved
  // again.
  const Json result = {{"won", true}, {"add_exp", 12}, {"levels", {3, 4}}, {"hp", 9}};
  std::int64_t id = 0;
  {
    RecordStore store(dir.path(), pass);
    FightRecords records(store);
    FightRecord fight = a_fight(QStringLiteral("小工"));
    fight.speed = 3;
    // An earlier fight that gets no result shows that set_result() goes by id, and that the
    // defaults are an empty object and speed 1.
    records.add(a_fight(QStringLiteral("前")));
    id = records.add(fight);
    records.set_result(id, result);
    records.set_result(99, Json{{"won", false}});  // no such fight: nothing changes
    store.flush();
  }
  RecordStore store(dir.path(), pass);
  FightRecords records(store);
  records.load();
  ASSERT_EQ(records.fights().size(), 2u);
  const FightRecord* back = records.find(id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->speed, 3);
  EXPECT_EQ(back->result, result);
  EXPECT_EQ(records.fights().front().result, Json::object());
  EXPECT_EQ(records.fights().front().speed, 1);
}

TEST(FightRecords, ReadBackTolerantlyAndDropOnlyTheEntriesThatCannotBeReplayed) {
  TempDir dir;
  RecordStore store(dir.path(), pass);
  Json good = a_fight(QStringLiteral("小工")).to_json();
  // Must load as the integer 7, just as the draws must equal 0, 3, 1, for the record to match the
  // sample below.
  good["id"] = 7.0;  // whole numbers written as reals
  good["draws"] = Json::array({0.0, 3.0, 1});
  Json gap = a_fight(QStringLiteral("缺")).to_json();
  gap["draws"] = Json::array({0, "x"});  // a draw that is not a number
  Json odd_step = a_fight(QStringLiteral("怪")).to_json();
  odd_step["steps"] = Json::array({Json::array({"fly", 0, 0})});
  Json no_player = a_fight(QStringLiteral("空")).to_json();
  no_player.erase("player_info");
  Json older = a_fight(QStringLiteral("旧")).to_json();  // from before speeds were kept
  older.erase("speed");
  older["id"] = 8;
  Json too_fast = a_fight(QStringLiteral("快")).to_json();
  too_fast["speed"] = 4;  // no pace the game plays at
  Json still = a_fight(QStringLiteral("停")).to_json();
  still["speed"] = 0;
  // Of eight entries two survive: the one with whole reals and the one lacking a speed, which
  // reads as 1. The saved last_id of 9 outranks the highest surviving id, 8, so the next fight
  // gets 10.
  store.write(FightRecords::file_name,
              Json{{"last_id", 9},
                   {"fights", {good, gap, odd_step, no_player, 5, older, too_fast, still}}});
  store.flush();
  FightRecords records(store);
  records.load();
  ASSERT_EQ(records.fights().size(), 2u);
  FightRecord want = a_fight(QStringLiteral("小工"));
  want.id = 7;
  EXPECT_EQ(records.fights()[0], want);
  EXPECT_EQ(records.fights()[1].enemy_name, QStringLiteral("旧"));
  EXPECT_EQ(records.fights()[1].speed, 1);
  EXPECT_EQ(records.add(a_fight(QStringLiteral("下"))), 10);
}

TEST(FightRecords, ADamagedFileIsSetAsideAndTheListStartsEmptyWithIdsTheOldLogNeverNamed) {
  TempDir dir;
  // With no file to load, ids start one above this clock reading in milliseconds, not at 1.
  const auto wall_clock_ms = [] { return std::int64_t{1'798'000'000'000}; };
  {
    RecordStore store(dir.path(), pass);
    FightRecords records(store, wall_clock_ms);
    records.load();
    EXPECT_EQ(records.add(a_fight(QStringLiteral("小工"))), 1'798'000'000'001);
    EXPECT_EQ(records.add(a_fight(QStringLiteral("小工"))), 1'798'000'000'002);
    store.flush();
  }
  const auto path = dir.path() / FightRecords::file_name;
  {
    // Flipped, not overwritten: the sealed bytes differ at every write, and may hold any value.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(-3, std::ios::end);
    const char c = static_cast<char>(f.get());
    // Reading moved the position past the byte, and a file stream needs a seek between reading and
    // writing. XOR with a nonzero mask changes whatever value was there.
    f.seekp(-3, std::ios::end);
    f.put(static_cast<char>(c ^ 0x5a));
  }
  RecordStore store(dir.path(), pass);
  std::string kept_as;
  // Set before load(), because reading the file is what finds the damage.
  store.set_damage_listener([&](const SetAside& d) { kept_as = d.kept_as; });
  // Ten minutes later, or 600'000 ms, which puts the new ids above both ids given out before the
  // damage.
  const auto later_ms = [] { return std::int64_t{1'798'000'600'000}; };
  FightRecords records(store, later_ms);
  records.load();
  EXPECT_TRUE(records.fights().empty());
  EXPECT_FALSE(kept_as.empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / kept_as));
  // A log entry naming fight 1'798'000'000'001 must not open this new fight.
  EXPECT_EQ(records.add(a_fight(QStringLiteral("新"))), 1'798'000'600'001);
}

TEST(FightDice, ARecordingGivesTheSameDrawsAndItsPlaybackGivesThemBack) {
  // Equal seeds give equal sequences, so the plain generator shows what the recorded one should
  // return. Whole and real draws alternate here but are kept in two separate lists.
  SeededRandom plain(42);
  SeededRandom inner(42);
  RecordingRandom recording(inner);
  std::vector<std::int64_t> want;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(recording.range(0, i), plain.range(0, i));
    EXPECT_EQ(recording.real(), plain.real());
  }
  PlaybackRandom playback(recording.draws(), recording.reals());
  SeededRandom again(42);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(playback.range(0, i), again.range(0, i));
    EXPECT_EQ(playback.real(), again.real());
  }
  EXPECT_TRUE(playback.used_up());
  EXPECT_FALSE(playback.diverged());
  // Asking beyond the record, or for a range the recorded draw is not in, is a divergence.
  EXPECT_EQ(playback.range(3, 9), 3);
  EXPECT_TRUE(playback.diverged());
  // The recorded 5 lies outside 0..2, so playback answers with the low end, 0, and marks the
  // divergence.
  PlaybackRandom narrow({5}, {});
  EXPECT_EQ(narrow.range(0, 2), 0);
  EXPECT_TRUE(narrow.diverged());
}

}  // namespace
}  // namespace wuxin
