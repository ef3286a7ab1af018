/*
 * Tests LogScreen, which turns a LogGame into a list with the newest entry on top, filter buttons
 * for tier and type, a view scrolled by dragging, and requests to replay a fight. The tests fill a
 * log over a RecordStore in a temporary directory, show a screen and read back its rows, buttons
 * and scroll position. Showing the screen or pressing a filter rebuilds the list, and an entry
 * added while it is open waits for that. One fixture holds a short log; the other holds 5000
 * entries spread over segment files and notes which files are read, so that loading by need can be
 * checked.
 */
#include "screens/scene/log_screen.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fight_records.h"
#include "foundation/file_ops.h"
#include "foundation/record_store.h"
#include "support/temp_dir.h"
#include "world/log_game.h"

namespace wuxin {
namespace {

// Stores that reopen a directory get the same phrase as the store that wrote it.
constexpr const char* pass = "test-pass-phrase-0123456789a";

// The order of the members matters: the log is made from the store and the screen from the log. In
// testing::TempDir the name testing is the project's own namespace; gtest's is written with a
// leading :: and its TempDir is a function, not a type.
struct LogScreenFixture : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>(dir.path(), pass);
  std::unique_ptr<LogGame> log = make_log();
  LogScreen screen{*log};

  // The clock gives one fixed moment, so the time of an entry can be compared as an exact string.
  std::unique_ptr<LogGame> make_log() {
    return std::make_unique<LogGame>(*store,
                                     [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
  }
  void add(const char* text, const char* type, const char* tier) { log->add_log(text, type, tier); }
  // Reads the rows from the top down, so one comparison checks both the filtering and the order.
  QStringList shown_texts() const {
    QStringList out;
    for (int row = 0; row < screen.entries().count(); ++row)
      out << screen.entries().at(row).log_main;
    return out;
  }
  static QStringList names(const QVariantList& buttons) {
    QStringList out;
    for (const QVariant& b : buttons) out << b.toMap().value("name").toString();
    return out;
  }
  // Stops at the first button marked active and gives an empty string when none is.
  static QString active(const QVariantList& buttons) {
    for (const QVariant& b : buttons)
      if (b.toMap().value("active").toBool()) return b.toMap().value("name").toString();
    return {};
  }
};

// The hint tells two empty lists apart: 尚无日志 for a log with no entries, 没有相符的日志 for entries that
// are all filtered out.
TEST_F(LogScreenFixture, AnEmptyLogGivesAnEmptyScreenWithNoButtons) {
  screen.show();
  EXPECT_TRUE(screen.shown());
  EXPECT_TRUE(log->has_load()) << "the screen reads the log when nothing else did";
  EXPECT_EQ(screen.entries().count(), 0);
  EXPECT_TRUE(screen.tier_buttons().isEmpty());
  EXPECT_TRUE(screen.type_buttons().isEmpty());
  EXPECT_EQ(screen.empty_hint(), QStringLiteral("尚无日志"));
}

// The tiers are added as T9, T1, T11, T1, yet the buttons read T1, T9, so the order of adding does
// not decide. The T11 entry gets no button but keeps its row, which is why four rows show.
TEST_F(LogScreenFixture, ButtonsFollowTheFixedOrderOfWhatIsPresentAndEntriesComeNewestFirst) {
  add("游戏开始.", "系统", "T9");
  add("开始探索 ： 刀锯狱", "基本", "T1");
  add("另一个世界的话", "杂记", "T11");  // outside both lists
  add("刀锯狱——探索结束。\n探索进度 + 3", "基本", "T1");
  screen.show();
  EXPECT_EQ(names(screen.tier_buttons()), QStringList({"T1", "T9"}));
  EXPECT_EQ(names(screen.type_buttons()), QStringList({"基本", "系统"}));
  EXPECT_EQ(shown_texts(), QStringList({"刀锯狱——探索结束。\n探索进度 + 3", "另一个世界的话",
                                        "开始探索 ： 刀锯狱", "游戏开始."}));
  screen.press_tier("T11");
  screen.press_type("杂记");
  EXPECT_EQ(screen.upt(), QString()) << "a tier without a button cannot be chosen";
  EXPECT_EQ(screen.dnt(), QString());
  EXPECT_EQ(screen.entries().count(), 4);
}

// A second press on the active button clears it, and the two filters must both match. T1 leaves
// the fifth, fourth and second entries; 系统 on top of it leaves the fifth; clearing T1 brings back
// the first.
TEST_F(LogScreenFixture, FiltersToggleAndCombine) {
  add("游戏开始.", "系统", "T9");
  add("开始探索 ： 刀锯狱", "基本", "T1");
  add("进入场景——刀锯狱.", "入景", "T2");
  add("刀锯狱——探索结束。\n探索进度 + 1", "基本", "T1");
  add("游戏继续.", "系统", "T1");
  screen.show();

  screen.press_tier("T1");
  EXPECT_EQ(shown_texts(),
            QStringList({"游戏继续.", "刀锯狱——探索结束。\n探索进度 + 1", "开始探索 ： 刀锯狱"}));
  EXPECT_EQ(active(screen.tier_buttons()), "T1");
  screen.press_type("系统");
  EXPECT_EQ(shown_texts(), QStringList({"游戏继续."}));
  EXPECT_EQ(active(screen.type_buttons()), "系统");
  screen.press_tier("T1");
  EXPECT_EQ(screen.upt(), QString());
  EXPECT_EQ(shown_texts(), QStringList({"游戏继续.", "游戏开始."})) << "only the type filter stays";

  // The buttons are made from the whole log, not from the filtered rows. With no row left they are
  // all still there, so the player can press a way out of the empty result.
  screen.press_tier("T2");
  EXPECT_EQ(screen.entries().count(), 0) << "no 系统 entry has the tier T2";
  EXPECT_EQ(names(screen.tier_buttons()), QStringList({"T1", "T2", "T9"}));
  EXPECT_EQ(names(screen.type_buttons()), QStringList({"基本", "入景", "系统"}));
  EXPECT_EQ(screen.empty_hint(), QStringLiteral("没有相符的日志"));
}

TEST_F(LogScreenFixture, HidingEmptiesTheScreenAndReopeningKeepsTheFilters) {
  add("游戏开始.", "系统", "T9");
  add("开始探索 ： 刀锯狱", "基本", "T1");
  screen.show();
  screen.press_tier("T1");
  add("发现物品 —— 刀锯坊", "发现", "T3");
  EXPECT_EQ(names(screen.tier_buttons()), QStringList({"T1", "T9"}))
      << "an entry made while open waits for the next rebuild";

  screen.hide();
  EXPECT_FALSE(screen.shown());
  EXPECT_EQ(screen.entries().count(), 0);
  EXPECT_TRUE(screen.tier_buttons().isEmpty());
  screen.press_tier("T9");
  EXPECT_EQ(screen.upt(), "T1") << "a hidden screen takes no presses";

  // The filter outlives hiding, so this show applies T1 at once: of three entries one is listed,
  // while the buttons now include T3 from the entry added before hiding.
  screen.show();
  EXPECT_EQ(screen.upt(), "T1");
  EXPECT_EQ(shown_texts(), QStringList({"开始探索 ： 刀锯狱"}));
  EXPECT_EQ(names(screen.tier_buttons()), QStringList({"T1", "T3", "T9"}));
}

TEST_F(LogScreenFixture, ALogOnFileIsReadWhenTheScreenOpensFirst) {
  add("游戏开始.", "系统", "T9");
  add("设定姓名——测试.", "设置", "T8");
  // The log goes before the store it was made from, and that store must be gone before another
  // opens the same directory, or the entries might not be on disk yet.
  log.reset();
  store.reset();  // flushed
  store = std::make_unique<RecordStore>(dir.path(), pass);
  log = make_log();
  LogScreen fresh(*log);
  fresh.show();
  ASSERT_EQ(fresh.entries().count(), 2);
  const LogEntryList& list = fresh.entries();
  const QModelIndex newest = list.index(0);
  EXPECT_EQ(list.data(newest, LogEntryList::text_role).toString(), "设定姓名——测试.");
  EXPECT_EQ(list.data(newest, LogEntryList::type_role).toString(), "设置");
  EXPECT_EQ(list.data(newest, LogEntryList::tier_role).toString(), "T8");
  EXPECT_EQ(list.data(newest, LogEntryList::tier_color_role).toString(), "#440e25");
  EXPECT_EQ(list.data(newest, LogEntryList::tier_ink_role).toString(), "#eadfc8")
      << "light on dark";
  EXPECT_EQ(list.data(newest, LogEntryList::real_time_role).toString(), "2026-03-04 05:06:07");
  EXPECT_EQ(list.data(newest, LogEntryList::game_time_role).toString(), "2026-03-04 05:06:07");
  EXPECT_EQ(list.data(list.index(1), LogEntryList::tier_color_role).toString(), "#ee4866");
}

// The screen once counted down from the highest number, so a log with one entry numbered in
// the thousands of billions never opened.
// What is tested: the 回放 of a fight's entry, offered while its record is kept.
// Actions: fifty-one fights kept (the first one is dropped), each logged with its id; one entry
// with no fight; a replay asked for on each row, and on a row that does not exist.
// Expected end state: every fight's row but the oldest offers a replay and asks for its own
// record; the oldest and the plain entry offer none and ask for nothing.
TEST_F(LogScreenFixture, AFightsEntryOffersItsReplayWhileItsRecordIsKept) {
  // Fifty fights are kept and the ids run from 1, so the 51st add drops id 1. Its log entry stays,
  // with an id that no longer leads to a record.
  FightRecords fights(*store);
  LogScreen with_fights(*log, &fights);
  add("游戏开始.", "系统", "T9");
  for (int i = 0; i < 51; ++i) {
    FightRecord f;
    f.enemy_name = QStringLiteral("小工");
    const std::int64_t id = fights.add(f);
    log->add_log(QStringLiteral("战斗胜利 —— 小工"), QStringLiteral("基本"), QStringLiteral("T5"),
                 id);
  }
  std::vector<qint64> asked;
  QObject::connect(&with_fights, &LogScreen::replay_requested,
                   [&](qint64 id) { asked.push_back(id); });
  with_fights.replay(0);
  EXPECT_TRUE(asked.empty()) << "hidden, the screen asks for nothing";
  with_fights.show();
  EXPECT_EQ(with_fights.replay_text(), QStringLiteral("回放"));
  const LogEntryList& rows = with_fights.entries();
  ASSERT_EQ(rows.count(), 52);
  for (int row = 0; row < rows.count(); ++row) {
    // Row 50 is the fight with id 1 and row 51 the entry logged without an id.
    const bool want = row < 50;  // newest first: the 50 kept fights, then the oldest, then 游戏开始
    EXPECT_EQ(rows.replayable(row), want) << row;
    EXPECT_EQ(rows.data(rows.index(row), LogEntryList::replay_role).toBool(), want) << row;
    with_fights.replay(row);
  }
  // The rows run from 0 to 51, so these two are just past the end and just before the start.
  with_fights.replay(52);
  with_fights.replay(-1);
  ASSERT_EQ(asked.size(), 50u);
  // Row 0 asks for id 51 and row 49 for id 2, which also shows that the rows asked in order.
  for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], 51 - static_cast<qint64>(i));
  // Without the records no entry offers a replay.
  screen.show();
  // This screen was made without FightRecords. Its row 0 is the newest fight, which the other
  // screen does offer.
  EXPECT_FALSE(screen.entries().replayable(0));
}

TEST_F(LogScreenFixture, AGapOfAnySizeInTheNumberingOpensAtOnce) {
  // The text goes straight into the store under the log's own file name, and a new LogGame then
  // reads it. The numbers only give the order: the higher one is row 0, and the count is 2, not
  // the distance between them.
  store->write_text(LogGame::file_name,
                    R"({"0":{"log_main":"a","log_type":"系统","log_tier":"T9"},)"
                    R"("4000000000000000":{"log_main":"b","log_type":"基本","log_tier":"T1"}})");
  log = make_log();
  LogScreen fresh(*log);
  fresh.show();
  const LogEntryList& list = fresh.entries();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.data(list.index(0), LogEntryList::text_role).toString(), "b");
  EXPECT_EQ(list.data(list.index(1), LogEntryList::text_role).toString(), "a");
}

