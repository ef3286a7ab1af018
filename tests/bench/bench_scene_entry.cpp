// links: wuxin_app
// Entering the game scene from the start screen, in the real window on the software renderer
// (offscreen): the press on "开始游戏" builds the scene's presenters and views, then the first
// frame that shows them is drawn, all on the UI thread. A saved game past the opening with a new
// log, in 刀锯狱 with 小工 found. Each iteration is a new game and window; only the entry is
// timed; the start screen is shown for half a second before.
//   build/bin/bench_scene_entry --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <memory>

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/app_shell.h"
#include "bench/offscreen_app.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/global.h"

namespace {

using namespace wuxin;

QGuiApplication& app() { return bench::offscreen_application(); }

void BM_SceneEntersFromTheStartScreen(benchmark::State& state) {
  app();
  double build_ms = 0;
  double draw_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempDir dir;
    {
      GameOptions options;
      options.data_dir = dir.path();
      auto game = std::make_unique<Game>(std::move(options));
      Global& g = game->global();
      g.player_name = QStringLiteral("测试");
      g.is_first_load_game = false;
      g.is_show_buttom_button = true;
      g.change_main_event(QStringLiteral("刀锯狱"));
      dynamic_cast<DaojuEvent&>(*g.get_event_by_name(DaojuEvent::own_name))
          .add_event_inscene(QStringLiteral("小工"));
      g.save_game();
      SceneRouter router;
      auto shell = std::make_unique<AppShell>(*game, router);
      QQuickWindow* window = shell->load();
      if (!window) {
        state.SkipWithError("the views did not load");
        return;
      }
      window->grabWindow();  // the start screen
      // The title sequence plays for two seconds before the button shows.
      QElapsedTimer shown;
      shown.start();
      while (shown.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      state.ResumeTiming();

      QElapsedTimer took;
      took.start();
      router.show_scene();
      build_ms += static_cast<double>(took.nsecsElapsed()) / 1e6;
      took.restart();
      window->grabWindow();  // the first frame of the scene
      draw_ms += static_cast<double>(took.nsecsElapsed()) / 1e6;

      state.PauseTiming();
      shell.reset();
      game.reset();
    }
    state.ResumeTiming();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["build_ms"] = build_ms / n;
  state.counters["draw_ms"] = draw_ms / n;
  state.SetLabel("new log, software renderer");
}
BENCHMARK(BM_SceneEntersFromTheStartScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
