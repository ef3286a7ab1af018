#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/log_game.h"

namespace wuxin {
namespace {

constexpr const char* pass = "test-pass-phrase-0123456789a";

QDateTime fixed_time() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); }

struct LogFixture : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>(dir.path(), pass);

  LogGame make_log() { return LogGame(*store, fixed_time); }
  void restart() {
    store.reset();
    store = std::make_unique<RecordStore>(dir.path(), pass);
  }
  void write_raw_log(const std::string& json_text) {
    store->write_text(LogGame::file_name, json_text);
    restart();
  }
};

TEST_F(LogFixture, FirstEntryOfAFreshInstallIsNumberZeroAndCreatesTheFile) {
  auto log = make_log();
  EXPECT_FALSE(log.has_load());
  log.add_log("游戏开始.", "系统", "T9");
  EXPECT_TRUE(log.has_load());
  EXPECT_EQ(log.logNum(), 1);
  ASSERT_TRUE(store->flush());

  const RecordRead read = store->read(LogGame::file_name);
  ASSERT_TRUE(read.found());
  ASSERT_EQ(read.value.size(), 1u);
  const Json& e = read.value.at("0");
  EXPECT_EQ(e.at("log_main"), "游戏开始.");
  EXPECT_EQ(e.at("log_type"), "系统");
  EXPECT_EQ(e.at("log_tier"), "T9");
  EXPECT_EQ(e.at("real_time"), "2026-03-04 05:06:07");
  EXPECT_EQ(e.at("game_time"), "2026-03-04 05:06:07");
}

TEST_F(LogFixture, NumberingContinuesAcrossARestart) {
  {
    auto log = make_log();
    for (int i = 0; i < 42; ++i) log.add_log(QString("第%1条").arg(i), "基本", "T1");
  }
  restart();
  auto log = make_log();
  log.add_log("游戏继续.", "系统", "T9");
  EXPECT_EQ(log.logNum(), 43);
  ASSERT_NE(log.entry(42), nullptr);
  EXPECT_EQ(log.entry(42)->log_main, "游戏继续.");
  EXPECT_EQ(log.entry(41)->log_main, "第41条");
  EXPECT_EQ(log.all_log().size(), 43u);
}

TEST_F(LogFixture, ReadsTextKeysGapsAndAKeyWrittenTwice) {
  write_raw_log(
      R"({"0":{"log_main":"a","log_type":"系统","log_tier":"T9","real_time":"x","game_time":"x"},)"
      R"("5":{"log_main":"old","log_type":"基本","log_tier":"T1","real_time":"y","game_time":"y"},)"
      R"("5":{"log_main":"new","log_type":"基本","log_tier":"T1","real_time":"z","game_time":"z"}})");
  auto log = make_log();
  EXPECT_TRUE(log.load_log());
  EXPECT_EQ(log.logNum(), 6);  // a gap is not filled
  EXPECT_EQ(log.entry(5)->log_main, "new");
  EXPECT_EQ(log.entry(1), nullptr);

  log.add_log("b", "基本", "T1");
  ASSERT_TRUE(store->flush());
  const RecordRead read = store->read(LogGame::file_name);
  ASSERT_TRUE(read.found());
  EXPECT_EQ(read.value.size(), 3u);
  EXPECT_EQ(read.value.at("6").at("log_main"), "b");
}

// A fight's entry names the record of the fight; entries of older builds have none, and a key
// that is no whole number names none either.
TEST_F(LogFixture, AFightsEntryNamesItsRecordAcrossARestartAndOlderEntriesReadWithout) {
  write_raw_log(
      R"({"0":{"log_main":"old","log_type":"基本","log_tier":"T1","real_time":"x","game_time":"x"},)"
      R"("1":{"log_main":"real","fight":4.0},"2":{"log_main":"text","fight":"4"},)"
      R"("3":{"log_main":"part","fight":4.5},"4":{"log_main":"twice","fight":1,"fight":2}})");
  {
    auto log = make_log();
    log.add_log("战斗胜利 —— 小工", "基本", "T5", 7);
    log.add_log("游戏继续.", "系统", "T9");
    ASSERT_TRUE(store->flush());
    const RecordRead read = store->read(LogGame::file_name);
    ASSERT_TRUE(read.found());
    EXPECT_EQ(read.value.at("5").at("fight"), 7);
    EXPECT_FALSE(read.value.at("6").contains("fight"));
  }
  restart();
  auto log = make_log();
  log.load_log();
  const std::pair<std::int64_t, std::optional<std::int64_t>> want[] = {
      {0, std::nullopt}, {1, 4}, {2, std::nullopt}, {3, std::nullopt}, {4, 2}, {5, 7},
      {6, std::nullopt}};
  for (const auto& [number, fight] : want) {
    ASSERT_NE(log.entry(number), nullptr) << number;
    EXPECT_EQ(log.entry(number)->fight, fight) << number;
  }
  EXPECT_EQ(log.entry(5)->log_main, "战斗胜利 —— 小工");
}