TEST_F(LogScreenFixture, DraggingMovesTheListWithThePointerFromWhereItWasPressed) {
  for (int i = 0; i < 30; ++i) add("开始探索 ： 刀锯狱", "基本", "T1");
  screen.show();
  screen.set_viewport_height(1000);
  // The furthest scroll, where the last row touches the bottom of the viewport.
  const double end = 30 * screen.entry_height() - 1000;

  // The scroll is its value at the press plus the way the pointer has gone up since, held between
  // 0 and end. From 800 to 600 gives 200, however many moves report it.
  screen.drag_press(800);
  screen.drag_move(700);
  EXPECT_EQ(screen.scroll_y(), 100) << "the finger went up, so the list did";
  screen.drag_move(600);
  screen.drag_move(600);
  EXPECT_EQ(screen.scroll_y(), 200) << "measured from the press, not added up";
  screen.drag_move(-20000);
  EXPECT_EQ(screen.scroll_y(), end);
  screen.drag_release();
  screen.drag_move(900);
  EXPECT_EQ(screen.scroll_y(), end) << "no drag after the release";

  screen.drag_press(100);
  // The limits bind the result and not the start of the drag. From end, pulling down by end + 500
  // gives -500, held at 0. Back at end - 50 the sum is end - (end - 50) = 50, with no overshoot to
  // make up first.
  screen.drag_move(100 + end + 500);
  EXPECT_EQ(screen.scroll_y(), 0);
  screen.drag_move(100 + end - 50);
  EXPECT_EQ(screen.scroll_y(), 50);
  // All 30 entries are T1, so the list keeps its length; the jump to 0 comes from the rebuild and
  // not from a shorter list.
  screen.press_tier("T1");
  EXPECT_EQ(screen.scroll_y(), 0) << "a rebuilt list starts at the newest entry";
}

