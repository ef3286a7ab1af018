/*
 * Runs the built wuxin-save program as a child process and judges it by its exit code, its two
 * output streams and the files it leaves on disk. The fixture gives each test its own data folder
 * with three good records. A test then damages that folder, locks it or builds an archive in this
 * process, and calls the tool through run(), which captures the output in a second folder. Across
 * the tests, exit code 0 means success, 1 means damaged data or a refused file, and 2 means bad
 * usage or a folder that a game has locked.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <wuxin/build_settings.h>

#include "foundation/data_dir_lock.h"
#include "foundation/file_ops.h"
#include "foundation/record_store.h"
#include "foundation/save_archive.h"
#include "foundation/save_import.h"
#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempDir;
using testing::write_bytes;

// Result of one call of the tool. The texts are copies, so a later run() that overwrites the
// capture files does not change them.
struct ToolRun {
  // Stays -1 when the shell did not exit normally, which matches none of the codes 0, 1 and 2 that
  // the tests expect.
  int code = -1;
  std::string out;
  std::string err;
};

// GoogleTest builds a new fixture object for every test, so damage done to the folders in one test
// cannot reach another.
class WuxinSaveTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a build without the tool reports
    // skipped tests and not failed ones.
    if (!fs::exists(tool)) GTEST_SKIP() << "wuxin-save is not built";
    // The tool has to open these records itself, so they are written with the pass phrase of this
    // build.
    RecordStore store(data.path(), build::save_pass_phrase);
    // One record at the top, one in info/ and one in enemy/ under a non-ASCII name. Several tests
    // count on exactly these three, so a fourth one here would change their expected totals.
    store.write("GlobalGameData.sav", Json{{"money_num", 100.0}});
    store.write("info/playerInfo.sav", Json{{"level", 3}, {"name", "无心"}});
    store.write("enemy/小工.sav", Json{{"HP", 80.0}});
  }

  // The arguments go into a shell command as they are, so callers pass paths through quoted(). The
  // names out and err in the scratch folder belong to this method and are overwritten by each
  // call.
  ToolRun run(const std::string& args) {
    const fs::path out = scratch.path() / "out";
    const fs::path err = scratch.path() / "err";
    // A read of a FIFO blocks for ever: a tool that opens one must fail, not hang the tests.
    const std::string cmd = "timeout 60 '" + tool.string() + "' " + args + " >'" + out.string() +
                            "' 2>'" + err.string() + "'";
    // std::system returns a wait status, not an exit code, so it has to be unpacked. When the time
    // limit strikes, timeout itself exits with 124, which no test accepts.
    const int status = std::system(cmd.c_str());
    ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_bytes(out), read_bytes(err)};
    // Whatever it was asked, the secret of the build never shows.
    EXPECT_EQ(r.out.find(build::save_pass_phrase), std::string::npos) << args;
    EXPECT_EQ(r.err.find(build::save_pass_phrase), std::string::npos) << args;
    return r;
  }

  // Single quotes keep spaces and non-ASCII names in one shell argument, as in "another machine".
  // The path itself must hold no single quote.
  std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

  const fs::path tool = fs::path(WUXIN_BIN_DIR) / "wuxin-save";
  // The folder the tool works on, filled by SetUp.
  TempDir data;
  // Kept apart from the data folder, so that captured output and export files never show up among
  // the records or in a snapshot of them.
  TempDir scratch;
};

// A record opens only under its path relative to the data folder, here info/playerInfo.sav. The
// tool must work that path out from the file's location alone as well as from a given --data-dir.
TEST_F(WuxinSaveTool, DumpFindsTheRecordPathFromTheFileOrTheDataDir) {
  for (const std::string& args : {"dump " + quoted(data.path() / "info/playerInfo.sav"),
                                  "dump --data-dir " + quoted(data.path()) + " " +
                                      quoted(data.path() / "info/playerInfo.sav")}) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.code, 0) << args << r.err;
    // The record comes out as compact JSON with one newline. An integer stays 3, while the HP
    // below was stored as a floating-point number and prints as 80.0.
    EXPECT_EQ(r.out, "{\"level\":3,\"name\":\"无心\"}\n");
  }
  EXPECT_EQ(run("dump " + quoted(data.path() / "enemy/小工.sav")).out, "{\"HP\":80.0}\n");
  EXPECT_EQ(run("dump " + quoted(data.path() / "GlobalGameData.sav")).code, 0);
  // SetUp never wrote this record, so a missing file ends in 1, like one that does not open.
  EXPECT_EQ(run("dump " + quoted(data.path() / "info/goodsInfo.sav")).code, 1);
}

// Starts from a good folder to fix the baseline, then breaks records in different ways and expects
// one run to report them all instead of stopping at the first.
TEST_F(WuxinSaveTool, VerifyListsEveryDamagedRecord) {
  const ToolRun clean = run("verify --data-dir " + quoted(data.path()));
  EXPECT_EQ(clean.code, 0) << clean.err;
  EXPECT_EQ(clean.out, "3 records, 0 damaged\n");

  // The copied bytes are a good record, but of another path. Only a check that ties the content to
  // its name can notice this one.
  fs::copy_file(data.path() / "GlobalGameData.sav", data.path() / "enemy/小工.sav",
                fs::copy_options::overwrite_existing);
  // Readable JSON is still damaged here, because it was not written as a record.
  write_bytes(data.path() / "info/shop1.sav", "[1,2]");
  write_bytes(data.path() / "GameLog.sav", "garbage");
  fs::create_directory(data.path() / "log");
  write_bytes(data.path() / "log/2.sav", "garbage");
  const ToolRun bad = run("verify --data-dir " + quoted(data.path()));
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find("damaged: enemy/小工.sav"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("damaged: info/shop1.sav"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("damaged: log/2.sav"), std::string::npos) << bad.out;
  // The three records of SetUp plus shop1, GameLog and log/2 make 6. The overwritten 小工 and those
  // three new files make 4 damaged, and GlobalGameData and playerInfo remain good.
  EXPECT_NE(bad.out.find("6 records, 4 damaged"), std::string::npos) << bad.out;
  EXPECT_EQ(run("dump " + quoted(data.path() / "enemy/小工.sav")).code, 1);
}

// Names the game reads, of a type it cannot read, are damaged: it would set them aside.
TEST_F(WuxinSaveTool, VerifyChecksTheTypeOfEveryRecordPathTheGameReads) {
  // One way to spoil a folder, with the text the tool must then print. The text is searched for as
  // a part of the output, so it may stop before the detailed reason.
  struct Case {
    const char* what;
    // Receives the root of a private copy of the data folder and may change anything in it.
    std::function<void(const fs::path&)> damage;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"a folder named like a record",
       [](const fs::path& d) { fs::create_directory(d / "刀锯狱.sav"); },
       "damaged: 刀锯狱.sav (a folder, not a record file)"},
      {"a FIFO named like a record",
       [](const fs::path& d) {
         // mkfifo fails on a name that exists, so the good record has to go first.
         fs::remove(d / "info/playerInfo.sav");
         // An ASSERT in a lambda leaves just the lambda. The test would go on and then fail on the
         // missing output line.
         ASSERT_EQ(::mkfifo((d / "info/playerInfo.sav").c_str(), 0600), 0);
       },
       "damaged: info/playerInfo.sav (not a regular file)"},
      {"enemy/ a plain file",
       [](const fs::path& d) {
         // The folder must be removed before a plain file can take its name.
         fs::remove_all(d / "enemy");
         write_bytes(d / "enemy", "x");
       },
       "damaged: enemy (not a folder"},
      {"info/ a plain file",
       [](const fs::path& d) {
         fs::remove_all(d / "info");
         write_bytes(d / "info", "x");
       },
       "damaged: info (not a folder"},
      {"a record of one file under the name of another",
       [](const fs::path& d) {
         // goodsInfo.sav is a path the game reads, and the bytes are a good record of
         // playerInfo.sav, so nothing but the mismatch of the two can be reported.
         fs::copy_file(d / "info/playerInfo.sav", d / "info/goodsInfo.sav");
       },
       "damaged: info/goodsInfo.sav ("},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps the damage from adding up. Otherwise an earlier case could
    // supply the exit code 1 that a later one expects.
    TempDir d;
    fs::copy(data.path(), d.path(), fs::copy_options::recursive);
    c.damage(d.path());
    const ToolRun r = run("verify --data-dir " + quoted(d.path()));
    EXPECT_EQ(r.code, 1) << c.what << ": " << r.out << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << c.what << ": " << r.out;
  }
}

// Set-aside and left-over files are listed, and so are .sav files the game never reads; none
// of them is damage, as the game reads around them.
TEST_F(WuxinSaveTool, VerifyListsSetAsideAndLeftOverFilesWithoutFailing) {
  for (const char* name :
       {"GlobalGameData.sav.corrupt", "GlobalGameData.sav.corrupt.1", "enemy/小工.sav.corrupt.12",
        "info/playerInfo.sav.tmp", "notes.sav", "info/other.sav"}) {
    write_bytes(data.path() / name, "garbage");
  }
  // Neither .corrupt nor .corrupt with a number, so it must not be taken for a set-aside file. The
  // exact comparison below fails if any line mentions it.
  write_bytes(data.path() / "enemy/小工.sav.corrupted", "not ours");
  const ToolRun r = run("verify --data-dir " + quoted(data.path()));
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // The whole output is compared, which also fixes the order: set-aside files, then left-over
  // ones, then those the game does not read, and the totals last. The six extra files do not count
  // as records, so the total stays at 3.
  EXPECT_EQ(r.out,
            "set aside: GlobalGameData.sav.corrupt\n"
            "set aside: GlobalGameData.sav.corrupt.1\n"
            "set aside: enemy/小工.sav.corrupt.12\n"
            "left over: info/playerInfo.sav.tmp\n"
            "not read by the game: info/other.sav\n"
            "not read by the game: notes.sav\n"
            "3 records, 0 damaged\n");
}

// It only looks: no file is created, changed or renamed, not even the game's lock file, and it
// does not check a folder while a game writes to it.
TEST_F(WuxinSaveTool, VerifyWritesNothingAndWaitsForNoGame) {
  // The folder holds damage on purpose, both a garbage file and a folder in the place of a record,
  // since this is what the game would move aside and the tool must leave alone.
  write_bytes(data.path() / "GameLog.sav", "garbage");
  fs::create_directory(data.path() / "刀锯狱.sav");
  // Notes the path, time of last change and size of every entry, so a new, renamed or rewritten
  // file makes two snapshots differ. Folders have no size to compare and get a dash.
  const auto snapshot = [&] {
    std::vector<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(data.path())) {
      entries.push_back(e.path().string() + " " +
                        std::to_string(e.last_write_time().time_since_epoch().count()) + " " +
                        (e.is_regular_file() ? std::to_string(e.file_size()) : "-"));
    }
    // Directory iteration has no fixed order, so two listings can be compared only after sorting.
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const auto before = snapshot();
  EXPECT_EQ(run("verify --data-dir " + quoted(data.path())).code, 1);
  EXPECT_EQ(snapshot(), before);
  // Checked before this test takes a lock of its own, so a lock file found here could come only
  // from the tool.
  EXPECT_FALSE(fs::exists(data.path() / DataDirLock::file_name));

  {
    // Plays the part of a running game. It must stay alive while the tool runs, and the end of
    // this block releases it for the shared check below.
    const DataDirLock game(data.path(), DataDirLock::Mode::exclusive);
    ASSERT_EQ(game.state(), DataDirLock::State::held);
    const ToolRun r = run("verify --data-dir " + quoted(data.path()));
    // 2 and not 1, although the folder is damaged: the tool gave up before it judged any record.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("the game is running on"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // A shared lock is refused as well while the exclusive one is held.
    const DataDirLock other_check(data.path(), DataDirLock::Mode::shared);
    EXPECT_EQ(other_check.state(), DataDirLock::State::busy);
  }
  // Checks run side by side.
  const DataDirLock other_check(data.path(), DataDirLock::Mode::shared);
  // The tool gets past the shared lock held here, and the 1 comes from the damage that is still in
  // the folder.
  EXPECT_EQ(run("verify --data-dir " + quoted(data.path())).code, 1);
}

// The cases cover a missing command, an unknown one, too few or too many arguments, an option
// without its value and an unknown option.
TEST_F(WuxinSaveTool, BadUsageIsOneLineOnStderrAndExitTwo) {
  for (const char* args :
       {"", "frobnicate", "dump", "dump a b", "verify extra", "--data-dir", "verify --data-dir",
        "dump --bogus x", "export", "export a b", "import", "import a b"}) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    // Exactly one newline means one complete line, so neither silence nor a long help text would
    // pass.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

// Every file under dir by relative path, the lock file aside.
std::map<std::string, std::string> files_of(const fs::path& dir) {
  // Keys are relative to dir, so two folders in different places compare equal when they hold the
  // same files with the same bytes. Empty folders do not appear.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().filename() != DataDirLock::file_name) {
      out[e.path().lexically_relative(dir).string()] = read_bytes(e.path());
    }
  }
  return out;
}

TEST_F(WuxinSaveTool, AnExportImportedIntoANewFolderGivesTheSameRecords) {
  write_bytes(data.path() / "notes.sav", "not read by the game, not exported");
  {
    // The statistics, the fight records and every segment of the log move with the save like
    // every other record.
    RecordStore store(data.path(), build::save_pass_phrase);
    // These five records and the three of SetUp make the 8 that export, import and verify must
    // each report.
    store.write("info/stats.sav", Json{{"sweeps", 2}});
    store.write("info/fights.sav", Json{{"next_id", 1}, {"fights", Json::array()}});
    store.write("log/0.sav", Json{{"0", Json{{"log_main", "游戏开始."}}}});
    store.write("log/1.sav", Json{{"1000", Json{{"log_main", "游戏继续."}}}});
    store.write("log/summary.sav", Json{{"segments", Json::object()}});
  }
  write_bytes(data.path() / "log/01.sav", "not a segment, not exported");
  const fs::path file = scratch.path() / "我的存档.wxsave";
  const ToolRun out = run("export --data-dir " + quoted(data.path()) + " " + quoted(file));
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.out, "exported 8 records to " + file.string() + "\n");

  // Neither of the two nested folders exists yet, so the import has to create both. The space in
  // the name also tests how paths are passed on.
  const fs::path moved = scratch.path() / "another machine" / "wuxin";
  const ToolRun in = run("import " + quoted(file) + " --data-dir " + quoted(moved));
  ASSERT_EQ(in.code, 0) << in.err;
  EXPECT_EQ(in.out, "imported 8 records into " + moved.string() + "\n");
  EXPECT_EQ(run("verify --data-dir " + quoted(moved)).out, "8 records, 0 damaged\n");
  // The source folder without its two unexported files is what must arrive. Files are compared
  // byte for byte, so the records must travel as they are and not be written anew.
  auto expected = files_of(data.path());
  expected.erase("notes.sav");
  expected.erase("log/01.sav");
  EXPECT_EQ(files_of(moved), expected);
  for (const char* rel : {"GlobalGameData.sav", "info/playerInfo.sav", "enemy/小工.sav",
                          "info/stats.sav", "info/fights.sav", "log/1.sav"}) {
    // Equal bytes are not quite enough: each record must also open at its new place, which shows
    // that it depends on its relative path and not on the folder above it.
    EXPECT_EQ(run("dump " + quoted(moved / rel)).out, run("dump " + quoted(data.path() / rel)).out);
  }
}

// The folder's records become those of the export: the ones it lacks go, other files stay.
TEST_F(WuxinSaveTool, ImportReplacesTheRecordsOfAFolderThatHasASave) {
  const fs::path file = scratch.path() / "save";
  ASSERT_EQ(run("export --data-dir " + quoted(data.path()) + " " + quoted(file)).code, 0);
  TempDir other;
  {
    // The target holds one record that the export also has, with another value, and two that it
    // lacks. The first must be overwritten, and goodsInfo.sav and log/3.sav must disappear.
    RecordStore store(other.path(), build::save_pass_phrase);
    store.write("GlobalGameData.sav", Json{{"money_num", 7.0}});
    store.write("info/goodsInfo.sav", Json{{"ronghefu", 2}});
    store.write("log/3.sav", Json{{"3000", Json{{"log_main", "另一个存档的日志"}}}});
  }
  write_bytes(other.path() / "GlobalGameData.sav.corrupt", "set aside earlier");
  const ToolRun in = run("import " + quoted(file) + " --data-dir " + quoted(other.path()));
  ASSERT_EQ(in.code, 0) << in.err;
  // Source records plus the one file that is not a record. Anything else left from the old save
  // makes the comparison fail.
  auto expected = files_of(data.path());
  expected["GlobalGameData.sav.corrupt"] = "set aside earlier";
  EXPECT_EQ(files_of(other.path()), expected);
}

// Every case must be turned down before the first change to the target, so each run is followed by
// a comparison of the whole folder.
TEST_F(WuxinSaveTool, ImportRefusesADamagedOrForeignFileAndKeepsTheSave) {
  const fs::path file = scratch.path() / "save";
  ASSERT_EQ(run("export --data-dir " + quoted(data.path()) + " " + quoted(file)).code, 0);
  const std::string whole = read_bytes(file);
  const auto records = unpack_save_archive(whole);
  ASSERT_TRUE(records);
  auto swapped = *records;
  // Only the contents change places, not the names. Packing gives the archive a matching checksum
  // again, so the refusal has to come from opening each record under its name.
  std::swap(swapped[0].bytes, swapped[1].bytes);
  auto unknown = *records;
  // The bytes are those of a good record, which leaves the unknown name as the reason for refusal.
  unknown.push_back({"info/notes.sav", (*records)[0].bytes});
  std::string edited = whole;
  // Flips one bit in the middle and keeps the length, so a check of the size alone would miss it.
  edited[edited.size() / 2] ^= 1;
  struct Case {
    const char* what;
    std::string bytes;
    const char* why;
  };
  // The texts in why differ from case to case, so a file refused for the wrong reason fails the
  // test too. Cutting off 100 bytes needs an export longer than that.
  const std::vector<Case> cases = {
      {"cut short", whole.substr(0, whole.size() - 100), "cut short"},
      {"one byte edited", edited, "its checksum does not match"},
      {"a record file", read_bytes(data.path() / "GlobalGameData.sav"), "not a wuxin save export"},
      {"records under each other's names", pack_save_archive(swapped), "does not open"},
      {"a record this game does not read", pack_save_archive(unknown), "which this game does"},
      {"no record", pack_save_archive({}), "holds no record"},
  };
  TempDir target;
  {
    // The target has a save of its own, because an empty folder could not show that a refused
    // import keeps one.
    RecordStore store(target.path(), build::save_pass_phrase);
    store.write("GlobalGameData.sav", Json{{"money_num", 7.0}});
  }
  const auto before = files_of(target.path());
  for (const Case& c : cases) {
    write_bytes(scratch.path() / "bad", c.bytes);
    const ToolRun r =
        run("import " + quoted(scratch.path() / "bad") + " --data-dir " + quoted(target.path()));
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(files_of(target.path()), before) << c.what;
  }
  // A file that does not exist counts as a failed import with 1, not as bad usage with 2.
  EXPECT_EQ(
      run("import " + quoted(scratch.path() / "missing") + " --data-dir " + quoted(target.path()))
          .code,
      1);
}

// Disk access that stops at the first move of an import, as a crash there would.
struct StopAtFirstMove : FileOps {
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    // Only moves whose source lies below a folder named records fail, and other renames go
    // through. The path of the temporary folder must therefore not contain that name.
    if (from.string().find("/records/") != std::string::npos) {
      return std::make_error_code(std::errc::io_error);
    }
    return FileOps::rename(from, to);
  }
};

// Until the game has completed it, the folder holds a mix: verify says so, export waits, and
// the next import completes it before its own.
TEST_F(WuxinSaveTool, AnImportStoppedHalfwayIsNamedAndCompletedBeforeTheNextOne) {
  const fs::path file = scratch.path() / "save";
  ASSERT_EQ(run("export --data-dir " + quoted(data.path()) + " " + quoted(file)).code, 0);
  const auto records = unpack_save_archive(read_bytes(file));
  ASSERT_TRUE(records);
  TempDir target;
  StopAtFirstMove stop;
  // Called in this process and not through the tool, since the failing disk access can only be
  // handed over here.
  ASSERT_TRUE(replace_records(target.path(), *records, {}, stop));
  // The rest of the test depends on this half-done state. Without it the runs below would meet an
  // ordinary folder and prove nothing.
  ASSERT_TRUE(import_under_way(target.path()));

  const ToolRun check = run("verify --data-dir " + quoted(target.path()));
  EXPECT_NE(check.out.find("import under way"), std::string::npos) << check.out;
  const ToolRun out =
      run("export --data-dir " + quoted(target.path()) + " " + quoted(scratch.path() / "x"));
  EXPECT_EQ(out.code, 1);
  EXPECT_NE(out.err.find("was interrupted"), std::string::npos) << out.err;
  // A refused export must not leave a file behind that could be mistaken for a whole save.
  EXPECT_FALSE(fs::exists(scratch.path() / "x"));

  const ToolRun in = run("import " + quoted(file) + " --data-dir " + quoted(target.path()));
  EXPECT_EQ(in.code, 0) << in.err;
  EXPECT_FALSE(import_under_way(target.path()));
  // No mix may remain: the folder must equal the source in names and bytes.
  EXPECT_EQ(files_of(target.path()), files_of(data.path()));
}

TEST_F(WuxinSaveTool, ExportAndImportRefuseAFolderAGamePlaysOn) {
  const fs::path file = scratch.path() / "save";
  ASSERT_EQ(run("export --data-dir " + quoted(data.path()) + " " + quoted(file)).code, 0);
  TempDir target;
  const DataDirLock game(target.path(), DataDirLock::Mode::exclusive);
  ASSERT_EQ(game.state(), DataDirLock::State::held);
  // The target is empty apart from a possible lock file, which files_of leaves out. The import is
  // refused because of the lock alone, not because of a save in the folder.
  const auto before = files_of(target.path());
  const ToolRun in = run("import " + quoted(file) + " --data-dir " + quoted(target.path()));
  EXPECT_EQ(in.code, 2);
  EXPECT_NE(in.err.find("the game is running on"), std::string::npos) << in.err;
  EXPECT_EQ(files_of(target.path()), before);

  // Taken only now, because the export at the start of this test needed the same folder unlocked.
  const DataDirLock playing(data.path(), DataDirLock::Mode::exclusive);
  const ToolRun out =
      run("export --data-dir " + quoted(data.path()) + " " + quoted(scratch.path() / "x"));
  EXPECT_EQ(out.code, 2);
  EXPECT_FALSE(fs::exists(scratch.path() / "x"));
}

// What the game would set aside stops the export; a log, or a part of it, that the game plays
// on without is left out.
TEST_F(WuxinSaveTool, ExportRefusesAFolderWithADamagedRecord) {
  write_bytes(data.path() / "GameLog.sav", "garbage");
  fs::create_directory(data.path() / "log");
  write_bytes(data.path() / "log/4.sav", "garbage");
  const fs::path file = scratch.path() / "x";
  // Both damaged files belong to the log, so the export succeeds and names them on its standard
  // output.
  const ToolRun without_log = run("export --data-dir " + quoted(data.path()) + " " + quoted(file));
  EXPECT_EQ(without_log.code, 0) << without_log.err;
  EXPECT_NE(without_log.out.find("left out: GameLog.sav ("), std::string::npos) << without_log.out;
  EXPECT_NE(without_log.out.find("left out: log/4.sav ("), std::string::npos) << without_log.out;
  const auto records = unpack_save_archive(read_bytes(file));
  ASSERT_TRUE(records);
  // The three records of SetUp, with neither GameLog.sav nor log/4.sav among them.
  EXPECT_EQ(records->size(), 3u);
  // Removed so that the check after the next export can tell whether that run wrote a file.
  fs::remove(file);

  write_bytes(data.path() / "info/playerInfo.sav", "garbage");
  const ToolRun r = run("export --data-dir " + quoted(data.path()) + " " + quoted(file));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("damaged: info/playerInfo.sav"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(file));
  // A data folder that does not exist is a failure with 1, although the command line itself is
  // well formed.
  EXPECT_EQ(run("export --data-dir " + quoted(scratch.path() / "none") + " " +
                quoted(scratch.path() / "x"))
                .code,
            1);
}

}  // namespace
}  // namespace wuxin
