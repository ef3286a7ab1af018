#include "foundation/record_store.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/save_cipher.h"
#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileOps;
using testing::read_bytes;
using testing::TempDir;
using testing::test_pass_phrase;
using testing::write_bytes;

Json record(int n) {
  Json v;
  v["HP"] = 249.0;
  v["n"] = n;
  v["event_name"] = "刀锯狱";
  return v;
}

class RecordStoreTest : public ::testing::Test {
 protected:
  RecordStore open() { return RecordStore(dir.path(), test_pass_phrase); }
  RecordRead read_back(const std::string& rel) { return read_back_from(dir.path(), rel); }
  static RecordRead read_back_from(const fs::path& root, const std::string& rel) {
    return RecordStore::read_file(root, rel, test_pass_phrase);
  }
  TempDir dir;
};

TEST_F(RecordStoreTest, WritesOnAFreshDirectoryCreateTheFoldersAndReadBack) {
  {
    RecordStore store(dir.path(), test_pass_phrase);
    store.write("GlobalGameData.sav", record(1));
    store.write("info/playerInfo.sav", record(2));
    store.write("enemy/小工.sav", record(3));
    store.write_text("GameLog.sav", std::string(R"({"0":["a","T1"]})"));
  }  // the destructor flushes
  EXPECT_TRUE(fs::is_directory(dir.path() / "info"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "enemy"));
  RecordStore store(dir.path(), test_pass_phrase);
  const auto r = store.read("enemy/小工.sav");
  ASSERT_EQ(r.status, ReadStatus::ok) << r.what;
  EXPECT_EQ(r.value, record(3));
  EXPECT_EQ(get_whole(r.value, "HP", 0), 249);
  EXPECT_EQ(store.read("GameLog.sav").value.at("0").at(1), "T1");
  EXPECT_EQ(store.read("info/goodsInfo.sav").status, ReadStatus::missing);
  EXPECT_FALSE(store.exists("info/goodsInfo.sav"));
}

TEST_F(RecordStoreTest, NoFileOnDiskHoldsReadableText) {
  {
    RecordStore store = open();
    store.write("info/playerInfo.sav", record(1));
    store.write("刀锯狱.sav", record(2));
    store.remove("info/shop1.sav");
  }
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
    if (!e.is_regular_file()) continue;
    ++files;
    const std::string bytes = read_bytes(e.path());
    // Random ciphertext may hold any two bytes, so look for whole texts, not for '{"'.
    EXPECT_FALSE(parse_record(bytes)) << e.path();
    EXPECT_EQ(bytes.find("刀锯狱"), std::string::npos) << e.path();
    EXPECT_EQ(bytes.find("event_name"), std::string::npos) << e.path();
  }
  EXPECT_EQ(files, 2);  // no temp file left behind
}

// Each case damages "info/playerInfo.sav" on disk in its own way.
struct Damage {
  const char* name;
  std::function<void(const fs::path& root)> apply;
};

const Damage damages[] = {
    {"one byte changed",
     [](const fs::path& root) {
       std::string b = read_bytes(root / "info/playerInfo.sav");
       b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x20);
       write_bytes(root / "info/playerInfo.sav", b);
     }},
    {"cut short",
     [](const fs::path& root) {
       std::string b = read_bytes(root / "info/playerInfo.sav");
       write_bytes(root / "info/playerInfo.sav", b.substr(0, b.size() - 5));
     }},
    {"another record copied over it",
     [](const fs::path& root) {
       fs::copy_file(root / "info/goodsInfo.sav", root / "info/playerInfo.sav",
                     fs::copy_options::overwrite_existing);
     }},
    {"empty", [](const fs::path& root) { write_bytes(root / "info/playerInfo.sav", ""); }},
    {"plain JSON",
     [](const fs::path& root) { write_bytes(root / "info/playerInfo.sav", R"({"HP":1})"); }},
    {"written with another pass phrase",
     [](const fs::path& root) {
       RecordStore other(root, "another-pass-phrase-01234567");
       other.write("info/playerInfo.sav", record(9));
     }},
};

