// links: wuxin_foundation
// What saving costs the main thread (the writer thread does the sealing and the disk), and
// what the writer thread and the key derivation cost. Median over repetitions:
//   build/bin/bench_record_store --benchmark_repetitions=10 (set for the save benchmarks)

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/temp_dir.h"

#include "foundation/record_store.h"
#include "foundation/save_cipher.h"

namespace {

using wuxin::Json;
using wuxin::RecordStore;

// One passphrase serves the stores, the cipher and the key derivation, so their figures all rest
// on the same input.
constexpr char pass[] = "bench-pass-phrase-0123456789";

// About 2 KB of JSON, shaped like the player record.
Json player_record() {
  // Card names cycle through seven values, gongji1 to gongji7: i = 99 gives 99 % 7 + 1 = 2. The 70
  // numbered keys hold 0.0 to 207.0.
  Json v;
  v["class_info"] = "player";
  v["name"] = "无心";
  for (const char* k : {"HP", "AP", "MP", "max_hp", "max_ap", "max_mp", "level", "exp"}) {
    v[k] = 120.0;
  }
  for (const char* k : {"tanyu", "chenfen", "chinian", "manao", "yizheng"}) v["hasSkill"][k] = 1;
  for (int i = 0; i < 100; ++i) v["cards"].push_back("gongji" + std::to_string(i % 7 + 1));
  for (int i = 0; i < 70; ++i) v["card_suipian"][std::to_string(i)] = i * 3.0;
  return v;
}

// Sorts a copy because the input is const, then picks by rank without interpolating: 10
// repetitions give index 10 * 9 / 10 = 9, the slowest one, while 20 would give index 18, the
// second slowest. Needs at least one value.
double p90(const std::vector<double>& v) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s[std::min(s.size() - 1, s.size() * 9 / 10)];
}

void BM_SaveOneRecord2KB(benchmark::State& state) {
  // Declared before the store so that it is destroyed after it.
  wuxin::testing::TempDir dir;
  RecordStore store(dir.path(), pass);
  const Json v = player_record();
  // Reports the real size of the dumped record, measured before timing starts.
  state.counters["json_bytes"] = static_cast<double>(wuxin::dump_record(v).size());
  for (auto _ : state) store.write("info/playerInfo.sav", v);
  store.flush();  // after the loop: not timed
}
BENCHMARK(BM_SaveOneRecord2KB)->Repetitions(10)->ComputeStatistics("p90", p90);

void BM_SaveRecords2KBAcross16Files(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  RecordStore store(dir.path(), pass);
  const Json v = player_record();
  std::vector<std::string> rels;
  for (int i = 0; i < 16; ++i) rels.push_back("enemy/敌" + std::to_string(i) + ".sav");
  std::size_t i = 0;
  // Consecutive saves go to different files; the 17th iteration (i = 16) comes back to the first.
  for (auto _ : state) store.write(rels[i++ % rels.size()], v);
  store.flush();  // after the loop: not timed
}
BENCHMARK(BM_SaveRecords2KBAcross16Files)->Repetitions(10)->ComputeStatistics("p90", p90);

// The log hands over a snapshot; its text is built on the writer thread.
class Snapshot : public wuxin::RecordText {
 public:
  // The text is fixed at construction and text() returns a copy, so the writer thread can call it
  // without a lock.
  explicit Snapshot(std::string text) : text_(std::move(text)) {}
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

void BM_SaveLargeLogLazily(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  RecordStore store(dir.path(), pass);
  // One snapshot is shared by all iterations, so the loop passes a pointer and the payload of
  // 2,048 or 1,048,576 characters is built beforehand.
  auto log = std::make_shared<const Snapshot>(wuxin::dump_record(
      Json::array({std::string(static_cast<std::size_t>(state.range(0)), 'x')})));
  for (auto _ : state) store.write_text("GameLog.sav", log);
  store.flush();  // after the loop: not timed
}
BENCHMARK(BM_SaveLargeLogLazily)->Arg(2 << 10)->Arg(1 << 20)->Repetitions(5);

void BM_DurableSave2KB(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  RecordStore store(dir.path(), pass);
  const Json v = player_record();
  for (auto _ : state) {
    store.write("info/playerInfo.sav", v);
    // Flushing inside the loop puts the wait for the store into each timed iteration.
    store.flush();
  }
}
BENCHMARK(BM_DurableSave2KB)->Unit(benchmark::kMicrosecond);

void BM_Seal2KB(benchmark::State& state) {
  const wuxin::SaveCipher cipher(pass);
  // Dumped once outside the loop, so only sealing is timed, with no store or disk involved.
  const std::string text = wuxin::dump_record(player_record());
  for (auto _ : state) benchmark::DoNotOptimize(cipher.seal("info/playerInfo.sav", text));
}
BENCHMARK(BM_Seal2KB);

void BM_ReadRecord2KB(benchmark::State& state) {
  wuxin::testing::TempDir dir;
  RecordStore store(dir.path(), pass);
  store.write("info/playerInfo.sav", player_record());
  // The record must be written out before the timed reads begin.
  store.flush();
  for (auto _ : state) benchmark::DoNotOptimize(store.read("info/playerInfo.sav"));
}
BENCHMARK(BM_ReadRecord2KB)->Unit(benchmark::kMicrosecond);

void BM_KeyDerivation(benchmark::State& state) {
  unsigned char key[wuxin::save_key_bytes];
  for (auto _ : state) {
    if (!wuxin::derive_save_key(pass, wuxin::save_write_params, wuxin::save_write_salt, key)) {
      // A refused derivation is reported as an error, so its time is not taken for a real result.
      state.SkipWithError("derivation refused");
    }
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
