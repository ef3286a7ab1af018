// links: wuxin_app
// The furnace's card selection list with 500 owned copies, in the real window on the software
// renderer (offscreen): from the press on a slot's add button to the first frame that shows
// the list. Each iteration opens the list once; closing it again is not timed.
//   build/bin/bench_furnace_select --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true

#include <memory>

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/app_shell.h"
#include "app/item_probe.h"
#include "battle/player_info.h"
#include "bench/offscreen_app.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "screens/furnace/card_furnace.h"
#include "screens/scene/scene_screen.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace {

using namespace wuxin;

QGuiApplication& app() { return bench::offscreen_application(); }

void click(QQuickWindow& window, QQuickItem& item) {
  const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, window.mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &e);
  }
}

void BM_FurnaceSelectListOf500Opens(benchmark::State& state) {
  app();
  testing::TempDir dir;
  GameOptions options;
  options.data_dir = dir.path();
  Game game(std::move(options));
  Global& g = game.global();
  g.player_name = QStringLiteral("测试");
  g.is_first_load_game = false;
  g.is_show_buttom_button = true;
  g.change_main_event(QStringLiteral("刀锯狱"));
  const QStringList kinds = {"Gongji1Card", "Gedang1Card", "FenliyijiCard", "Zhuanzhufangyu",
                             "BrokeMpCard"};
  QStringList cards;
  for (int i = 0; i < 500; ++i) cards << kinds.at(i % kinds.size());
  game.player_info().hasCard = cards;

  SceneRouter router;
  AppShell shell(game, router);
  QQuickWindow* window = shell.load();
  if (!window) {
    state.SkipWithError("the views did not load");
    return;
  }
  router.show_scene();
  window->grabWindow();
  emit game.signal_bus().show_kapai_ronglu();
  auto* scene = qobject_cast<SceneScreen*>(shell.host().presenter());
  CardFurnace& furnace = *scene->card_furnace();
  furnace.fenjie_mode();
  window->grabWindow();
  QQuickItem* add = item_probe::first_hittable(*window, {QStringLiteral("slot_add_5")});
  if (!add) {
    state.SkipWithError("no slot to press");
    return;
  }

  for (auto _ : state) {
    click(*window, *add);
    window->grabWindow();  // the frame that shows the list
    state.PauseTiming();
    if (!furnace.select_card_list().shown()) state.SkipWithError("the list did not open");
    furnace.select_card_list().close();
    window->grabWindow();
    state.ResumeTiming();
  }
  state.SetLabel("500 copies, software renderer");
}
BENCHMARK(BM_FurnaceSelectListOf500Opens)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