TEST_F(RecordStoreTest, DamagedRecordIsSetAsideBesideOlderCopiesAndReportedOnce) {
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    TempDir fresh;
    const fs::path root = fresh.path();
    {
      RecordStore store(root, test_pass_phrase);
      store.write("info/playerInfo.sav", record(1));
      store.write("info/goodsInfo.sav", record(2));
    }
    write_bytes(root / "info/playerInfo.sav.corrupt", "older damaged copy");
    d.apply(root);
    const std::string damaged_bytes = read_bytes(root / "info/playerInfo.sav");

    RecordStore store(root, test_pass_phrase);
    std::vector<SetAside> told;
    store.set_damage_listener([&](const SetAside& a) { told.push_back(a); });
    const auto r = store.read("info/playerInfo.sav");
    EXPECT_EQ(r.status, ReadStatus::damaged);
    EXPECT_FALSE(r.what.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rel, "info/playerInfo.sav");
    EXPECT_EQ(told[0].kept_as, "info/playerInfo.sav.corrupt.1");
    EXPECT_FALSE(told[0].not_moved);
    EXPECT_EQ(read_bytes(root / "info/playerInfo.sav.corrupt"), "older damaged copy");
    EXPECT_EQ(read_bytes(root / "info/playerInfo.sav.corrupt.1"), damaged_bytes);
    EXPECT_EQ(store.read("info/playerInfo.sav").status, ReadStatus::missing);
    EXPECT_EQ(store.read("info/goodsInfo.sav").value, record(2));
    EXPECT_EQ(told.size(), 1u);

    // The owner starts afresh, and its saves go on as usual.
    store.write("info/playerInfo.sav", record(3));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(read_back_from(root, "info/playerInfo.sav").value, record(3));
  }
}

// A FIFO would block an open for reading until some writer came; a directory can be opened.
// Neither is a record: both are set aside, at once.
TEST_F(RecordStoreTest, AFifoOrAFolderNamedLikeARecordIsSetAsideWithoutWaiting) {
  fs::create_directories(dir.path() / "info");
  const fs::path fifo = dir.path() / "info/playerInfo.sav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(dir.path() / "GlobalGameData.sav/inside");
  fs::create_directories(dir.path() / "info/shop1.sav");

  RecordStore store = open();
  std::vector<std::string> told;
  store.set_damage_listener([&](const SetAside& a) { told.push_back(a.kept_as); });
  auto reading = std::async(std::launch::async, [&] {
    RecordRead from_fifo = store.read("info/playerInfo.sav");
    return std::pair(std::move(from_fifo), store.read("GlobalGameData.sav"));
  });
  if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Lets the stuck read go, so the test fails instead of hanging.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    FAIL() << "reading a FIFO named like a record blocked";
  }
  const auto [from_fifo, from_folder] = reading.get();
  EXPECT_EQ(from_fifo.status, ReadStatus::damaged);
  EXPECT_EQ(from_folder.status, ReadStatus::damaged);
  EXPECT_EQ(told, (std::vector<std::string>{"info/playerInfo.sav.corrupt",
                                            "GlobalGameData.sav.corrupt"}));
  EXPECT_TRUE(fs::is_fifo(dir.path() / "info/playerInfo.sav.corrupt"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "GlobalGameData.sav.corrupt/inside"));
  // Even where damage counts as an empty record: a folder would fail every later write.
  EXPECT_EQ(store.read("info/shop1.sav", OnDamage::treat_as_empty).status, ReadStatus::damaged);
  EXPECT_TRUE(fs::is_directory(dir.path() / "info/shop1.sav.corrupt"));
  store.write("info/shop1.sav", Json::array());

  store.write("GlobalGameData.sav", record(1));
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("GlobalGameData.sav").value, record(1));
  EXPECT_EQ(read_back("info/shop1.sav").value, Json::array());
}

