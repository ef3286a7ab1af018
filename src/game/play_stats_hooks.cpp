#include "game/play_stats_hooks.h"

#include <memory>

#include "battle/player_info.h"
#include "game/game.h"
#include "game/play_stats.h"
#include "goods/goods_info.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {

void hook_play_stats(Game& game) {
  PlayStats& stats = game.play_stats();
  Global& global = game.global();
  PlayerInfo& player = game.player_info();
  GoodsInfo& goods = game.goods_info();
  SignalBus& bus = game.signal_bus();

  // Cards are gained in many places, and every one saves the player: the growth of the owned
  // cards between two saves is what was gained.
  auto owned = std::make_shared<qsizetype>(player.hasCard.size());
  QObject::connect(&global, &Global::game_load_over, &stats, [&stats, &global, &player, owned] {
    stats.load_once();
    *owned = player.hasCard.size();
    stats.count_day(global.internet_date);
  });
  QObject::connect(&player, &PlayerInfo::player_info_saved, &stats, [&stats, &player, owned] {
    const qsizetype now = player.hasCard.size();
    if (now > *owned) stats.count_cards_gained(now - *owned);
    *owned = now;
  });
  QObject::connect(&goods, &GoodsInfo::gold_coin_moved, &stats,
                   [&stats](std::int64_t num, bool add) { stats.count_gold(num, add); });
  QObject::connect(&goods, &GoodsInfo::card_fenjie_done, &stats,
                   [&stats](std::int64_t copies) { stats.count_fenjie(copies); });
  QObject::connect(&goods, &GoodsInfo::card_ronghe_done, &stats,
                   [&stats](const QString&) { stats.count_ronghe(); });
  QObject::connect(&bus, &SignalBus::explore_tick, &stats,
                   [&stats] { stats.count_explore_tick(); });
  QObject::connect(&bus, &SignalBus::get_something_from_saodang, &stats,
                   [&stats](const QStringList&) { stats.count_saodang(); });
  // The date is first known before the world loads: it is counted once the counts are read,
  // with the load or with the end of a new game's opening.
  QObject::connect(&global, &Global::internet_date_changed, &stats, [&stats, &global] {
    if (stats.loaded()) stats.count_day(global.internet_date);
  });
  QObject::connect(&bus, &SignalBus::show_log_button, &stats,
                   [&stats, &global] { stats.count_day(global.internet_date); });
  QObject::connect(&global, &Global::save_total_game, &stats, [&stats] { stats.save(); });
}

FrameSubscription count_play_time(Game& game) {
  Clock& clock = game.clock();
  PlayStats& stats = game.play_stats();
  // Held apart from the callback, which the clock may copy to call it.
  auto last = std::make_shared<Micros>(clock.now());
  return clock.on_advance([&clock, &stats, last] {
    const Micros now = clock.now();
    stats.add_play_time(now - *last);
    *last = now;
  });
}

}  // namespace wuxin
