// links: wuxin_app
// Scripted play on the real window, offscreen and in software: game seconds played per real
// second, for `wait` on the scene of a new game and for the monkey, with every frame drawn (as
// scripted play used to) and with frames drawn only when looked at.
//   build/bin/bench_script_play --benchmark_min_time=1

#include <memory>

#include <benchmark/benchmark.h>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/app_shell.h"
#include "app/script_player.h"
#include "bench/offscreen_app.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "support/temp_dir.h"

namespace {

using namespace wuxin;

QGuiApplication& application() { return bench::offscreen_application(); }

void play(benchmark::State& state, const char* script, double game_seconds) {
  application();
  const bool every_frame = state.range(0) != 0;
  double played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "play.script").string());
    {
      QFile f(file);
      f.open(QIODevice::WriteOnly);
      f.write(script);
    }
    GameOptions options;
    options.data_dir = dir.path();
    options.seed = 5;
    auto game = std::make_unique<Game>(std::move(options));
    SceneRouter router;
    auto shell = std::make_unique<AppShell>(*game, router);
    QQuickWindow* window = shell->load();
    auto player = std::make_unique<ScriptPlayer>(*window, game->clock(), file, game.get());
    player->set_draw_every_frame(every_frame);
    player->load();
    state.ResumeTiming();
    player->run();
    state.PauseTiming();
    player.reset();  // before the window it watches
    played += game_seconds;
    shell.reset();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_real_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

void BM_Wait(benchmark::State& state) {
  play(state, "wait 2.5\nclick start_game\nwait 300\n", 302.5);
}
void BM_Monkey(benchmark::State& state) { play(state, "monkey 300 1\n", 300); }

BENCHMARK(BM_Wait)
    ->ArgName("every_frame")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Monkey)
    ->ArgName("every_frame")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
