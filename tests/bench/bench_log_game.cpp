// links: wuxin_world
// What the game log costs must not grow with the log: loading it at start, the heap it holds
// once loaded, an entry on the main thread and a save of it, at 1,000, 10,000 and 100,000
// entries. Compare within one run (the machines are shared):
//   build/bin/bench_log_game --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/temp_dir.h"

#include "bench/long_log.h"
#include "foundation/file_ops.h"
#include "foundation/record_store.h"
#include "world/log_game.h"

namespace {

constexpr char pass[] = "bench-pass-phrase-0123456789";

QDateTime fixed_now() { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }

// A data folder holding a log of n entries, written once at the end.
void make_log(const std::filesystem::path& dir, std::int64_t n) {
  wuxin::RecordStore store(dir, pass);
  store.set_write_window(std::chrono::hours(1));
  wuxin::LogGame log(store, fixed_now);
  wuxin::bench::fill_log(log, n);
  store.flush();
}

std::int64_t heap_in_use() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

constexpr std::int64_t sizes[] = {1000, 10000, 100000};

// Reading the log in a fresh run, as the first entry of a session does: decrypt, parse, index.
// heap_MB is what the loaded log holds.
void BM_LoadLog(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  make_log(dir.path(), state.range(0));
  double held = 0;
  for (auto _ : state) {
    const std::int64_t before = heap_in_use();
    wuxin::RecordStore store(dir.path(), pass);
    wuxin::LogGame log(store, fixed_now);
    log.load_log();
    held = static_cast<double>(heap_in_use() - before);
    benchmark::DoNotOptimize(log.logNum());
  }
  state.counters["heap_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadLog)->Arg(sizes[0])->Arg(sizes[1])->Arg(sizes[2])->Unit(benchmark::kMillisecond);

// add_log on the main thread with state.range(0) entries already in the log. A fixed number of
// iterations keeps the sizes apart (the log grows by one entry per iteration).
void BM_AddLog(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  make_log(dir.path(), state.range(0));
  wuxin::RecordStore store(dir.path(), pass);
  wuxin::LogGame log(store, fixed_now);
  log.load_log();
  for (auto _ : state) {
    log.add_log(QStringLiteral("查看 —— 小工"), QStringLiteral("查看"), QStringLiteral("T3"));
  }
  store.flush();  // after the timed loop
}
BENCHMARK(BM_AddLog)->Arg(sizes[0])->Arg(sizes[1])->Arg(sizes[2])->Iterations(1000)->Unit(
    benchmark::kMicrosecond);

// Real files, counting the bytes written.
class CountingFileOps final : public wuxin::FileOps {
 public:
  std::error_code write(int fd, const char* data, std::size_t size, std::size_t& written) override {
    const auto ec = FileOps::write(fd, data, size, written);
    bytes += static_cast<std::int64_t>(written);
    return ec;
  }
  std::atomic<std::int64_t> bytes = 0;
};

// One entry and its save to disk, as the write window ends: the text put together, sealed,
// written and synced. written_KB is what one save writes.
void BM_AddLogAndSave(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  make_log(dir.path(), state.range(0));
  const auto ops = std::make_shared<CountingFileOps>();
  wuxin::RecordStore store(dir.path(), pass, ops);
  wuxin::LogGame log(store, fixed_now);
  log.load_log();
  const std::int64_t before = ops->bytes;
  for (auto _ : state) {
    log.add_log(QStringLiteral("查看 —— 小工"), QStringLiteral("查看"), QStringLiteral("T3"));
    store.flush();
  }
  state.counters["written_KB"] = benchmark::Counter(
      static_cast<double>(ops->bytes - before) / 1024.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AddLogAndSave)
    ->Arg(sizes[0])
    ->Arg(sizes[1])
    ->Arg(sizes[2])
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
