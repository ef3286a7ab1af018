#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <wuxin/build_settings.h>

#include "foundation/record_store.h"
#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempDir;
using testing::write_bytes;

struct ToolRun {
  int code = -1;
  std::string out;
  std::string err;
};

class WuxinSaveTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(tool)) GTEST_SKIP() << "wuxin-save is not built";
    RecordStore store(data.path(), build::save_pass_phrase);
    store.write("GlobalGameData.sav", Json{{"money_num", 100.0}});
    store.write("info/playerInfo.sav", Json{{"level", 3}, {"name", "无心"}});
    store.write("enemy/小工.sav", Json{{"HP", 80.0}});
  }

  ToolRun run(const std::string& args) {
    const fs::path out = scratch.path() / "out";
    const fs::path err = scratch.path() / "err";
    const std::string cmd =
        "'" + tool.string() + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_bytes(out), read_bytes(err)};
    // Whatever it was asked, the secret of the build never shows.
    EXPECT_EQ(r.out.find(build::save_pass_phrase), std::string::npos) << args;
    EXPECT_EQ(r.err.find(build::save_pass_phrase), std::string::npos) << args;
    return r;
  }

  std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

  const fs::path tool = fs::path(WUXIN_BIN_DIR) / "wuxin-save";
  TempDir data;
  TempDir scratch;
};

TEST_F(WuxinSaveTool, DumpFindsTheRecordPathFromTheFileOrTheDataDir) {
  for (const std::string& args : {"dump " + quoted(data.path() / "info/playerInfo.sav"),
                                  "dump --data-dir " + quoted(data.path()) + " " +
                                      quoted(data.path() / "info/playerInfo.sav")}) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.code, 0) << args << r.err;
    EXPECT_EQ(r.out, "{\"level\":3,\"name\":\"无心\"}\n");
  }
  EXPECT_EQ(run("dump " + quoted(data.path() / "enemy/小工.sav")).out, "{\"HP\":80.0}\n");
  EXPECT_EQ(run("dump " + quoted(data.path() / "GlobalGameData.sav")).code, 0);
  EXPECT_EQ(run("dump " + quoted(data.path() / "info/goodsInfo.sav")).code, 1);
}

TEST_F(WuxinSaveTool, VerifyListsEveryDamagedRecord) {
  const ToolRun clean = run("verify --data-dir " + quoted(data.path()));
  EXPECT_EQ(clean.code, 0) << clean.err;
  EXPECT_EQ(clean.out, "3 records, 0 damaged\n");

  fs::copy_file(data.path() / "GlobalGameData.sav", data.path() / "enemy/小工.sav",
                fs::copy_options::overwrite_existing);
  write_bytes(data.path() / "info/shop1.sav", "[1,2]");
  write_bytes(data.path() / "GameLog.sav", "garbage");
  const ToolRun bad = run("verify --data-dir " + quoted(data.path()));
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find("damaged: enemy/小工.sav"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("damaged: info/shop1.sav"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("5 records, 3 damaged"), std::string::npos) << bad.out;
  EXPECT_EQ(run("dump " + quoted(data.path() / "enemy/小工.sav")).code, 1);
}

TEST_F(WuxinSaveTool, BadUsageIsOneLineOnStderrAndExitTwo) {
  for (const char* args : {"", "frobnicate", "dump", "dump a b", "verify extra", "--data-dir",
                           "verify --data-dir", "dump --bogus x"}) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

}  // namespace
}  // namespace wuxin
