/*
 * Checks that importing a save replaces the records in a folder as a whole or not at all, and that
 * the archive format returns what was packed and refuses damaged input. The import does its disk
 * work through a FileOps object, and StepOps stands in for it to number the steps, log them and
 * stop at a chosen one. A dry run finds the number of steps and the position of the commit; the
 * kill and failure tests then repeat the import once per step. The log of an undisturbed run also
 * serves to check the order of syncs.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/file_ops.h"
#include "foundation/save_archive.h"
#include "foundation/save_import.h"
#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempDir;
using testing::write_bytes;

using Files = std::map<std::string, std::string>;

// Every file under dir but the staging, by relative path.
Files files_of(const fs::path& dir) {
  Files out;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::end(it); ++it) {
    if (it->path().filename() == import_staging_dir) {
      // Skipping the entry alone is not enough: the iterator would still descend into the folder
      // and list the staged records.
      it.disable_recursion_pending();
      continue;
    }
    // The keys take the form "enemy/小工.sav", so the result compares directly with the expected
    // maps. Folders are not listed, so an empty one left behind makes no difference.
    if (it->is_regular_file()) out[it->path().lexically_relative(dir).string()] = read_bytes(*it);
  }
  return out;
}

// Real disk access that logs each step and stops at a chosen one: with an error, or by killing
// the process on the spot, as a crash would.
class StepOps : public FileOps {
 public:
  enum class Stop { none, fail, kill };
  Stop stop = Stop::none;
  // The log's size is never -1, so by default the import runs to its end.
  int stop_at = -1;
  std::vector<std::string> log;

  std::error_code open_write(const fs::path& f, int& fd) override {
    // Each override calls step() before the real operation, so stopping at step k means steps 0 to
    // k-1 were let through and k itself never touched the disk.
    if (auto ec = step("write " + f.string())) return ec;
    const auto ec = FileOps::open_write(f, fd);
    // sync() gets only a descriptor, so the path is kept here for its log line. A reused
    // descriptor number simply takes the newer path.
    if (!ec) written_[fd] = f.string();
    return ec;
  }
  std::error_code sync(int fd) override {
    if (auto ec = step("sync " + written_[fd])) return ec;
    return FileOps::sync(fd);
  }
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    if (auto ec = step("rename " + from.string() + " " + to.string())) return ec;
    return FileOps::rename(from, to);
  }
  std::error_code sync_dir(const fs::path& d) override {
    if (auto ec = step("syncdir " + d.string())) return ec;
    return FileOps::sync_dir(d);
  }
  std::error_code remove(const fs::path& f) override {
    if (auto ec = step("remove " + f.string())) return ec;
    return FileOps::remove(f);
  }
  std::error_code create_directories(const fs::path& d) override {
    if (auto ec = step("mkdir " + d.string())) return ec;
    return FileOps::create_directories(d);
  }

 private:
  std::map<int, std::string> written_;  // the file each open descriptor writes

  std::error_code step(std::string what) {
    // The log's size is the index of the step about to run. A failed step is not logged, so the
    // size stays at stop_at and every later step fails too, including any cleanup that goes
    // through these operations.
    if (static_cast<int>(log.size()) == stop_at) {
      // SIGKILL cannot be caught, so no destructor or error path runs. It ends the calling
      // process, hence the fork in the test that uses it.
      if (stop == Stop::kill) ::kill(::getpid(), SIGKILL);
      if (stop == Stop::fail) return std::make_error_code(std::errc::io_error);
    }
    log.push_back(std::move(what));
    return {};
  }
};

class SaveImport : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }

  // The old save, with a file of the player's beside it.
  void reset() {
    // Also clears staging left by the previous round of a loop. The folder itself goes too and
    // comes back with the first record's parent, so the records must be written before notes.txt.
    fs::remove_all(dir.path());
    for (const auto& [rel, bytes] : old_save) {
      fs::create_directories((dir.path() / rel).parent_path());
      write_bytes(dir.path() / rel, bytes);
    }
    write_bytes(dir.path() / "notes.txt", "not a record");
  }

  // The records the game would read after a start that settles any import.
  Files after_restart() {
    // Plain operations, so the recovery itself is not interrupted.
    FileOps plain;
    std::error_code ec;
    finish_interrupted_import(dir.path(), plain, ec);
    EXPECT_FALSE(ec) << ec.message();
    EXPECT_FALSE(import_under_way(dir.path()));
    Files f = files_of(dir.path());
    // Erasing the player's file both proves that it survived and leaves a map that can be compared
    // with old_save or new_save.
    EXPECT_EQ(f.erase("notes.txt"), 1u) << "an import touches only records";
    return f;
  }

  // Returns the import's error, so a false value means success.
  std::error_code import_with(StepOps& ops) {
    return replace_records(dir.path(), new_records, remove, ops);
  }

  // The steps of a whole import, and the one that decides it: the commit's rename.
  struct Steps {
    int count = 0;
    int commit = -1;
  };
  Steps steps_of_a_whole_import() {
    TempDir scratch;
    // The dry run works on a copy, so dir keeps the old save. Both hold the same files, which is
    // why an index found here can be used as stop_at there.
    fs::copy(dir.path(), scratch.path(), fs::copy_options::recursive);
    StepOps ops;
    EXPECT_FALSE(replace_records(scratch.path(), new_records, remove, ops));
    Steps s{static_cast<int>(ops.log.size())};
    for (int i = 0; i < s.count; ++i) {
      // The log line ends with the target's path, so this picks the rename onto "commit" and not a
      // line that ends in "commit.tmp".
      if (ops.log[i].starts_with("rename ") && ops.log[i].ends_with("/commit")) s.commit = i;
    }
    // Also fails on -1, when no commit was found. Four records written and synced, three folders
    // synced, and commit.tmp written and synced make at least 13 steps before it.
    EXPECT_GT(s.commit, 10);
    return s;
  }

  // Three of these paths are also in the new save and one is not, while info/goodsInfo.sav is only
  // in the new one. One import thus has to overwrite, delete and add.
  const Files old_save = {{"GlobalGameData.sav", "old global"},
                          {"info/playerInfo.sav", "old player"},
                          {"enemy/小工.sav", "old enemy"},
                          {"enemy/老板.sav", "only in the old save"}};
  const std::vector<ArchivedRecord> new_records = {{"GlobalGameData.sav", "new global"},
                                                   {"info/playerInfo.sav", "new player"},
                                                   {"info/goodsInfo.sav", "new goods"},
                                                   {"enemy/小工.sav", "new enemy"}};
  const Files new_save = {{"GlobalGameData.sav", "new global"},
                          {"info/playerInfo.sav", "new player"},
                          {"info/goodsInfo.sav", "new goods"},
                          {"enemy/小工.sav", "new enemy"}};
  // Lists all the old records, also those that get new contents, so the import must not delete a
  // new file because its path appears here.
  const std::vector<std::string> remove = {"GlobalGameData.sav", "info/playerInfo.sav",
                                           "enemy/小工.sav", "enemy/老板.sav"};
  TempDir dir;
};

TEST_F(SaveImport, ReplacesEveryRecordAndRemovesThoseTheNewSaveLacks) {
  StepOps ops;
  ASSERT_FALSE(import_with(ops));
  EXPECT_FALSE(import_under_way(dir.path()));
  EXPECT_EQ(after_restart(), new_save);
}

// A kill at any step, then a start: up to the commit's rename the old save, from there the
// new one, never a mix.
TEST_F(SaveImport, AKillAtAnyStepLeavesTheOldSaveOrTheNewOneAfterARestart) {
  const Steps steps = steps_of_a_whole_import();
  for (int k = 0; k < steps.count; ++k) {
    reset();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StepOps ops;
      ops.stop = StepOps::Stop::kill;
      ops.stop_at = k;
      import_with(ops);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got through the import would exit with 0, so death by signal proves that step k
    // was reached.
    ASSERT_TRUE(WIFSIGNALED(status)) << "step " << k;
    // At k == commit the kill comes just before the rename, so the old save is still the right
    // answer.
    EXPECT_EQ(after_restart(), k <= steps.commit ? old_save : new_save) << "step " << k;
  }
}

// An error at any step: before the commit the old save stands at once; after it the import
// says so and the next start completes it.
TEST_F(SaveImport, AFailedStepKeepsTheOldSaveOrIsCompletedAtTheNextStart) {
  const Steps steps = steps_of_a_whole_import();
  for (int k = 0; k < steps.count; ++k) {
    reset();
    StepOps ops;
    ops.stop = StepOps::Stop::fail;
    ops.stop_at = k;
    // An error after the commit must be reported too, although the new save is already certain to
    // win.
    EXPECT_TRUE(import_with(ops)) << "step " << k;
    if (k <= steps.commit) {
      // Checked before any restart: the import must already count as over, even though each later
      // step through StepOps failed as well.
      EXPECT_FALSE(import_under_way(dir.path())) << "step " << k;
      EXPECT_EQ(files_of(dir.path()).at("GlobalGameData.sav"), "old global") << "step " << k;
    }
    EXPECT_EQ(after_restart(), k <= steps.commit ? old_save : new_save) << "step " << k;
  }
}

// A power cut keeps only what was synced: every staged file and folder must be on disk before
// the commit, the commit before the first move, and every move before the commit goes.
TEST_F(SaveImport, SyncsEachStepBeforeTheStepThatReliesOnIt) {
  StepOps ops;
  ASSERT_FALSE(import_with(ops));
  const std::vector<std::string>& log = ops.log;
  const int end = static_cast<int>(log.size());
  // The searches return end when nothing matches, so a missing sync fails the "less than" checks
  // below instead of passing unnoticed.
  const auto first = [&](const std::string& prefix, int from = 0) {
    for (int i = std::max(from, 0); i < end; ++i) {
      if (log[i].starts_with(prefix)) return i;
    }
    return end;
  };
  // Folder syncs need the whole line: as a prefix, "syncdir " + root would also match the sync of
  // root/info.
  const auto first_is = [&](const std::string& line, int from) {
    for (int i = std::max(from, 0); i < end; ++i) {
      if (log[i] == line) return i;
    }
    return end;
  };
  const auto last = [&](const std::string& prefix) {
    for (int i = end - 1; i >= 0; --i) {
      if (log[i].starts_with(prefix)) return i;
    }
    // With no match, the -1 is raised to 0 by the searches that start from it, so they scan the
    // whole log.
    return -1;
  };
  const std::string root = dir.path().string();
  const std::string staging = root + "/" + import_staging_dir;
  const int commit = first("rename " + staging + "/commit.tmp " + staging + "/commit");
  ASSERT_LT(commit, end);
  for (const auto& r : new_records) {
    const std::string staged = staging + "/records/" + r.rel;
    // Looks for the sync from the write onwards, as an earlier one would not cover these bytes.
    // The space after "sync" keeps "syncdir" lines out.
    EXPECT_LT(first("sync " + staged, first("write " + staged)), commit) << r.rel;
  }
  // Without this, a power cut could leave the commit's name on disk without its contents.
  EXPECT_LT(first("sync " + staging + "/commit.tmp"), commit);
  for (const std::string f : {"/records/info", "/records/enemy", "/records"}) {
    // Syncing a file does not secure its name in the folder, so each folder is synced after the
    // last write below it. For /records that includes writes in its subfolders.
    EXPECT_LT(first_is("syncdir " + staging + f, last("write " + staging + f + "/")), commit) << f;
  }
  const int first_move = first("rename " + staging + "/records/");
  EXPECT_LT(first_is("syncdir " + staging, commit), first_move) << "the commit before any move";
  // Once the commit is gone a restart has nothing left to finish from, so the moves must be on
  // disk by then.
  const int retired = first("remove " + staging + "/commit");
  ASSERT_LT(retired, end);
  for (const std::string f : {"/info", "/enemy"}) {
    const std::string d = root + f;
    // The later of the last move into the folder and the last removal from it; enemy loses 老板.sav
    // as well as gaining a file.
    const int changed =
        std::max(last("rename " + staging + "/records" + f + "/"), last("remove " + d + "/"));
    EXPECT_LT(first_is("syncdir " + d, changed), retired) << "moves into " << d;
  }
  EXPECT_LT(first_is("syncdir " + root, last("rename " + staging + "/records/")), retired);
}

TEST(SaveArchive, RoundTripsRecordsWithTheirPaths) {
  // The explicit length keeps the zero byte and the "b" after it; without it the string would end
  // at "a".
  const std::vector<ArchivedRecord> records = {{"GlobalGameData.sav", std::string("a\0b", 3)},
                                               {"enemy/小工.sav", ""},
                                               {"info/playerInfo.sav", std::string(5000, 'x')}};
  const auto back = unpack_save_archive(pack_save_archive(records));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, records);
}

TEST(SaveArchive, RefusesACutEditedForeignOrCraftedFile) {
  const std::string whole =
      pack_save_archive({{"GlobalGameData.sav", "sealed bytes"}, {"info/x.sav", "more"}});
  std::string why;
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(unpack_save_archive(whole.substr(0, n), &why)) << n;
  }
  EXPECT_FALSE(unpack_save_archive(whole + "x", &why));
  for (std::size_t i = 0; i < whole.size(); ++i) {
    std::string edited = whole;
    // Flips one bit, which turns a letter into its other case: "info" becomes "Info", still a
    // plausible path, yet the edit must be noticed.
    edited[i] = static_cast<char>(edited[i] ^ 0x20);
    EXPECT_FALSE(unpack_save_archive(edited, &why)) << "byte " << i;
  }
  EXPECT_FALSE(unpack_save_archive("WXSV\1\1 a record, not an export", &why));
  EXPECT_EQ(why, "not a wuxin save export");
  std::string newer = whole;
  newer[8] = 2;
  EXPECT_FALSE(unpack_save_archive(newer, &why));
  // The edit breaks the checksum as well, so this reason shows that the version is judged first.
  EXPECT_EQ(why, "made by a newer version of the game");

  // A whole archive, checksum and all, made to write outside the folder.
  for (const char* rel : {"../GlobalGameData.sav", "/etc/x.sav", "info//x.sav", "./x.sav",
                          "info/..", "", "info\\x.sav"}) {
    // The archive is packed in the normal way, so the path alone must get it refused. The
    // backslash counts because it separates folders on Windows.
    EXPECT_FALSE(unpack_save_archive(pack_save_archive({{rel, "x"}}), &why)) << rel;
  }
  EXPECT_FALSE(unpack_save_archive(pack_save_archive({{"a.sav", "1"}, {"a.sav", "2"}}), &why));
  EXPECT_EQ(why, "holds a record twice");
}

}  // namespace
}  // namespace wuxin
