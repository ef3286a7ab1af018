// links: wuxin_game
// A whole headless fight at virtual time, from the battle's set-up to its end: a level-5 player
// against 曾亦民, the player playing the first card it can every half second. Each iteration is
// one fight on a fresh game (the game's set-up is not timed).
//   build/bin/bench_battle --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <memory>

#include <benchmark/benchmark.h>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/player_info.h"
#include "fight_setup.h"
#include "game/game.h"
#include "support/plain_player.h"

namespace {

using namespace wuxin;

bool act(BattleCore& core, FightInfo& fight) {
  return testing::plain_move(core, fight) != testing::PlainMove::none;
}

void BM_HeadlessFight(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::int64_t fights_won = 0;
  double game_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::FightSetup setup(seed++);
    auto& game = setup.game;
    auto& enemy = setup.enemy;
    PlayerInfo& player = game->player_info();
    state.ResumeTiming();

    {
      FightInfo& fight = game->fight_info();
      fight.begin_fight(enemy, QStringLiteral("enemy"));
      BattleCore core(game->clock(), game->random(), fight, player);  // before the game goes
      core.start();
      double next = 0;
      for (int i = 0; i < 40000 && !core.is_over(); ++i) {
        const double now = static_cast<double>(game->clock().now()) / 1e6;
        if (now >= next && act(core, fight)) next = now + 0.5;
        game->clock().advance(seconds(0.05));
      }
      if (core.winner() == Side::player) ++fights_won;
      game_seconds += static_cast<double>(game->clock().now()) / 1e6;
    }

    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["won"] = static_cast<double>(fights_won);
  state.counters["game_s_per_fight"] = game_seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessFight)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
