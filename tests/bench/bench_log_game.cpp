// links: wuxin_world
// The game log's main-thread cost per entry must not grow with the log, and a long log must load
// quickly. Compare within one run (the machines are shared):
//   build/bin/bench_log_game --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/temp_dir.h"

#include "foundation/record_store.h"
#include "world/log_game.h"

namespace {

constexpr char pass[] = "bench-pass-phrase-0123456789";

QDateTime fixed_now() { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }

void fill(wuxin::LogGame& log, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i)
    log.add_log(QStringLiteral("刀锯狱——探索结束。\n探索进度 + %1").arg(i), QStringLiteral("基本"),
                QStringLiteral("T1"));
}

// add_log with state.range(0) entries already in the log. A fixed number of iterations keeps
// the two sizes apart (the log grows by one entry per iteration).
void BM_AddLog(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  wuxin::RecordStore store(dir.path(), pass);
  wuxin::LogGame log(store, fixed_now);
  fill(log, state.range(0));
  store.flush();
  for (auto _ : state) {
    log.add_log(QStringLiteral("查看 —— 小工"), QStringLiteral("查看"), QStringLiteral("T3"));
  }
  store.flush();  // after the timed loop
}
BENCHMARK(BM_AddLog)->Arg(10)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Reading a log of state.range(0) entries in a fresh run: decrypt, parse, index.
void BM_LoadLog(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  {
    wuxin::RecordStore store(dir.path(), pass);
    wuxin::LogGame log(store, fixed_now);
    fill(log, state.range(0));
  }
  for (auto _ : state) {
    wuxin::RecordStore store(dir.path(), pass);
    wuxin::LogGame log(store, fixed_now);
    log.load_log();
    benchmark::DoNotOptimize(log.logNum());
  }
}
BENCHMARK(BM_LoadLog)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
