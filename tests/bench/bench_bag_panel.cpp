// links: wuxin_app Qt6::Gui Qt6::Quick
// Opening the bag panel with 500 owned cards (and, for comparison, 2) in the real window, drawn by
// the software renderer offscreen as scripted play draws: from the press of "背包" to the end of
// the frame that shows the panel. Each iteration first returns to "探索" (not timed).
//   build/bin/bench_bag_panel --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <memory>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "battle/player_info.h"
#include "bench/offscreen_app.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/scene/bottom_bar.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace {

using namespace wuxin;

QGuiApplication& application() { return bench::offscreen_application(); }

// One displayed frame, as the script player draws it.
void render(QQuickWindow& window) {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_OpenTheBag(benchmark::State& state) {
  application();
  testing::TempDir dir;
  GameOptions options;
  options.data_dir = dir.path();
  Game game(std::move(options));
  Global& g = game.global();
  g.player_name = QStringLiteral("测试");
  g.is_first_load_game = false;
  g.is_show_buttom_button = true;
  g.change_main_event(QStringLiteral("刀锯狱"));
  g.save_game();
  const QStringList kinds = {"Gongji1Card", "Gedang1Card", "Gongji2Card", "Gedang2Card",
                             "AddAp1Buff"};
  for (std::int64_t i = 0; i < state.range(0); ++i)
    game.player_info().hasCard.append(kinds[static_cast<qsizetype>(i) % kinds.size()]);
  game.player_info().save_player_info();

  SceneRouter router;
  auto shell = std::make_unique<AppShell>(game, router);
  QQuickWindow* window = shell->load();
  if (!window) {
    state.SkipWithError("the views did not load");
    return;
  }
  window->show();
  router.show_scene();
  render(*window);
  auto* scene = qobject_cast<SceneScreen*>(shell->host().presenter());
  if (!scene) {
    state.SkipWithError("no game scene");
    return;
  }
  BottomBar& bar = scene->bottom_bar();
  const int bag = static_cast<int>(BottomBar::all_captions().indexOf(QStringLiteral("背包")));

  for (auto _ : state) {
    state.PauseTiming();
    bar.press(0);
    render(*window);
    state.ResumeTiming();
    bar.press(bag);
    render(*window);
  }
  if (item_probe::first_hittable(*window, {QStringLiteral("bag_card_0")}) == nullptr)
    state.SkipWithError("the bag did not show");
  shell.reset();
}
// The argument is the number of owned cards; 500 is the figure that counts.
BENCHMARK(BM_OpenTheBag)->Arg(2)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
