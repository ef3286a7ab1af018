// What is tested: a save moved with wuxin-save to a new folder and played on there by the game
// program, and an import stopped after its commit, which the game completes when it starts.

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <QProcess>

#include "foundation/file_ops.h"
#include "foundation/save_archive.h"
#include "foundation/save_import.h"
#include "game/game.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;

class SaveMove : public ::testing::Test {
 protected:
  // A game that has been played: a name, some gold, past its first start.
  void play_a_game(const fs::path& folder, const QString& name, std::int64_t gold) {
    GameOptions options;
    options.data_dir = folder;
    options.seed = 3;
    Game game(std::move(options));
    game.global().player_name = name;
    game.global().money_num = gold;
    game.global().is_first_load_game = false;
    game.global().save_game();
  }
  std::pair<QString, std::int64_t> saved_game(const fs::path& folder) {
    GameOptions options;
    options.data_dir = folder;
    Game game(std::move(options));
    EXPECT_TRUE(game.global().load_game());
    return {game.global().player_name.value_or(QString()), game.global().money_num};
  }
  int run(const char* program, const QStringList& args) {
    QProcess p;
    p.setProgram(QStringLiteral(WUXIN_BIN_DIR "/") + QLatin1String(program));
    p.setArguments(args);
    p.start();
    EXPECT_TRUE(p.waitForFinished(60'000)) << program;
    if (p.exitStatus() != QProcess::NormalExit) return -1;
    if (p.exitCode() != 0) ADD_FAILURE() << program << ": " << p.readAllStandardError().data();
    return p.exitCode();
  }
  // The game program on folder until its scene, then quit: it read the save as its own.
  int continue_in(const fs::path& folder) {
    const fs::path script = dir.path() / "continue.script";
    std::ofstream(script) << "wait 2.5\nclick start_game\nuntil scene_screen\nquit\n";
    return run("wuxin", {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                         QStringLiteral("--no-audio"), QStringLiteral("--script"), q(script),
                         QStringLiteral("--data-dir"), q(folder)});
  }
  static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
  static bool has_set_aside(const fs::path& folder) {
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (e.path().string().find(".corrupt") != std::string::npos) return true;
    }
    return false;
  }

  testing::TempDir dir;
};

TEST_F(SaveMove, AnExportedSaveIsImportedIntoANewFolderAndPlayedOnThere) {
  const fs::path here = dir.path() / "here", there = dir.path() / "there";
  play_a_game(here, QStringLiteral("无心"), 321);
  const fs::path file = dir.path() / "save.wxsave";
  ASSERT_EQ(
      run("wuxin-save", {QStringLiteral("export"), QStringLiteral("--data-dir"), q(here), q(file)}),
      0);
  ASSERT_EQ(run("wuxin-save",
                {QStringLiteral("import"), q(file), QStringLiteral("--data-dir"), q(there)}),
            0);
  ASSERT_EQ(run("wuxin-save", {QStringLiteral("verify"), QStringLiteral("--data-dir"), q(there)}),
            0);
  ASSERT_EQ(continue_in(there), 0);
  EXPECT_FALSE(has_set_aside(there));
  EXPECT_EQ(saved_game(there), std::make_pair(QStringLiteral("无心"), std::int64_t{321}));
}

// Disk access that stops at the first move into the data folder, as a crash there would.
struct StopAtFirstMove : FileOps {
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    if (from.string().find("/records/") != std::string::npos) {
      return std::make_error_code(std::errc::io_error);
    }
    return FileOps::rename(from, to);
  }
};

TEST_F(SaveMove, TheGameCompletesAnImportStoppedAfterItsCommitBeforeReadingTheSave) {
  const fs::path old_folder = dir.path() / "old", new_folder = dir.path() / "new";
  play_a_game(old_folder, QStringLiteral("旧"), 1);
  play_a_game(new_folder, QStringLiteral("新"), 2);
  std::vector<ArchivedRecord> records;
  FileOps plain;
  for (const auto& e : fs::recursive_directory_iterator(new_folder)) {
    if (!e.is_regular_file() || e.path().extension() != ".sav") continue;
    std::string bytes;
    ASSERT_FALSE(plain.read_file(e.path(), 1 << 26, bytes));
    records.push_back({e.path().lexically_relative(new_folder).string(), bytes});
  }
  StopAtFirstMove stop;
  ASSERT_TRUE(replace_records(old_folder, records, {}, stop));
  ASSERT_TRUE(import_under_way(old_folder));

  ASSERT_EQ(continue_in(old_folder), 0);
  EXPECT_FALSE(import_under_way(old_folder));
  EXPECT_FALSE(has_set_aside(old_folder));
  EXPECT_EQ(saved_game(old_folder), std::make_pair(QStringLiteral("新"), std::int64_t{2}));
}

}  // namespace
}  // namespace wuxin
