/*
 * Tests the game log against real files in a temporary folder: numbering, segments of 1000
 * entries, conversion of the older single file, damage, and the tallies kept in a summary. Each
 * test builds a LogGame on the fixture's RecordStore, and restart() replaces the store to play the
 * next start of the game on the same folder. WatchedFiles sits below the store and notes which
 * records are written, so tests can check what a save costs as well as what it holds. Pending
 * writes have to be flushed, or the store replaced, before a test looks at the files directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/file_ops.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/log_game.h"

namespace wuxin {
namespace {

constexpr const char* pass = "test-pass-phrase-0123456789a";

// A clock that stands still, so the time stamps of an entry can be compared exactly.
QDateTime fixed_time() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); }

// Real files; notes the records written and can refuse to write those named.
class WatchedFiles final : public FileOps {
 public:
  explicit WatchedFiles(std::filesystem::path root) : root_(std::move(root)) {}
  std::error_code open_write(const std::filesystem::path& file, int& fd) override {
    std::string rel = file.lexically_relative(root_).generic_string();
    // Expects each file opened for writing to be a temporary one: "log/0.sav.tmp" is noted as
    // "log/0.sav", the name tests compare with and refuse.
    rel.resize(rel.size() - 4);  // ".tmp"
    const std::lock_guard lock(mutex_);
    // Noted before the refusal is looked up, so a refused attempt is in the list as well.
    written_.push_back(rel);
    if (refused_.contains(rel)) return std::make_error_code(std::errc::no_space_on_device);
    return FileOps::open_write(file, fd);
  }
  void refuse(const std::string& rel) {
    const std::lock_guard lock(mutex_);
    refused_.insert(rel);
  }
  std::vector<std::string> take() {
    const std::lock_guard lock(mutex_);
    // Empties the list while handing it over, so each call gives just the writes since the one
    // before.
    return std::exchange(written_, {});
  }

 private:
  std::filesystem::path root_;
  std::mutex mutex_;
  std::vector<std::string> written_;
  std::set<std::string> refused_;
};

std::string segment(std::int64_t n) { return LogGame::segment_path(n); }

// An old single-file log of the entries first..last, as an older build wrote it.
std::string old_log_text(int first, int last) {
  // Built by hand, so the reading side is tested without the writing side. The same shape serves
  // as a segment: 2000 to 2600 gives 601 entries that belong in segment 2.
  std::string text = "{";
  for (int i = first; i <= last; ++i) {
    if (i > first) text += ",";
    text +=
        "\"" + std::to_string(i) + "\":{\"log_main\":\"第" + std::to_string(i) +
        "条\",\"log_type\":\"基本\",\"log_tier\":\"T1\",\"real_time\":\"x\",\"game_time\":\"x\"}";
  }
  return text + "}";
}

struct LogFixture : ::testing::Test {
  testing::TempDir dir;
  // Declaration order matters: the store is built from dir and files, and is destroyed before
  // them, while the folder is still there.
  std::shared_ptr<WatchedFiles> files = std::make_shared<WatchedFiles>(dir.path());
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>(dir.path(), pass, files);

  LogGame make_log() { return LogGame(*store, fixed_time); }
  void restart() {
    // The old store goes first, so its pending writes are done before the next one opens the
    // folder. The new WatchedFiles starts with an empty list and refuses nothing.
    store.reset();
    files = std::make_shared<WatchedFiles>(dir.path());
    store = std::make_unique<RecordStore>(dir.path(), pass, files);
  }
  void write_raw(const std::string& rel, const std::string& json_text) {
    store->write_text(rel, json_text);
    // A new store, so the log made next reads the text from disk as a new run would.
    restart();
  }
  void write_raw_log(const std::string& json_text) { write_raw(LogGame::file_name, json_text); }
  static void add_entries(LogGame& log, int n) {
    // The text carries the entry's own number, so a test can tell whether entry(1234) really is
    // the one added as 1234.
    for (int i = 0; i < n; ++i) log.add_log(QString("第%1条").arg(log.logNum()), "基本", "T1");
  }
  bool on_disk(const std::string& rel) const { return std::filesystem::exists(dir.path() / rel); }
  std::size_t entries_in(const std::string& rel) { return store->read(rel).value.size(); }
};

TEST_F(LogFixture, FirstEntryOfAFreshInstallIsNumberZeroAndCreatesTheFirstSegment) {
  auto log = make_log();
  EXPECT_FALSE(log.has_load());
  log.add_log("游戏开始.", "系统", "T9");
  EXPECT_TRUE(log.has_load());
  // logNum() is the number the next entry will get, hence 1 after entry 0.
  EXPECT_EQ(log.logNum(), 1);
  ASSERT_TRUE(store->flush());

  const RecordRead read = store->read(segment(0));
  ASSERT_TRUE(read.found());
  ASSERT_EQ(read.value.size(), 1u);
  const Json& e = read.value.at("0");
  EXPECT_EQ(e.at("log_main"), "游戏开始.");
  EXPECT_EQ(e.at("log_type"), "系统");
  EXPECT_EQ(e.at("log_tier"), "T9");
  EXPECT_EQ(e.at("real_time"), "2026-03-04 05:06:07");
  EXPECT_EQ(e.at("game_time"), "2026-03-04 05:06:07");
  EXPECT_FALSE(on_disk(LogGame::file_name));
}

TEST_F(LogFixture, NumberingContinuesAcrossARestartWithinAndPastSegments) {
  // 42 entries stay inside segment 0. 2345 fill segments 0 and 1 and put 345 into segment 2; the
  // entry added after the restart makes that 346.
  for (const int n : {42, 2345}) {
    SCOPED_TRACE(n);
    restart();
    // Removed after the restart, not before: a write still pending in the old store could
    // otherwise bring the folder back, and the second round would count on from the first.
    std::filesystem::remove_all(dir.path() / LogGame::folder);
    {
      auto log = make_log();
      add_entries(log, n);
    }
    restart();
    auto log = make_log();
    log.add_log("游戏继续.", "系统", "T9");
    EXPECT_EQ(log.logNum(), n + 1);
    EXPECT_EQ(log.entry(n)->log_main, "游戏继续.");
    EXPECT_EQ(log.entry(n - 1)->log_main, QString("第%1条").arg(n - 1));
    EXPECT_EQ(log.entry(0)->log_main, "第0条");
    EXPECT_FALSE(log.entry(n + 1));
    EXPECT_EQ(log.read_all().size(), static_cast<std::size_t>(n + 1));
  }
  EXPECT_EQ(entries_in(segment(0)), 1000u);
  EXPECT_EQ(entries_in(segment(2)), 346u);
}

// An entry costs the same whatever the log holds: only the last segment is written, and the
// summary once as a segment fills.
TEST_F(LogFixture, ASaveWritesOnlyTheLastSegment) {
  auto log = make_log();
  // Numbers 0 to 1997, two short of filling segment 1. The four adds below are 1998 and 1999 in
  // segment 1, then 2000 and 2001 in segment 2; the summary is written once, along with 2000.
  add_entries(log, 1998);
  ASSERT_TRUE(store->flush());
  // Drops the writes of the preparation from the list.
  files->take();
  for (int i = 0; i < 4; ++i) {
    add_entries(log, 1);
    // Flushed after each add, so every save is seen as a write of its own.
    ASSERT_TRUE(store->flush());
  }
  EXPECT_EQ(files->take(), std::vector<std::string>({segment(1), segment(1), segment(2),
                                                     LogGame::summary_path(), segment(2)}));
  restart();
  auto again = make_log();
  again.load_log();
  EXPECT_EQ(files->take(), std::vector<std::string>()) << "loading writes nothing";
  EXPECT_EQ(again.logNum(), 2002);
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
  EXPECT_FALSE(log.entry(1));

  log.add_log("b", "基本", "T1");
  ASSERT_TRUE(store->flush());
  const RecordRead read = store->read(segment(0));
  ASSERT_TRUE(read.found());
  // Entries 0, 5 and 6: the key written twice counts once, with its later value, and the new entry
  // follows the highest number, not the number of entries.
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
    const RecordRead read = store->read(segment(0));
    ASSERT_TRUE(read.found());
    EXPECT_EQ(read.value.at("5").at("fight"), 7);
    // Without a fight the key is left out altogether, not written as null.
    EXPECT_FALSE(read.value.at("6").contains("fight"));
  }
  restart();
  auto log = make_log();
  log.load_log();
  // 4.0 is a whole number and is taken as 4; the text "4" and the fraction 4.5 name no record, yet
  // their entries still read. Of the key written twice the later value, 2, counts. Entries 5 and 6
  // are the two added above.
  const std::pair<std::int64_t, std::optional<std::int64_t>> want[] = {
      {0, std::nullopt}, {1, 4}, {2, std::nullopt}, {3, std::nullopt}, {4, 2}, {5, 7},
      {6, std::nullopt}};
  for (const auto& [number, fight] : want) {
    ASSERT_TRUE(log.entry(number)) << number;
    EXPECT_EQ(log.entry(number)->fight, fight) << number;
  }
  EXPECT_EQ(log.entry(5)->log_main, "战斗胜利 —— 小工");
}

// An authentic log can still carry numbers no build of the game wrote: the largest 64-bit
// number once overflowed the next entry's number. A segment holds only its own numbers.
TEST_F(LogFixture, EntryNumbersOutsideWhatTheLogCanCountOrTheSegmentHoldsAreLeftOut) {
  write_raw_log(R"({"3":{"log_main":"a"},"9223372036854775807":{"log_main":"max"},)"
                R"("9007199254740993":{"log_main":"past"},"-1":{"log_main":"neg"}})");
  auto log = make_log();
  EXPECT_TRUE(log.load_log());
  // Just entry 3 is left, so the next number is 4. The key ending in 993 is one past 2^53, the
  // highest number the log takes.
  EXPECT_EQ(log.read_all().size(), 1u);
  EXPECT_EQ(log.logNum(), 4);
  log.add_log("b", "基本", "T1");
  EXPECT_EQ(log.entry(4)->log_main, "b");

  // Exactly 2^53 is still read. The entry added below gets the number ending in 993, and logNum()
  // then stands at the one ending in 994.
  write_raw_log(R"({"9007199254740992":{"log_main":"last"}})");
  auto full = make_log();
  full.add_log("c", "基本", "T1");
  EXPECT_EQ(full.logNum(), 9007199254740994);

  restart();
  std::filesystem::remove_all(dir.path());
  std::filesystem::create_directories(dir.path());
  // Segment 1 holds 1000 to 1999, so 999 and 2000 are left out and 1000 alone is counted.
  write_raw(segment(1),
            R"({"999":{"log_main":"x"},"1000":{"log_main":"y"},"2000":{"log_main":"z"}})");
  {
    auto strayed = make_log();
    EXPECT_EQ(strayed.read_all().size(), 1u);
    EXPECT_EQ(strayed.logNum(), 1001);
    strayed.add_log("w", "基本", "T1");
  }
  restart();
  auto again = make_log();
  again.load_log();
  EXPECT_EQ(again.logNum(), 1002) << "the text read is written on, as it was";
  // Entries 1000 and 1001; the strays are not counted on the second reading either.
  EXPECT_EQ(again.read_all().size(), 2u);

  // An empty object with white space in and around it: the first entry put into it must not get a
  // comma before it, or the record would no longer parse.
  write_raw(segment(1), " \n{ \t}\r\n");
  auto blank = make_log();
  blank.add_log("x", "基本", "T1");
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(entries_in(segment(1)), 1u);
}

// A damaged old journal is kept aside for support, like every other record, and the player is
// told; a new log begins beside it.
TEST_F(LogFixture, ADamagedOldLogIsSetAsideReportedOnceAndANewOneBegins) {
  // The first three are sealed properly and fail on their content; the last cannot be opened at
  // all.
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
    // Taken before any log is made, to compare the file kept aside byte for byte.
    const std::string damaged = [&] {
      std::ifstream in(dir.path() / LogGame::file_name, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::vector<std::string> told;
    // Set on the store the log will use, and before the first add, since that is what loads the
    // old file and finds the damage.
    store->set_damage_listener([&](const SetAside& a) { told.push_back(a.kept_as); });
    auto log = make_log();
    log.add_log("游戏开始.", "系统", "T9");
    log.add_log("游戏继续.", "系统", "T9");
    EXPECT_EQ(log.logNum(), 2);
    EXPECT_EQ(told, std::vector<std::string>{"GameLog.sav.corrupt"});
    ASSERT_TRUE(store->flush());
    std::ifstream in(dir.path() / "GameLog.sav.corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_EQ(entries_in(segment(0)), 2u);
  }
}

TEST_F(LogFixture, AnOldLogIsConvertedIntoSegmentsOnceAndThenRemoved) {
  write_raw_log(old_log_text(0, 2499));
  auto log = make_log();
  EXPECT_TRUE(log.load_log());
  EXPECT_EQ(log.logNum(), 2500);
  // Looked up without a flush: load_log() itself must have finished with the old file when it
  // returns.
  EXPECT_FALSE(on_disk(LogGame::file_name));
  EXPECT_EQ(entries_in(segment(0)), 1000u);
  EXPECT_EQ(entries_in(segment(1)), 1000u);
  EXPECT_EQ(entries_in(segment(2)), 500u);
  const auto tallies = log.tallies();
  ASSERT_EQ(tallies.size(), 3u);
  // Counts are keyed by tier and then type, the reverse of the order add_log() takes them in.
  EXPECT_EQ(tallies[0].second.counts,
            (std::map<std::pair<QString, QString>, std::int64_t>{{{"T1", "基本"}, 1000}}));
  // Forgets the writes of the conversion; the check at the end then shows that the next start does
  // not convert again and writes the last segment alone.
  files->take();

  restart();
  auto again = make_log();
  again.add_log("游戏继续.", "系统", "T9");
  EXPECT_EQ(again.logNum(), 2501);
  EXPECT_EQ(again.entry(1234)->log_main, "第1234条");
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(files->take(), std::vector<std::string>({segment(2)}));
}

// The old file goes only once every segment is on disk. Until then every start converts
// again, and leaves alone the segments already there: they may hold entries made since.
TEST_F(LogFixture, AConversionCutShortIsDoneAgainAtTheNextStart) {
  write_raw_log(old_log_text(0, 2499));
  // The conversion fails at the middle segment. The log in memory is still whole, with 2500
  // entries, but the old file has to stay, as it alone holds 1000 to 1999 on disk.
  files->refuse(segment(1));
  {
    auto log = make_log();
    log.load_log();
    EXPECT_EQ(log.logNum(), 2500);
  }
  EXPECT_TRUE(on_disk(LogGame::file_name));
  EXPECT_TRUE(on_disk(segment(0)));
  EXPECT_FALSE(on_disk(segment(1)));

  // Meanwhile the last segment got entries the old file does not have.
  store->write_text(segment(2), old_log_text(2000, 2600));
  restart();
  auto log = make_log();
  log.load_log();
  EXPECT_FALSE(on_disk(LogGame::file_name));
  // Segment 2 was kept with its 601 entries up to 2600. Had the second conversion written over it,
  // the count would be back at 2500 and 2500 to 2600 would be lost.
  EXPECT_EQ(log.logNum(), 2601);
  EXPECT_EQ(log.read_all().size(), 2601u);
  EXPECT_EQ(log.entry(1500)->log_main, "第1500条");
  std::int64_t tallied = 0;
  // The tallies must follow the segments as they are on disk: 1000 + 1000 + 601.
  for (const auto& [s, t] : log.tallies()) tallied += t.entries();
  EXPECT_EQ(tallied, 2601);
}

// A damaged segment is kept aside and told once; the rest of the log still reads. When it was
// the last one, the numbering goes on past it, so no number is given twice.
TEST_F(LogFixture, ADamagedSegmentIsSetAsideToldOnceAndTheRestOfTheLogReads) {
  // Segment 1 lies in the middle, segment 2 is the last one with 500 of its 1000 numbers used.
  for (const std::int64_t damaged : {1, 2}) {
    SCOPED_TRACE(damaged);
    restart();
    std::filesystem::remove_all(dir.path() / LogGame::folder);
    {
      auto log = make_log();
      add_entries(log, 2500);
    }
    restart();
    // Written between two restarts: the first finishes the pending writes, which could otherwise
    // replace the garbage, and the second gives a store that has not read the segment yet.
    std::ofstream(dir.path() / segment(damaged), std::ios::binary | std::ios::trunc) << "garbage";
    restart();
    std::vector<std::string> told;
    store->set_damage_listener([&](const SetAside& a) { told.push_back(a.kept_as); });
    auto log = make_log();
    log.load_log();
    const auto all = log.read_all();
    EXPECT_EQ(told, std::vector<std::string>{segment(damaged) + ".corrupt"});
    EXPECT_TRUE(all.contains(999));
    EXPECT_EQ(all.contains(1000), damaged != 1);
    // A second reading gives the same entries and reports nothing new.
    EXPECT_EQ(log.read_all(), all);
    EXPECT_EQ(told.size(), 1u) << "told once";
    if (damaged == 2) {
      // What segment 2 held is unknown, so all its numbers, 2000 to 2999, count as used.
      EXPECT_EQ(log.logNum(), 3000);
      log.add_log("游戏继续.", "系统", "T9");
      EXPECT_EQ(log.entry(3000)->log_main, "游戏继续.");
    }
  }
}

// The summary only saves reading every segment when the log screen opens: missing, damaged or
// behind, it is made again from the segments, and a segment read is trusted over it.
TEST_F(LogFixture, TalliesComeFromTheSegmentsWhateverTheSummarySays) {
  {
    auto log = make_log();
    // Segment 0 gets 1000 entries of one kind; segment 1 gets 500 of that kind and one of another,
    // hence two counts there.
    add_entries(log, 1500);
    log.add_log("查看 —— 小工", "查看", "T3");
    EXPECT_EQ(log.tallies().size(), 2u);
  }
  restart();
  const auto expected = make_log().tallies();
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(expected[0].second.entries(), 1000);
  EXPECT_EQ(expected[1].second.counts.size(), 2u);

  const struct {
    const char* name;
    std::string text;  // empty: no summary
  } cases[] = {{"missing", {}},
               {"not JSON", "not json"},
               {"of another shape", R"({"segments":[1,2]})"},
               {"listing a segment that is not there", R"({"segments":{"7":[["T1","基本",3]]}})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    std::filesystem::remove(dir.path() / LogGame::summary_path());
    if (!c.text.empty()) write_raw(LogGame::summary_path(), c.text);
    restart();
    auto log = make_log();
    EXPECT_EQ(log.tallies(), expected);
    ASSERT_TRUE(store->flush());
    restart();
    // A further start after the first has flushed: whatever summary that one left must give the
    // same tallies.
    EXPECT_EQ(make_log().tallies(), expected) << "made again";
  }

  // Well formed but wrong: it claims 4 entries for a segment of 1000. It is believed until page(0)
  // reads the segment, whose own count then replaces it.
  write_raw(LogGame::summary_path(), R"({"segments":{"0":[["T9","系统",4]]}})");
  auto log = make_log();
  EXPECT_EQ(log.tallies()[0].second.entries(), 4) << "taken until the segment is read";
  EXPECT_EQ(log.page(0)->entries.size(), 1000u);
  EXPECT_EQ(log.tallies(), expected);
}

TEST_F(LogFixture, EveryEntryIsOnFileAfterEachAdd) {
  auto log = make_log();
  for (int i = 0; i < 300; ++i) {
    log.add_log(QString("条目%1").arg(i), "基本", "T1");
    if (i % 97 == 0) {
      // No flush before this: the store has to answer with the latest text even while its write is
      // pending. Checked at i = 0, 97, 194 and 291.
      const RecordRead read = store->read(segment(0));  // read-your-writes
      ASSERT_TRUE(read.found());
      EXPECT_EQ(read.value.size(), static_cast<std::size_t>(i + 1));
    }
  }
  restart();
  auto again = make_log();
  EXPECT_EQ(again.read_all(), log.read_all());
}

TEST_F(LogFixture, TextsNeedingEscapesComeBackExactly) {
  // Line break, quotes, backslash, tab and a control character all need escaping in JSON. The
  // space after \x01 ends the escape; without it the "e" of "end" would be read as another hex
  // digit.
  const QString odd = QStringLiteral("刀锯狱——探索结束。\n探索进度 + 7 \"引\" \\ \t\x01 end");
  {
    auto log = make_log();
    log.add_log(odd, "基本", "T1");
  }
  restart();
  // Read past LogGame first, so a fragment that is not valid JSON shows here and not as a lost
  // entry.
  const RecordRead read = store->read(segment(0));
  ASSERT_TRUE(read.found()) << "the hand-written fragments are valid JSON";
  EXPECT_EQ(QString::fromStdString(read.value.at("0").at("log_main").get<std::string>()), odd);
  auto log = make_log();
  log.load_log();
  EXPECT_EQ(log.entry(0)->log_main, odd);
}

TEST(LogPaths, SegmentsAreNamedByNumberInOneSpellingOnly) {
  EXPECT_EQ(LogGame::segment_path(0), "log/0.sav");
  EXPECT_EQ(LogGame::segment_path(12), "log/12.sav");
  // 9007199254740 is the highest segment: 2^53 divided by 1000, rounded down. The next one up is
  // refused below.
  for (const char* rel : {"log/0.sav", "log/12.sav", "log/summary.sav", "log/9007199254740.sav"})
    EXPECT_TRUE(LogGame::is_log_path(rel)) << rel;
  // A leading zero or a sign would give one segment a second name, so those spellings are refused,
  // as are files set aside, temporary files and other folders.
  for (const char* rel :
       {"log/012.sav", "log/-1.sav", "log/+1.sav", "log/1.sav.tmp", "log/x.sav", "log/.sav",
        "log/1.sav.corrupt", "log/9007199254741.sav", "log/sub/1.sav", "GameLog.sav", "info/1.sav"})
    EXPECT_FALSE(LogGame::is_log_path(rel)) << rel;
}

}  // namespace
}  // namespace wuxin