// Only a file read whole can be known to be damaged. One that cannot be read now may hold all
// of the player's progress: it stays where it is, untouched for the rest of the run.
TEST_F(RecordStoreTest, ARecordThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
  const int errors[] = {EACCES, EIO, EMFILE, ENOMEM, ENOTDIR, ELOOP};
  for (const int e : errors) {
    SCOPED_TRACE(std::generic_category().message(e));
    TempDir fresh;
    { RecordStore(fresh.path(), test_pass_phrase).write("info/playerInfo.sav", record(1)); }
    const std::string good = read_bytes(fresh.path() / "info/playerInfo.sav");

    auto ops = std::make_shared<FaultyFileOps>();
    RecordStore store(fresh.path(), test_pass_phrase, ops);
    int damage_told = 0;
    std::vector<std::pair<std::string, std::error_code>> told;
    store.set_damage_listener([&](const SetAside&) { ++damage_told; });
    store.set_unreadable_listener(
        [&](const std::string& rel, std::error_code why) { told.emplace_back(rel, why); });
    ops->read_errno = e;
    const auto r = store.read("info/playerInfo.sav");
    EXPECT_EQ(r.status, ReadStatus::unreadable);
    EXPECT_EQ(r.error, std::error_code(e, std::generic_category()));
    EXPECT_EQ(store.read_text("info/playerInfo.sav").status, ReadStatus::unreadable);
    ASSERT_EQ(told.size(), 1u);  // once, however often it is read
    EXPECT_EQ(told[0].first, "info/playerInfo.sav");
    EXPECT_EQ(told[0].second.value(), e);
    EXPECT_EQ(damage_told, 0);
    EXPECT_TRUE(store.is_kept("info/playerInfo.sav"));

    // The owner started from its defaults; its saves must not replace the real record.
    store.write("info/playerInfo.sav", record(2));
    store.remove("info/playerInfo.sav");
    store.write("info/goodsInfo.sav", record(3));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(read_bytes(fresh.path() / "info/playerInfo.sav"), good);
    EXPECT_FALSE(fs::exists(fresh.path() / "info/playerInfo.sav.corrupt"));
    EXPECT_EQ(read_back_from(fresh.path(), "info/goodsInfo.sav").value, record(3));
    ops->read_errno = 0;
    EXPECT_EQ(store.read("info/playerInfo.sav").value, record(1));
  }
}

// A real one: "info" is a plain file, so no record below it can even be looked for.
TEST_F(RecordStoreTest, AFileWhereAFolderBelongsIsNotTakenForDamage) {
  write_bytes(dir.path() / "info", "not a folder");
  RecordStore store = open();
  int damage_told = 0;
  store.set_damage_listener([&](const SetAside&) { ++damage_told; });
  const auto r = store.read("info/playerInfo.sav");
  EXPECT_EQ(r.status, ReadStatus::unreadable);
  EXPECT_EQ(r.error, std::errc::not_a_directory);
  EXPECT_EQ(damage_told, 0);
  EXPECT_EQ(read_bytes(dir.path() / "info"), "not a folder");
}

// On a read-only folder nothing can be moved: the damaged file is left as it was, said so, and
// not replaced (it may be worth more to the player than a fresh start).
TEST_F(RecordStoreTest, ADamagedRecordThatCannotBeMovedIsLeftInPlaceAndSaidSo) {
  { open().write("info/playerInfo.sav", record(1)); }
  write_bytes(dir.path() / "info/playerInfo.sav", "damaged");
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  std::vector<SetAside> told;
  store.set_damage_listener([&](const SetAside& a) { told.push_back(a); });
  ops->fail_rename = true;
  EXPECT_EQ(store.read("info/playerInfo.sav").status, ReadStatus::damaged);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].not_moved, std::errc::permission_denied);
  EXPECT_TRUE(told[0].kept_as.empty());
  ops->fail_rename = false;
  store.write("info/playerInfo.sav", record(2));
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_bytes(dir.path() / "info/playerInfo.sav"), "damaged");
  EXPECT_FALSE(fs::exists(dir.path() / "info/playerInfo.sav.corrupt"));
}

TEST_F(RecordStoreTest, DamagedRecordTreatedAsEmptyIsLeftInPlaceSilently) {
  fs::create_directories(dir.path() / "info");
  write_bytes(dir.path() / "info/shop1.sav", "not a record at all");
  RecordStore store = open();
  int told = 0;
  store.set_damage_listener([&](const SetAside&) { ++told; });
  EXPECT_EQ(store.read("info/shop1.sav", OnDamage::treat_as_empty).status, ReadStatus::damaged);
  EXPECT_EQ(RecordStore::read_file(dir.path(), "info/shop1.sav", test_pass_phrase).status,
            ReadStatus::damaged);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(read_bytes(dir.path() / "info/shop1.sav"), "not a record at all");
  EXPECT_FALSE(fs::exists(dir.path() / "info/shop1.sav.corrupt"));

  store.write("info/shop1.sav", Json::array());
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("info/shop1.sav").status, ReadStatus::ok);
}

