#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QObject>

#include "foundation/record_store.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/tap_plugin.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin::testing {

// A Game on a fresh data directory, with the goods' signals and the notices counted.
// restart() ends the run (records flushed) and starts the next one on the same files.
struct GoodsFixture : ::testing::Test {
  TempDir dir;
  std::unique_ptr<Game> game;
  std::vector<std::pair<QString, QString>> notices;
  int coin_changes = 0, gold_changes = 0;

  GoodsFixture() { begin_run(); }

  void restart() {
    game.reset();
    notices.clear();
    coin_changes = gold_changes = 0;
    begin_run();
  }

  GoodsInfo& goods() { return game->goods_info(); }
  Json record() {
    const RecordRead r = game->records().read(GoodsInfo::file_name);
    EXPECT_TRUE(r.found());
    return r.value;
  }
  bool has_record() { return game->records().exists(GoodsInfo::file_name); }

 private:
  void begin_run() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    QObject::connect(&game->signal_bus(), &SignalBus::show_info_dia,
                     [this](const QString& i, const QString& t) { notices.emplace_back(i, t); });
    QObject::connect(&goods(), &GoodsInfo::ad_coin_change, [this] { ++coin_changes; });
    QObject::connect(&goods(), &GoodsInfo::gold_coin_change, [this] { ++gold_changes; });
  }
};

}  // namespace wuxin::testing
