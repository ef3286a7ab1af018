#pragma once

#include <cstdint>
#include <memory>

#include "battle/player_info.h"
#include "game/game.h"
#include "support/temp_dir.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin::bench {

// A fresh game on its own data directory with a level-5 player and 曾亦民 on top of 刀锯狱,
// as the fight benchmarks start from.
struct FightSetup {
  explicit FightSetup(std::uint64_t seed) {
    GameOptions options;
    options.data_dir = dir.path();
    options.seed = seed;
    game = std::make_unique<Game>(std::move(options));
    Global& global = game->global();
    global.add_main_event(global.get_event_by_name(QStringLiteral("刀锯狱")));
    enemy =
        std::dynamic_pointer_cast<EnemyBase>(global.get_event_by_name(QStringLiteral("曾亦民")));
    global.add_main_event(enemy);
    PlayerInfo& player = game->player_info();
    player.level = 5;
    player.max_hp = player.HP = 25;
    player.max_ap = player.AP = 4;
    player.max_mp = player.MP = 4;
  }

  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::shared_ptr<EnemyBase> enemy;
};

}  // namespace wuxin::bench