// A RecordText that notes the thread it was asked on.
class ThreadNotingText : public RecordText {
 public:
  explicit ThreadNotingText(std::string t) : text_(std::move(t)) {}
  std::string text() const override {
    const std::lock_guard lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    return text_;
  }
  std::vector<std::thread::id> threads() const {
    const std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::string text_;
  mutable std::mutex mutex_;
  mutable std::vector<std::thread::id> threads_;
};

TEST_F(RecordStoreTest, SavesQueuedDuringAWriteCoalesceAndAreReadBeforeTheyLand) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  ops->hold_next_write();
  store.write("a.sav", record(0));
  ops->wait_until_held();  // the writer is inside the write of record(0)

  EXPECT_EQ(store.read("a.sav").value, record(0));
  for (int n = 1; n <= 5; ++n) store.write("a.sav", record(n));
  store.write("info/shop1.sav", Json::array({1, 2}));
  store.remove("info/shop1.sav");
  const auto log = std::make_shared<ThreadNotingText>(R"({"0":"x"})");
  store.write_text("GameLog.sav", log);

  EXPECT_EQ(store.read("a.sav").value, record(5));
  EXPECT_TRUE(store.exists("a.sav"));
  EXPECT_EQ(store.read("info/shop1.sav").status, ReadStatus::missing);
  EXPECT_FALSE(store.exists("info/shop1.sav"));
  EXPECT_EQ(store.read("GameLog.sav").value.at("0"), "x");
  EXPECT_EQ(read_back("a.sav").status, ReadStatus::missing);  // nothing on disk yet

  ops->release();
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(ops->writes_of("a.sav"), 2);  // record(0), then only the newest
  EXPECT_EQ(ops->writes_of("shop1.sav"), 0);
  EXPECT_EQ(read_back("a.sav").value, record(5));
  EXPECT_EQ(read_back("GameLog.sav").value.at("0"), "x");
  EXPECT_FALSE(fs::exists(dir.path() / "info/shop1.sav"));
  const auto threads = log->threads();
  EXPECT_EQ(threads.size(), 2u);  // once for the read above, once to write it
  EXPECT_NE(threads.back(), std::this_thread::get_id());
}

// A folder is listed as reads would see it: what is on disk with the queue laid over it.
TEST_F(RecordStoreTest, AFolderListsItsRecordsOnDiskAndQueued) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  EXPECT_EQ(store.list("log"), std::vector<std::string>()) << "no folder, no record";
  store.write("log/0.sav", record(0));
  store.write("log/1.sav", record(1));
  ASSERT_TRUE(store.flush());
  write_bytes(dir.path() / "log/2.sav.tmp", "left over");

  ops->hold_next_write();
  store.write("log/3.sav", record(3));
  ops->wait_until_held();  // log/3.sav in flight
  store.remove("log/0.sav");
  store.write("log/sub/4.sav", record(4));
  store.write("log/5.sav", record(5));
  EXPECT_EQ(store.list("log"), std::vector<std::string>({"1.sav", "3.sav", "5.sav"}));
  ops->release();
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(store.list("log"), std::vector<std::string>({"1.sav", "3.sav", "5.sav", "sub"}));

  write_bytes(dir.path() / "info", "a file where a folder belongs");
  EXPECT_FALSE(store.list("info"));
  EXPECT_FALSE(store.list("../x"));
}