// Real files; notes which segments of the log were read.
class ReadWatch final : public FileOps {
 public:
  std::error_code read_file(const std::filesystem::path& file, std::size_t max_bytes,
                            std::string& out) override {
    // Only files directly in a directory named log are noted, by bare name and before the read
    // itself, so a failed read counts too.
    if (file.parent_path().filename() == "log") {
      const std::lock_guard lock(mutex_);
      read_.push_back(file.filename().string());
    }
    return FileOps::read_file(file, max_bytes, out);
  }
  // Hands over the names noted since the last call and empties the list, so each check sees the
  // reads of one step. It shares its lock with read_file, so the two may run on different threads.
  std::vector<std::string> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(read_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> read_;
};

// A log of a long play: the screen reads what each segment holds from the summary and only
// the segments of the rows on screen, yet lists and filters it as one.
struct LongLogScreen : ::testing::Test {
  testing::TempDir dir;
  std::shared_ptr<ReadWatch> reads = std::make_shared<ReadWatch>();
  std::unique_ptr<RecordStore> store;
  std::unique_ptr<LogGame> log;
  std::unique_ptr<LogScreen> screen;

  void SetUp() override {
    {
      // The inner block ends this log and store, so the entries are written before the second
      // store opens the directory.
      RecordStore first(dir.path(), pass);
      LogGame writing(first);
      writing.add_log("游戏开始.", "系统", "T9");
      for (int i = 1; i < 4999; ++i) {
        if (i % 100 == 0)
          writing.add_log("发现物品 —— 刀锯坊", "发现", "T3");
        else
          writing.add_log(QString("第%1条").arg(i), "基本", "T1");
      }
      writing.add_log("游戏继续.", "系统", "T9");
    }
    store = std::make_unique<RecordStore>(dir.path(), pass, reads);
    log = std::make_unique<LogGame>(*store);
    log->load_log();
    // load_log reads files of its own. Dropping their names leaves the tests with the reads the
    // screen causes.
    reads->take();
    screen = std::make_unique<LogScreen>(*log);
    screen->set_viewport_height(1000);
  }
  // With no filter and nothing lost, entry n stands in row 4999 - n: row 1 holds 第4998条.
  QString text_at(int row) const { return screen->entries().at(row).log_main; }
  // The drag adds row * entry_height to the scroll, so the row comes to the top only when the list
  // starts unscrolled, and only as far as the end allows.
  void scroll_to_row(int row) {
    screen->drag_press(0);
    screen->drag_move(-row * screen->entry_height());
    screen->drag_release();
  }
};

TEST_F(LongLogScreen, ListsEveryEntryNewestFirstAcrossSegmentsReadingOnlyThoseOnScreen) {
  screen->show();
  EXPECT_EQ(LogScreenFixture::names(screen->tier_buttons()), QStringList({"T1", "T3", "T9"}))
      << "the first entry, in the oldest segment, has a button too";
  EXPECT_EQ(LogScreenFixture::names(screen->type_buttons()), QStringList({"基本", "发现", "系统"}));
  ASSERT_EQ(screen->entries().count(), 5000);
  EXPECT_EQ(reads->take(), std::vector<std::string>({"summary.sav"}))
      << "the rows on screen are in the segment already loaded";

  // The jump passes over the segments between, and they stay unread: 0.sav is the one file
  // fetched.
  scroll_to_row(5000);
  EXPECT_EQ(screen->scroll_y(), screen->max_scroll()) << "down to the oldest entry";
  EXPECT_EQ(reads->take(), std::vector<std::string>({"0.sav"}));
  const QModelIndex oldest = screen->entries().index(4999);
  EXPECT_EQ(screen->entries().data(oldest, LogEntryList::text_role).toString(), "游戏开始.");
  EXPECT_EQ(reads->take(), std::vector<std::string>()) << "read as the list moved, and kept";

  EXPECT_EQ(text_at(0), "游戏继续.");
  EXPECT_EQ(text_at(1), "第4998条");
  // Rows 3998 and 4000 lie on both sides of entry 1000, the first of its segment. Row 3999 is that
  // entry itself, a 发现 line.
  EXPECT_EQ(text_at(3998), "第1001条");
  EXPECT_EQ(text_at(4000), "第999条");
  EXPECT_EQ(text_at(4999), "游戏开始.");
}

TEST_F(LongLogScreen, FiltersCountAndListEntriesOfEverySegment) {
  screen->show();
  screen->press_type("发现");
  // These are i = 100, 200 and so on up to 4900, found in every segment.
  ASSERT_EQ(screen->entries().count(), 49);
  EXPECT_EQ(text_at(48), "发现物品 —— 刀锯坊");
  screen->press_type("发现");
  screen->press_tier("T9");
  // The two T9 entries are the first and the last written, so the result joins the oldest segment
  // with the newest.
  ASSERT_EQ(screen->entries().count(), 2);
  EXPECT_EQ(text_at(0), "游戏继续.");
  EXPECT_EQ(text_at(1), "游戏开始.");
  screen->press_type("基本");
  EXPECT_EQ(screen->entries().count(), 0);
  EXPECT_EQ(screen->empty_hint(), QStringLiteral("没有相符的日志"));
}

// A segment found damaged only when its rows come on screen is set aside and told (by the
// store); the list is counted again without it and stays where it was.
TEST_F(LongLogScreen, ASegmentFoundDamagedWhenItsRowsShowIsLeftOutAndTheListRecounted) {
  std::vector<std::string> told;
  store->set_damage_listener([&](const SetAside& a) { told.push_back(a.kept_as); });
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // before any row needs them.
  std::ofstream(dir.path() / LogGame::segment_path(1), std::ios::binary | std::ios::trunc)
      << "garbage";
  screen->show();
  ASSERT_EQ(screen->entries().count(), 5000) << "the summary does not know yet";
  // Row 3500 is entry 4999 - 3500 = 1499, and segment 1 holds entries 1000 to 1999, so this is the
  // first need for it.
  scroll_to_row(3500);
  EXPECT_EQ(told, std::vector<std::string>({"log/1.sav.corrupt"}));
  EXPECT_EQ(screen->entries().count(), 4000);
  EXPECT_EQ(screen->scroll_y(), 3500 * screen->entry_height());
  // Newer entries keep their rows and older ones move up by 1000: 2001 stays in row 2998, while
  // 999 goes from row 4000 to 3000.
  EXPECT_EQ(text_at(2998), "第2001条");
  EXPECT_EQ(text_at(3000), "第999条");
  EXPECT_EQ(text_at(3999), "游戏开始.");
  screen->hide();
  screen->show();
  EXPECT_EQ(screen->entries().count(), 4000);
  // The second opening counts without the lost segment and does not report it again.
  EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace wuxin
