#include "foundation/record_store.h"

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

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
  RecordRead read_back(const std::string& rel) {
    return RecordStore::read_file(dir.path(), rel, test_pass_phrase);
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

TEST_F(RecordStoreTest, DamagedRecordIsSetAsideAndReportedOnce) {
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    {
      RecordStore store = open();
      store.write("info/playerInfo.sav", record(1));
      store.write("info/goodsInfo.sav", record(2));
    }
    write_bytes(dir.path() / "info/playerInfo.sav.corrupt", "older damaged copy");
    d.apply(dir.path());
    const std::string damaged_bytes = read_bytes(dir.path() / "info/playerInfo.sav");

    RecordStore store = open();
    std::vector<std::string> told;
    store.set_damage_listener([&](const std::string& rel) { told.push_back(rel); });
    const auto r = store.read("info/playerInfo.sav");
    EXPECT_EQ(r.status, ReadStatus::damaged);
    EXPECT_FALSE(r.what.empty());
    EXPECT_EQ(told, std::vector<std::string>{"info/playerInfo.sav"});
    EXPECT_EQ(read_bytes(dir.path() / "info/playerInfo.sav.corrupt"), damaged_bytes);
    EXPECT_EQ(store.read("info/playerInfo.sav").status, ReadStatus::missing);
    EXPECT_EQ(store.read("info/goodsInfo.sav").value, record(2));
    EXPECT_EQ(told.size(), 1u);
  }
}

TEST_F(RecordStoreTest, DamagedRecordTreatedAsEmptyIsLeftInPlaceSilently) {
  write_bytes(dir.path() / "GameLog.sav", "not a record at all");
  RecordStore store = open();
  int told = 0;
  store.set_damage_listener([&](const std::string&) { ++told; });
  EXPECT_EQ(store.read("GameLog.sav", OnDamage::treat_as_empty).status, ReadStatus::damaged);
  EXPECT_EQ(RecordStore::read_file(dir.path(), "GameLog.sav", test_pass_phrase).status,
            ReadStatus::damaged);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(read_bytes(dir.path() / "GameLog.sav"), "not a record at all");
  EXPECT_FALSE(fs::exists(dir.path() / "GameLog.sav.corrupt"));

  store.write("GameLog.sav", Json::object());
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_back("GameLog.sav").status, ReadStatus::ok);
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

TEST_F(RecordStoreTest, FailedWriteKeepsTheOldRecordAndIsReported) {
  const struct {
    const char* name;
    std::atomic<bool> FaultyFileOps::*step;
  } steps[] = {
      {"write", &FaultyFileOps::fail_write},
      {"sync", &FaultyFileOps::fail_sync},
      {"rename", &FaultyFileOps::fail_rename},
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

    (*ops).*step.step = true;
    store.write("info/playerInfo.sav", record(2));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(failures.empty());  // only poll() delivers
    store.poll();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("info/playerInfo.sav")) << failures[0];
    EXPECT_EQ(store.read("info/playerInfo.sav").value, record(1));
    EXPECT_FALSE(fs::exists(fresh.path() / "info/playerInfo.sav.tmp"));
    EXPECT_TRUE(store.flush());  // reported once

    (*ops).*step.step = false;
    store.write("info/playerInfo.sav", record(3));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.read("info/playerInfo.sav").value, record(3));
    store.poll();
    EXPECT_EQ(failures.size(), 1u);
  }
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

}  // namespace
}  // namespace wuxin
