/*
 * Checks how exclusive and shared holds on one data directory exclude each other, through the
 * state each new lock reports. A hold ends with its object's scope or with its process, so the
 * blocks and temporaries below decide what contends with what. One case forks a child to hold the
 * lock, and another puts something other than a regular file at the lock's path.
 */
#include <filesystem>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/data_dir_lock.h"
#include "support/temp_dir.h"

namespace wuxin {
namespace {

namespace fs = std::filesystem;
using Mode = DataDirLock::Mode;
using State = DataDirLock::State;

// Each lock opens the file anew, so two locks in one process contend as two processes would.
TEST(DataDirLock, OneGameAtATimeReadersShareAndNeverCreateTheFile) {
  testing::TempDir dir;
  {
    const DataDirLock reader(dir.path(), Mode::shared);
    EXPECT_EQ(reader.state(), State::held);
    EXPECT_FALSE(fs::exists(dir.path() / DataDirLock::file_name));
  }
  {
    const DataDirLock game(dir.path(), Mode::exclusive);
    ASSERT_EQ(game.state(), State::held) << game.what();
    EXPECT_TRUE(fs::is_regular_file(dir.path() / DataDirLock::file_name));
    // These temporaries die at the end of their statement, so a probe cannot disturb the next one;
    // game still holds throughout.
    EXPECT_EQ(DataDirLock(dir.path(), Mode::exclusive).state(), State::busy);
    EXPECT_EQ(DataDirLock(dir.path(), Mode::shared).state(), State::busy);
  }
  {
    const DataDirLock reader(dir.path(), Mode::shared);
    ASSERT_EQ(reader.state(), State::held);
    EXPECT_EQ(DataDirLock(dir.path(), Mode::shared).state(), State::held);
    EXPECT_EQ(DataDirLock(dir.path(), Mode::exclusive).state(), State::busy);
  }
  // Succeeds only because the reader's block has closed: the same request was busy two lines
  // earlier.
  EXPECT_EQ(DataDirLock(dir.path(), Mode::exclusive).state(), State::held);
}

TEST(DataDirLock, AKilledHolderLeavesTheFolderFree) {
  testing::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const DataDirLock game(dir.path(), Mode::exclusive);
    const char c = game.state() == State::held ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    // Never leaves this scope, so game's destructor cannot run and only the process's death can
    // free the lock.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(DataDirLock(dir.path(), Mode::exclusive).state(), State::busy);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(DataDirLock(dir.path(), Mode::exclusive).state(), State::held);
}

TEST(DataDirLock, AnOddLockFileNeitherHangsNorPassesAsHeld) {
  testing::TempDir dir;
  const fs::path file = dir.path() / DataDirLock::file_name;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(DataDirLock(dir.path(), Mode::shared).state(), State::held);  // returns at once
  // The FIFO must go first, since a directory cannot be created over an existing name.
  fs::remove(file);
  fs::create_directory(file);
  const DataDirLock game(dir.path(), Mode::exclusive);
  EXPECT_EQ(game.state(), State::unavailable);
  EXPECT_FALSE(game.what().empty());
}

}  // namespace
}  // namespace wuxin
