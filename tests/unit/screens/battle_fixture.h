#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/battle_core.h"
#include "battle/fight_info.h"
#include "battle/hand.h"
#include "battle/player_info.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "screens/battle/battle_screen.h"
#include "support/fake_audio_port.h"
#include "support/temp_dir.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin::testing {

// A fresh game on a fresh data directory, in 刀锯狱, with the lowest draw of every range
// (piles in the order the cards are owned, an enemy's points all in doubt), and the battle
// screen built against one enemy as the main card area would open it.
struct BattleFixture : ::testing::Test {
  static constexpr double frame = 1.0 / 60;

  TempDir dir;
  LowRandom* random = nullptr;
  FakeAudioPort* audio = nullptr;
  std::unique_ptr<Game> game;
  SceneRouter router;
  std::shared_ptr<EnemyBase> enemy;
  std::unique_ptr<BattleScreen> screen;

  BattleFixture() {
    GameOptions options;
    options.data_dir = dir.path();
    options.pass_phrase = "test-pass-phrase-0123456789a";
    auto low = std::make_unique<LowRandom>();
    random = low.get();
    options.random = std::move(low);
    options.make_audio = [this](Clock&) {
      auto port = std::make_unique<FakeAudioPort>();
      audio = port.get();
      return port;
    };
    game = std::make_unique<Game>(std::move(options));
    game->global().change_main_event(QStringLiteral("刀锯狱"));
  }
  ~BattleFixture() override { screen.reset(); }

  // The enemy of that name, its record changed as a test needs before the fight reads it.
  EnemyBase& meet(const QString& name) {
    enemy = std::dynamic_pointer_cast<EnemyBase>(game->global().get_event_by_name(name));
    return *enemy;
  }
  // The fight begins, pushed on the main-event stack as an attack pushes it.
  BattleScreen& open(const QString& start_by = QStringLiteral("player")) {
    game->global().add_main_event(enemy);
    game->fight_info().begin_fight(enemy, start_by);
    router.show_battle();
    screen = std::make_unique<BattleScreen>(*game, router);
    return *screen;
  }

  BattleCore& core() { return *screen->core(); }
  FightInfo& fight() { return game->fight_info(); }
  PlayerInfo& player() { return game->player_info(); }

  // Game time in displayed frames, as the window moves it.
  void run(double s) {
    const auto n = std::lround(s / frame);
    for (long i = 0; i < n; ++i) game->clock().advance(seconds(frame));
  }
  template <typename Cond>
  bool run_until(Cond cond, double limit = 60) {
    for (double t = 0; t < limit; t += frame) {
      if (cond()) return true;
      game->clock().advance(seconds(frame));
    }
    return cond();
  }
  bool player_can_play() {
    return screen->core() && core().end_turn_enabled() && !fight().wait_enemy_use_buff &&
           !fight().wait_player_delete_hold_card;
  }
};

}  // namespace wuxin::testing