// The order is what makes a replace survive a crash or a power cut: the new bytes are durable
// in a file of their own before the name points at them, and the new name is durable after.
TEST_F(RecordStoreTest, AWriteIsATempFileBesideTheRecordSyncedThenRenamedThenTheFolderSynced) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  store.write("enemy/小工.sav", record(1));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(ops->take_calls(dir.path()),
            (std::vector<std::string>{
                "mkdir enemy", "sync_dir .", "open enemy/小工.sav.tmp", "write", "sync", "close",
                "rename enemy/小工.sav.tmp enemy/小工.sav", "sync_dir enemy"}));
  store.write("enemy/小工.sav", record(2));
  store.write("GlobalGameData.sav", record(3));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(
      ops->take_calls(dir.path()),
      (std::vector<std::string>{"open enemy/小工.sav.tmp", "write", "sync", "close",
                                "rename enemy/小工.sav.tmp enemy/小工.sav", "sync_dir enemy",
                                "open GlobalGameData.sav.tmp", "write", "sync", "close",
                                "rename GlobalGameData.sav.tmp GlobalGameData.sav", "sync_dir ."}));
}

// A disk takes what it can: a write may land only part of the bytes, and the rest must follow.
TEST_F(RecordStoreTest, ShortWritesAreCarriedOnToTheEnd) {
  auto ops = std::make_shared<FaultyFileOps>();
  ops->short_writes = 97;
  RecordStore store(dir.path(), test_pass_phrase, ops);
  store.write("info/playerInfo.sav", record(1));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(read_back("info/playerInfo.sav").value, record(1));
  const auto calls = ops->take_calls(dir.path());
  EXPECT_GT(std::count(calls.begin(), calls.end(), "write"), 1);
}

TEST_F(RecordStoreTest, EachFailedStepKeepsARecordReadableAndIsReportedNotTakenForSuccess) {
  const struct {
    const char* name;
    std::atomic<bool> FaultyFileOps::*step;
    bool renamed;  // the step fails after the new content took the name
  } steps[] = {
      {"open", &FaultyFileOps::fail_open, false},
      {"write", &FaultyFileOps::fail_write, false},
      {"short write, then no space", &FaultyFileOps::fill_disk, false},
      {"write that writes nothing", &FaultyFileOps::stall_write, false},
      {"fsync of the file", &FaultyFileOps::fail_sync, false},
      {"close", &FaultyFileOps::fail_close, false},
      {"rename", &FaultyFileOps::fail_rename, false},
      {"fsync of the folder", &FaultyFileOps::fail_sync_dir, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    TempDir fresh;
    auto ops = std::make_shared<FaultyFileOps>();
    RecordStore store(fresh.path(), test_pass_phrase, ops);
    std::vector<std::string> failures;
    store.set_failure_listener(
        [&](const std::string& rel, const std::string& what) { failures.push_back(rel + what); });
    store.write("info/playerInfo.sav", record(1));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.writes_failing());

    (*ops).*step.step = true;
    store.write("info/playerInfo.sav", record(2));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.writes_failing());
    EXPECT_TRUE(failures.empty());  // only poll() delivers
    store.poll();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("info/playerInfo.sav")) << failures[0];
    // A restart finds a whole record: the old one, or the new one once it took the name.
    EXPECT_EQ(read_back_from(fresh.path(), "info/playerInfo.sav").value,
              step.renamed ? record(2) : record(1));
    EXPECT_EQ(store.read("info/playerInfo.sav").value, step.renamed ? record(2) : record(1));
    EXPECT_FALSE(fs::exists(fresh.path() / "info/playerInfo.sav.tmp"));
    EXPECT_TRUE(store.flush());  // reported once

    (*ops).*step.step = false;
    store.write("info/playerInfo.sav", record(3));
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.writes_failing());
    EXPECT_EQ(read_back_from(fresh.path(), "info/playerInfo.sav").value, record(3));
    store.poll();
    EXPECT_EQ(failures.size(), 1u);
  }
}

TEST_F(RecordStoreTest, WritesFailingLastsUntilEveryFailedFileWasWrittenAgain) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  ops->fail_write = true;
  store.write("a.sav", record(1));
  store.write("b.sav", record(1));
  EXPECT_FALSE(store.flush());
  ops->fail_write = false;
  store.write("a.sav", record(2));
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.writes_failing());  // b.sav is still not saved
  store.write("b.sav", record(2));
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(store.writes_failing());
}

