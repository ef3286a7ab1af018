// What the player is told about the saves: once per kind of trouble, in words that say what
// really happened.

#include <atomic>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/file_ops.h"
#include "game/game.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;

// The real disk, which can fill up, refuse renames, or fail reads of one file.
class FlakyDisk : public FileOps {
 public:
  std::atomic<bool> full{false};
  std::atomic<bool> read_only{false};
  std::string unreadable;  // file name whose reads fail with EACCES; set before use
  std::error_code write(int fd, const char* data, std::size_t size, std::size_t& written) override {
    written = 0;
    if (full) return std::make_error_code(std::errc::no_space_on_device);
    return FileOps::write(fd, data, size, written);
  }
  std::error_code rename(const fs::path& from, const fs::path& to) override {
    if (read_only) return std::make_error_code(std::errc::permission_denied);
    return FileOps::rename(from, to);
  }
  std::error_code read_file(const fs::path& file, std::size_t max_bytes,
                            std::string& out) override {
    if (!unreadable.empty() && file.filename() == unreadable)
      return std::make_error_code(std::errc::permission_denied);
    return FileOps::read_file(file, max_bytes, out);
  }
};

struct SaveNotices : ::testing::Test {
  testing::TempDir dir;
  std::shared_ptr<FlakyDisk> disk = std::make_shared<FlakyDisk>();
  std::unique_ptr<Game> game;
  QStringList notices;

  void open() {
    GameOptions options;
    options.data_dir = dir.path();
    options.file_ops = disk;
    game = std::make_unique<Game>(std::move(options));
    QObject::connect(&game->signal_bus(), &SignalBus::show_info_dia,
                     [this](const QString& info, const QString&) { notices << info; });
  }
  // A periodic save's worth: a write, then the frames that deliver its outcome.
  void save(int n) {
    game->records().write("刀锯狱.sav", Json{{"n", n}});
    game->records().flush();
    for (int i = 0; i < 3; ++i) game->clock().advance(millis(16));
  }
};

TEST_F(SaveNotices, AFullDiskIsToldOnceAndAgainOnlyAfterWritesRecovered) {
  open();
  save(0);
  disk->full = true;
  for (int n = 1; n <= 20; ++n) save(n);  // 36 s of periodic saves
  EXPECT_EQ(notices, QStringList{Game::write_failed_notice()});
  // The global save changed only while the disk was full; the periodic save's retry writes it.
  game->global().is_first_load_game = false;
  game->global().money_num = 7;
  game->global().save_game();
  EXPECT_FALSE(game->records().flush());
  disk->full = false;
  emit game->global().save_total_game();
  save(21);
  EXPECT_EQ(notices.size(), 1);
  ASSERT_TRUE(game->records().read(Global::file_name).found());
  EXPECT_EQ(game->records().read(Global::file_name).value["money_num"], 7);
  disk->full = true;
  save(23);
  save(24);
  EXPECT_EQ(notices, QStringList({Game::write_failed_notice(), Game::write_failed_notice()}));
}

// Without its world's own record a new game would replace the other records one by one.
TEST_F(SaveNotices, AnUnreadableGlobalSaveIsNamedAndNothingIsSavedOverIt) {
  {
    open();
    game->global().is_first_load_game = false;
    game->global().change_main_event(QStringLiteral("刀锯狱"));
    game.reset();
  }
  const auto before = fs::last_write_time(dir.path() / "刀锯狱.sav");
  disk->unreadable = "GlobalGameData.sav";
  open();
  EXPECT_FALSE(game->global().load_game());
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0], QStringLiteral("存档无法读取（没有读取权限），本次游戏不会保存"));
  game->global().is_first_load_game = false;
  game->global().change_main_event(QStringLiteral("刀锯狱"));
  game->global().save_game();
  EXPECT_TRUE(game->records().flush());
  EXPECT_EQ(fs::last_write_time(dir.path() / "刀锯狱.sav"), before);
  EXPECT_FALSE(fs::exists(dir.path() / "GlobalGameData.sav.corrupt"));
  EXPECT_EQ(notices.size(), 1);
}

TEST_F(SaveNotices, ADamagedSaveThatCouldNotBeMovedIsNotSaidToBeBackedUp) {
  std::ofstream(dir.path() / "GlobalGameData.sav", std::ios::binary) << "damaged";
  disk->read_only = true;
  open();
  EXPECT_FALSE(game->global().load_game());
  EXPECT_EQ(notices, QStringList{Game::damaged_record_kept_notice()});
  EXPECT_FALSE(fs::exists(dir.path() / "GlobalGameData.sav.corrupt"));
}

}  // namespace
}  // namespace wuxin
