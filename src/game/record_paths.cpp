#include "game/record_paths.h"

#include "battle/fight_records.h"
#include "battle/player_info.h"
#include "game/all_event_in_game.h"
#include "game/play_stats.h"
#include "goods/goods_info.h"
#include "world/event_base.h"
#include "world/events/enemy_base.h"
#include "world/global.h"
#include "world/log_game.h"

namespace wuxin {

std::set<std::string> record_paths() {
  std::set<std::string> rels = {Global::file_name,    LogGame::file_name,     PlayerInfo::file_name,
                                GoodsInfo::file_name, "info/qiju1.sav",       "info/shop1.sav",
                                PlayStats::file_name, FightRecords::file_name};
  for (const QString& name : AllEventInGame::event_names()) {
    rels.insert(Event_Base::record_path(name));
    rels.insert(EnemyBase::enemy_record_path(name));
  }
  return rels;
}

}  // namespace wuxin