// A disk that had no room keeps nothing of a failed save; once it has, a retry writes the
// latest content of each file that failed, and never older content over a newer save.
TEST_F(RecordStoreTest, FailedContentIsWrittenByARetryUnlessANewerSaveReplacedIt) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  ops->fill_disk = true;
  store.write("a.sav", record(1));
  store.write("b.sav", record(1));
  EXPECT_FALSE(store.flush());
  store.retry_failed();
  EXPECT_FALSE(store.flush());  // still full: failed again, still kept
  ops->fill_disk = false;
  store.write("b.sav", record(2));
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("a.sav").status, ReadStatus::missing);  // nothing retries by itself
  store.retry_failed();
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("a.sav").value, record(1));
  EXPECT_EQ(read_back("b.sav").value, record(2));
  EXPECT_FALSE(store.writes_failing());
  ops->take_calls(dir.path());
  store.retry_failed();
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(ops->take_calls(dir.path()).empty());  // nothing left to retry
}

TEST_F(RecordStoreTest, AfterStopWritingNothingReachesTheDisk) {
  { open().write("GlobalGameData.sav", record(1)); }
  const std::string before = read_bytes(dir.path() / "GlobalGameData.sav");
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  ops->take_calls(dir.path());
  ops->hold_next_write();
  store.write("GameLog.sav", record(1));
  ops->wait_until_held();
  store.write("GlobalGameData.sav", record(2));  // queued behind the held one
  store.stop_writing();
  store.write("刀锯狱.sav", record(2));
  store.remove("GlobalGameData.sav");
  ops->release();
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_bytes(dir.path() / "GlobalGameData.sav"), before);
  EXPECT_FALSE(fs::exists(dir.path() / "刀锯狱.sav"));
  EXPECT_EQ(ops->writes_of("GlobalGameData.sav"), 0);
}

TEST_F(RecordStoreTest, PathsOutsideTheDataDirectoryAreRefused) {
  RecordStore store = open();
  std::vector<std::string> failures;
  store.set_failure_listener(
      [&](const std::string& rel, const std::string&) { failures.push_back(rel); });
  for (const char* rel : {"../x.sav", "/tmp/x.sav", "info//x.sav", "./x.sav", ""}) {
    store.write(rel, record(1));
    EXPECT_EQ(store.read(rel).status, ReadStatus::damaged) << rel;
  }
  EXPECT_FALSE(store.flush());
  store.poll();
  EXPECT_EQ(failures.size(), 5u);
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.sav"));
}

// Sealing draws a fresh nonce, so the same text never gives the same bytes: it is the text,
// known from the last write or read of the file, that tells an unchanged record.
TEST_F(RecordStoreTest, ARecordIsNotReplacedByTheTextItIsKnownToHold) {
  auto ops = std::make_shared<FaultyFileOps>();
  {
    RecordStore store(dir.path(), test_pass_phrase, ops);
    store.write("a.sav", record(1));
    ASSERT_TRUE(store.flush());
    store.write("a.sav", record(1));
    ASSERT_TRUE(store.flush());
    store.set_write_window(std::chrono::hours(1));  // both wait for the flush
    store.write("a.sav", record(2));
    store.write("a.sav", record(1));  // changed back before it was written
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(ops->writes_of("a.sav"), 1);
  }
  RecordStore store(dir.path(), test_pass_phrase, ops);
  EXPECT_EQ(store.read("a.sav").value, record(1));
  store.write("a.sav", record(1));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(ops->writes_of("a.sav"), 1);
  store.write("a.sav", record(2));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(ops->writes_of("a.sav"), 2);
  EXPECT_EQ(read_back("a.sav").value, record(2));
}