// An authentic log can still carry numbers no build of the game wrote: the largest 64-bit
// number once overflowed the next entry's number.
TEST_F(LogFixture, EntryNumbersPastWhatTheLogCanCountAreLeftOut) {
  write_raw_log(R"({"3":{"log_main":"a"},"9223372036854775807":{"log_main":"max"},)"
                R"("9007199254740993":{"log_main":"past"},"-1":{"log_main":"neg"}})");
  auto log = make_log();
  EXPECT_TRUE(log.load_log());
  EXPECT_EQ(log.all_log().size(), 1u);
  EXPECT_EQ(log.logNum(), 4);
  log.add_log("b", "基本", "T1");
  EXPECT_EQ(log.entry(4)->log_main, "b");

  write_raw_log(R"({"9007199254740992":{"log_main":"last"}})");
  auto full = make_log();
  full.add_log("c", "基本", "T1");
  EXPECT_EQ(full.logNum(), 9007199254740994);
}

// A damaged journal is kept aside for support, like every other record, and the player is
// told; a new log begins beside it.
TEST_F(LogFixture, ADamagedLogIsSetAsideReportedOnceAndANewOneBegins) {
  const struct {
    const char* name;
    std::string bytes;  // empty: sealed text below
    std::string text;
  } cases[] = {
      {"not JSON", {}, "not json"},
      {"not an object", {}, "[1,2]"},
      {"cut JSON", {}, R"({"0":{"log_main":"a")"},
      {"does not decrypt", "garbage", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    if (c.bytes.empty()) {
      write_raw_log(c.text);
    } else {
      std::ofstream(dir.path() / LogGame::file_name, std::ios::binary | std::ios::trunc) << c.bytes;
      restart();
    }
    const std::string damaged = [&] {
      std::ifstream in(dir.path() / LogGame::file_name, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::vector<std::string> told;
    store->set_damage_listener([&](const SetAside& a) { told.push_back(a.kept_as); });
    auto log = make_log();
    log.add_log("游戏开始.", "系统", "T9");
    log.add_log("游戏继续.", "系统", "T9");
    EXPECT_EQ(log.logNum(), 2);
    EXPECT_EQ(told, std::vector<std::string>{"GameLog.sav.corrupt"});
    ASSERT_TRUE(store->flush());
    std::ifstream in(dir.path() / "GameLog.sav.corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_EQ(store->read(LogGame::file_name).value.size(), 2u);
  }
}

TEST_F(LogFixture, EveryEntryIsOnFileAfterEachAdd) {
  auto log = make_log();
  for (int i = 0; i < 300; ++i) {
    log.add_log(QString("条目%1").arg(i), "基本", "T1");
    if (i % 97 == 0) {
      const RecordRead read = store->read(LogGame::file_name);  // read-your-writes
      ASSERT_TRUE(read.found());
      EXPECT_EQ(read.value.size(), static_cast<std::size_t>(i + 1));
    }
  }
  restart();
  auto again = make_log();
  again.load_log();
  EXPECT_EQ(again.all_log(), log.all_log());
}

TEST_F(LogFixture, TextsNeedingEscapesComeBackExactly) {
  const QString odd = QStringLiteral("刀锯狱——探索结束。\n探索进度 + 7 \"引\" \\ \t\x01 end");
  {
    auto log = make_log();
    log.add_log(odd, "基本", "T1");
  }
  restart();
  const RecordRead read = store->read(LogGame::file_name);
  ASSERT_TRUE(read.found()) << "the hand-written fragments are valid JSON";
  EXPECT_EQ(QString::fromStdString(read.value.at("0").at("log_main").get<std::string>()), odd);
  auto log = make_log();
  log.load_log();
  EXPECT_EQ(log.entry(0)->log_main, odd);
}

}  // namespace
}  // namespace wuxin
