/*
 * Builds the set of record paths that belong to the game, relative to the data folder. The fixed
 * part comes from the file names of the record owners and two paths for each event name; log files
 * are recognised by LogGame's own test, since their number is not fixed.
 */
#include "game/record_paths.h"

#include "battle/fight_records.h"
#include "battle/player_info.h"
#include "foundation/utf8_path.h"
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

bool is_game_record(const std::string& rel) {
  // Built once, on the first call, and kept for later ones.
  static const std::set<std::string> fixed = record_paths();
  return fixed.contains(rel) || LogGame::is_log_path(rel);
}

std::set<std::string> record_paths(const std::filesystem::path& dir) {
  std::set<std::string> rels = record_paths();
  std::error_code ec;
  const std::filesystem::path log = dir / LogGame::folder;
  // A log folder that is missing or cannot be listed sets ec, so the loop does not run and the
  // fixed paths alone are returned.
  for (auto it = std::filesystem::directory_iterator(log, ec);
       !ec && it != std::filesystem::end(it); it.increment(ec)) {
    const std::string rel = std::string(LogGame::folder) + "/" + utf8_of(it->path().filename());
    // Other files lying in the log folder are left out.
    if (LogGame::is_log_path(rel)) rels.insert(rel);
  }
  return rels;
}

}  // namespace wuxin
