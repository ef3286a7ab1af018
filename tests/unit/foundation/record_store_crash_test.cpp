#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/random.h"
#include "foundation/record_store.h"
#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

using testing::TempDir;
using testing::test_pass_phrase;

const std::vector<std::string> rels = {"GlobalGameData.sav", "info/playerInfo.sav",
                                       "enemy/小工.sav"};

// A record whose parts agree with each other, so a mix of two writes would show.
Json record(std::int64_t round, std::int64_t n) {
  Json v;
  v["round"] = round;
  v["n"] = n;
  v["pad"] = std::string(static_cast<std::size_t>(1500 + n % 700), static_cast<char>('a' + n % 26));
  v["check"] = round * 1'000'003 + n * 7 + (1500 + n % 700);
  return v;
}

bool whole(const Json& v) {
  const auto round = get_whole(v, "round", -1);
  const auto n = get_whole(v, "n", -1);
  return round >= 0 && n >= 0 && v == record(round, n);
}

constexpr std::int64_t flush_every = 8;

// Saves every record in a loop until killed. Runs in the forked child: the store (and its
// thread) is made only after the fork. Every flush_every rounds it flushes and tells the parent
// which round is on disk (8 bytes, one write: a pipe never splits it).
[[noreturn]] void save_forever(const std::filesystem::path& root, std::int64_t round,
                               int flushed_fd) {
  {
    RecordStore store(root, test_pass_phrase);
    for (std::int64_t n = 1;; ++n) {
      for (const auto& rel : rels) store.write(rel, record(round, n));
      if (n % flush_every == 1) {
        if (!store.flush()) ::_exit(4);
        if (::write(flushed_fd, &n, sizeof n) != sizeof n) ::_exit(3);
      }
    }
  }
}

// The rounds the child said were flushed, in order; empty if it said nothing.
std::vector<std::int64_t> read_flushed(int fd) {
  std::vector<std::int64_t> out;
  std::int64_t n = 0;
  while (::read(fd, &n, sizeof n) == sizeof n) out.push_back(n);
  return out;
}

// Besides being whole, what a restart reads is at least what was flushed before the kill (a
// store that never replaced a file, or lost flushed content, fails here), and a kill costs at
// most the saves made since the last flush (the store writes at once here: no window).
TEST(RecordStoreCrash, EveryRecordReadsBackWholeAfterAKillAtAnyMoment) {
  TempDir dir;
  {
    RecordStore store(dir.path(), test_pass_phrase);
    for (const auto& rel : rels) store.write(rel, record(0, 0));
    ASSERT_TRUE(store.flush());
  }
  SeededRandom random(20260101);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
  int kills = 0;
  int kills_mid_write = 0;
  for (; kills < 200 && std::chrono::steady_clock::now() < deadline; ++kills) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      save_forever(dir.path(), kills + 1, fds[1]);
    }
    ::close(fds[1]);
    std::int64_t first = 0;
    const auto started = ::read(fds[0], &first, sizeof first);
    if (started == sizeof first) {
      std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 15'000)));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_EQ(started, static_cast<ssize_t>(sizeof first))
        << "the saving child died on its own, status " << status;
    std::vector<std::int64_t> flushed = read_flushed(fds[0]);
    ::close(fds[0]);
    flushed.insert(flushed.begin(), first);
    const std::int64_t last_flushed = flushed.back();

    for (const auto& rel : rels) {
      kills_mid_write += std::filesystem::exists(dir.path() / (rel + ".tmp")) ? 1 : 0;
      const auto r = RecordStore::read_file(dir.path(), rel, test_pass_phrase);
      ASSERT_EQ(r.status, ReadStatus::ok) << rel << " after kill " << kills << ": " << r.what;
      ASSERT_TRUE(whole(r.value)) << rel << " after kill " << kills;
      ASSERT_EQ(get_whole(r.value, "round", -1), kills + 1) << rel << " after kill " << kills;
      const std::int64_t n = get_whole(r.value, "n", -1);
      ASSERT_GE(n, last_flushed) << rel << " after kill " << kills;
      // Only saves after the last flush may be lost; none beyond the next flush were made.
      ASSERT_LE(n, last_flushed + flush_every) << rel << " after kill " << kills;
    }
  }
  RecordProperty("kills", kills);
  RecordProperty("kills_mid_write", kills_mid_write);
  EXPECT_GE(kills, 50);
  EXPECT_GT(kills_mid_write, 0);  // some kills did land inside a write
}

// The game writes with a window of 5 s: saves wait for at most that long and then go to disk
// together, so a kill loses at most the saves of the last 5 s (and the write under way). Here
// the window is 100 ms, so that a kill a second or two in finds many windows behind it; the
// child never flushes. What a restart reads must be no older than a save made a window (and
// the writer's own time, under load) before the kill.
constexpr auto test_window = std::chrono::milliseconds(100);
constexpr auto writer_grace = std::chrono::milliseconds(900);

std::int64_t monotonic_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Saves every record each millisecond; every tenth round tells the parent the round and when
// it was saved (steady clock, which is the same in both processes).
[[noreturn]] void save_in_windows(const std::filesystem::path& root, std::int64_t round,
                                  int saved_fd) {
  {
    RecordStore store(root, test_pass_phrase);
    store.set_write_window(test_window);
    for (std::int64_t n = 1;; ++n) {
      for (const auto& rel : rels) store.write(rel, record(round, n));
      if (n % 10 == 1) {
        const std::int64_t note[2] = {n, monotonic_ns()};
        if (::write(saved_fd, note, sizeof note) != sizeof note) ::_exit(3);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

TEST(RecordStoreCrash, AKillLosesAtMostTheSavesOfTheWriteWindow) {
  TempDir dir;
  {
    RecordStore store(dir.path(), test_pass_phrase);
    for (const auto& rel : rels) store.write(rel, record(0, 0));
    ASSERT_TRUE(store.flush());
  }
  SeededRandom random(20261230);
  for (int kill = 1; kill <= 4; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      save_in_windows(dir.path(), kill, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(random.range(1300, 1800)));
    const std::int64_t killed_at = monotonic_ns();
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The newest round saved a window and the writer's grace before the kill.
    const std::int64_t limit =
        killed_at - std::chrono::nanoseconds(test_window + writer_grace).count();
    std::int64_t must_have = 0;
    std::int64_t note[2];
    while (::read(fds[0], note, sizeof note) == sizeof note) {
      if (note[1] <= limit) must_have = note[0];
    }
    ::close(fds[0]);
    ASSERT_GT(must_have, 0) << "the saving child made no save in time, status " << status;

    for (const auto& rel : rels) {
      const auto r = RecordStore::read_file(dir.path(), rel, test_pass_phrase);
      ASSERT_EQ(r.status, ReadStatus::ok) << rel << " after kill " << kill << ": " << r.what;
      ASSERT_TRUE(whole(r.value)) << rel << " after kill " << kill;
      ASSERT_EQ(get_whole(r.value, "round", -1), kill) << rel << " after kill " << kill;
      EXPECT_GE(get_whole(r.value, "n", -1), must_have) << rel << " after kill " << kill;
    }
  }
}

}  // namespace
}  // namespace wuxin