// Each case leaves a.sav last known to hold record(1) while the file may hold something else,
// or holds it in a form a write would not make today: record(1) must be written again.
TEST_F(RecordStoreTest, AKnownTextIsWrittenAgainWhereTheFileMayNotHoldIt) {
  const struct {
    const char* name;
    std::function<void(RecordStore&, FaultyFileOps&, const fs::path&)> apply;
  } cases[] = {
      {"a write whose folder fsync failed after the rename",
       [](RecordStore& store, FaultyFileOps& ops, const fs::path&) {
         ops.fail_sync_dir = true;
         store.write("a.sav", record(1));
         EXPECT_FALSE(store.flush());
         ops.fail_sync_dir = false;
       }},
      {"a later write that failed",
       [](RecordStore& store, FaultyFileOps& ops, const fs::path&) {
         store.write("a.sav", record(1));
         EXPECT_TRUE(store.flush());
         ops.fail_write = true;
         store.write("a.sav", record(2));
         EXPECT_FALSE(store.flush());
         ops.fail_write = false;
       }},
      {"the file damaged and set aside",
       [](RecordStore& store, FaultyFileOps&, const fs::path& root) {
         store.write("a.sav", record(1));
         EXPECT_TRUE(store.flush());
         write_bytes(root / "a.sav", "damaged");
         EXPECT_EQ(store.read("a.sav").status, ReadStatus::damaged);
       }},
      {"the file removed",
       [](RecordStore& store, FaultyFileOps&, const fs::path&) {
         store.write("a.sav", record(1));
         EXPECT_TRUE(store.flush());
         store.remove("a.sav");
         EXPECT_TRUE(store.flush());
       }},
      {"the file read as sealed with an older key derivation",
       [](RecordStore& store, FaultyFileOps&, const fs::path& root) {
         const SaveCipher cipher(test_pass_phrase);
         write_bytes(root / "a.sav", cipher.seal("a.sav", dump_record(record(1)), {3, 1u << 20}));
         EXPECT_EQ(store.read("a.sav").value, record(1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir fresh;
    auto ops = std::make_shared<FaultyFileOps>();
    RecordStore store(fresh.path(), test_pass_phrase, ops);
    c.apply(store, *ops, fresh.path());
    const int before = ops->writes_of("a.sav");
    store.write("a.sav", record(1));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(ops->writes_of("a.sav"), before + 1);
    EXPECT_EQ(read_back_from(fresh.path(), "a.sav").value, record(1));
    EXPECT_TRUE(SaveCipher::sealed_as_written(read_bytes(fresh.path() / "a.sav")));
  }
}

// A window clock that moves only when the test says so.
struct TestWindowClock {
  std::atomic<std::int64_t> ms{0};
  RecordStore::WindowClock fn() {
    return [this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms)); };
  }
};

// Whether done() comes true within ten seconds (the writer works on its own thread).
bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// What a writer that ignored the window would have done by now.
void let_the_writer_run() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

TEST_F(RecordStoreTest, SavesWaitForTheWindowAndGoTogetherUnlessWriteNowOrFlushEndIt) {
  auto ops = std::make_shared<FaultyFileOps>();
  RecordStore store(dir.path(), test_pass_phrase, ops);
  TestWindowClock clock;
  store.set_write_window(std::chrono::seconds(5), clock.fn());
  store.write("a.sav", record(1));
  clock.ms = 1000;
  store.write("b.sav", record(1));
  clock.ms = 4999;
  store.poll();
  let_the_writer_run();
  EXPECT_EQ(ops->writes_of("a.sav") + ops->writes_of("b.sav"), 0);
  EXPECT_EQ(store.read("b.sav").value, record(1));  // read from the queue meanwhile
  EXPECT_EQ(read_back("a.sav").status, ReadStatus::missing);

  clock.ms = 5000;  // five seconds after the first of them: both go
  store.poll();
  EXPECT_TRUE(eventually([&] { return ops->writes_of("a.sav") + ops->writes_of("b.sav") == 2; }));
  EXPECT_TRUE(store.flush());  // the batch ends: nothing was left queued to release

  store.write("a.sav", record(2));  // opens the next window, until 10 s
  clock.ms = 9000;
  store.write("b.sav", record(2));  // in that window: no window of its own
  clock.ms = 9999;
  store.poll();
  let_the_writer_run();
  EXPECT_EQ(ops->writes_of("a.sav"), 1);
  store.write_now();
  EXPECT_TRUE(eventually([&] { return ops->writes_of("a.sav") + ops->writes_of("b.sav") == 4; }));

  store.write("a.sav", record(3));
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("a.sav").value, record(3));

  // On the steady clock the writer needs no poll to end the window.
  store.set_write_window(std::chrono::milliseconds(20));
  store.write("b.sav", record(3));
  EXPECT_TRUE(eventually([&] { return read_back("b.sav").value == record(3); }));
}

}  // namespace
}  // namespace wuxin
