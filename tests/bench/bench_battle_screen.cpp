// links: wuxin_screens
// A whole fight through the battle screen's presenters, headless at virtual time: from the
// screen's set-up to the result panel, a level-5 player against 曾亦民, the player dragging up
// the first card it can every half second, frames of 1/60 s as the window gives them. Each
// iteration is one fight on a fresh game (the game's set-up is not timed).
//   build/bin/bench_battle_screen --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <memory>

#include <benchmark/benchmark.h>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/player_info.h"
#include "fight_setup.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "screens/battle/battle_screen.h"
#include "screens/battle/discard_panel.h"
#include "screens/battle/end_turn_button.h"
#include "screens/battle/player_fan.h"
#include "screens/battle/result_panel.h"

namespace {

using namespace wuxin;

// What a player's finger does on the screen, at most once per call.
bool act(BattleScreen& screen, const FightInfo& fight) {
  const BattleCore& core = *screen.core();
  if (!core.end_turn_enabled() || fight.wait_enemy_use_buff || fight.wait_player_delete_hold_card)
    return false;
  DiscardPanel& panel = screen.discard();
  if (panel.shown()) {
    for (std::size_t i = panel.entry_list().size(); i-- > 0 && !panel.confirm_enabled();)
      panel.bu_pressed_by(static_cast<int>(i));
    panel.hide_button_pressed();
    return true;
  }
  PlayerFan& fan = screen.player_fan();
  for (std::size_t i = 0; i < fan.size(); ++i) {
    if (core.play_refusal(i)) continue;
    const QPointF at(fan.hand()[i]->x(), fan.hand()[i]->y());
    fan.card_pressed_by(static_cast<int>(i), at);
    fan.drag_to(at - QPointF(0, 900));
    fan.release(at - QPointF(0, 900));
    return true;
  }
  screen.end_turn().on_self_preed();
  return true;
}

void BM_FightOnTheBattleScreen(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::int64_t fights_won = 0;
  double game_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::FightSetup setup(seed++);
    auto& game = setup.game;
    auto& enemy = setup.enemy;
    SceneRouter router;
    router.show_battle();
    FightInfo& fight = game->fight_info();
    fight.begin_fight(enemy, QStringLiteral("enemy"));
    const Micros start = game->clock().now();
    state.ResumeTiming();

    {
      BattleScreen screen(*game, router);
      double next = 0;
      for (int i = 0; i < 100000 && !screen.result().shown(); ++i) {
        const double now = static_cast<double>(game->clock().now() - start) / 1e6;
        if (now >= next && act(screen, fight)) next = now + 0.5;
        game->clock().advance(seconds(1.0 / 60));
      }
      if (screen.core()->winner() == Side::player) ++fights_won;
      game_seconds += static_cast<double>(game->clock().now() - start) / 1e6;
      state.PauseTiming();
    }
    game.reset();
    state.ResumeTiming();
  }
  state.counters["won"] = static_cast<double>(fights_won);
  state.counters["game_s_per_fight"] = game_seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightOnTheBattleScreen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
