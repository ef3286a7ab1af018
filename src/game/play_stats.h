#pragma once

#include <cstdint>
#include <map>
#include <set>

#include <QObject>
#include <QString>

#include "foundation/clock.h"
#include "foundation/json_record.h"

namespace wuxin {

class RecordStore;

// The player's statistics ("战绩"), counted as things happen and kept in a record of their
// own. Nothing here is worked out again from the log: a count that was missed stays missed,
// a count never runs twice for one event.
class PlayStats : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* file_name = "info/stats.sav";

  struct Fights {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    bool operator==(const Fights&) const = default;
  };

  explicit PlayStats(RecordStore& records, QObject* parent = nullptr);

  std::map<QString, Fights> fights;  // per enemy name
  std::int64_t win_run = 0;          // wins since the last loss
  std::int64_t best_win_run = 0;
  std::int64_t gold_earned = 0;
  std::int64_t gold_spent = 0;
  std::int64_t cards_gained = 0;
  std::int64_t cards_fenjie = 0;  // copies decomposed
  std::int64_t cards_ronghe = 0;  // cards fused
  std::int64_t explore_ticks = 0;
  std::int64_t saodang_count = 0;
  std::set<QString> days;  // the distinct dates of the daily rules seen
  Micros play_time = 0;    // game time while the scene or the battle runs

  // Each count is saved at once.
  void count_fight(const QString& enemy, bool won);
  void count_gold(std::int64_t num, bool add);
  void count_cards_gained(std::int64_t n);
  void count_fenjie(std::int64_t copies);
  void count_ronghe();
  void count_explore_tick();
  void count_saodang();
  void count_day(const QString& date);
  // Time is saved with the next count or save(), not on every frame.
  void add_play_time(Micros d);

  std::int64_t fights_won() const;
  std::int64_t fights_lost() const;

  // Reads the record the first time anything is counted or shown, so that nothing counted
  // early (the date comes before the world loads) writes over the counts on disk.
  void load_once();
  bool loaded() const { return loaded_; }
  void save();
  // Saves only when time was counted since the last save: a game that never ran is not saved.
  void save_if_timed();
  // Reads the record now; false, with the counts unchanged, when there is none.
  bool load();

  Json to_json() const;
  void apply_json(const Json& record);

 signals:
  void changed();

 private:
  void counted();

  RecordStore& records_;
  bool time_unsaved_ = false;
  bool loaded_ = false;
};

}  // namespace wuxin
