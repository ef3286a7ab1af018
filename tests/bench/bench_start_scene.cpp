// links: wuxin_app
// A saved game started from the start screen up to its scene, offscreen and in software, with a
// game log of 1,000, 10,000 and 100,000 entries: how long it takes and the heap the game holds
// at the scene (heap_MB). A long log must cost neither.
//   build/bin/bench_start_scene --benchmark_repetitions=3
// With WUXIN_BENCH_DATA=DIR the data folders are made as DIR/log-N and kept, for timing the
// game itself on them (`build/bin/wuxin --data-dir DIR/log-N --script F -platform offscreen`).

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/app_shell.h"
#include "app/script_player.h"
#include "bench/long_log.h"
#include "bench/offscreen_app.h"
#include "foundation/record_store.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "support/past_opening.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/log_game.h"

namespace {

using namespace wuxin;

QGuiApplication& application() { return bench::offscreen_application(); }

std::int64_t heap_in_use() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

// A player past the opening in 刀锯狱, with a log of n entries of the usual mix.
void make_save(const std::filesystem::path& dir, std::int64_t n) {
  GameOptions options;
  options.data_dir = dir;
  options.write_window = std::chrono::hours(1);
  Game game(std::move(options));
  testing::put_past_opening(game.global());
  bench::fill_log(game.log_game(), n);
}

constexpr char script[] =
    "wait 2.5\n"
    "click start_game\n"
    "until tab_探索\n";

void BM_StartToScene(benchmark::State& state) {
  application();
  const std::int64_t n = state.range(0);
  std::optional<testing::TempDir> temp;
  std::filesystem::path dir;
  if (const QString keep = qEnvironmentVariable("WUXIN_BENCH_DATA"); !keep.isEmpty()) {
    dir = std::filesystem::path(keep.toStdString()) / ("log-" + std::to_string(n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  } else {
    temp.emplace();
    dir = temp->path();
  }
  make_save(dir, n);
  const std::filesystem::path file = dir.parent_path() / ("start-" + std::to_string(n) + ".script");
  {
    QFile f(QString::fromStdString(file.string()));
    f.open(QIODevice::WriteOnly);
    f.write(script);
  }
  double held = 0;
  for (auto _ : state) {
    const std::int64_t before = heap_in_use();
    GameOptions options;
    options.data_dir = dir;
    options.seed = 5;
    auto game = std::make_unique<Game>(std::move(options));
    SceneRouter router;
    auto shell = std::make_unique<AppShell>(*game, router);
    QQuickWindow* window = shell->load();
    auto player = std::make_unique<ScriptPlayer>(*window, game->clock(),
                                                 QString::fromStdString(file.string()), game.get());
    player->load();
    if (player->run() != 0) state.SkipWithError("the scene did not show");
    state.PauseTiming();
    held = static_cast<double>(heap_in_use() - before);
    player.reset();  // before the window it watches
    shell.reset();
    game.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  state.counters["heap_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartToScene)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
