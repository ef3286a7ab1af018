#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "battle/fight_record.h"

namespace wuxin {

class RecordStore;

// The record of the last fights (info/fights.sav), newest last, for the log's replays. A
// damaged file is set aside by the store and the list starts empty; an entry that cannot be
// replayed is dropped on reading, the others kept.
class FightRecords {
 public:
  static constexpr const char* file_name = "info/fights.sav";
  static constexpr std::size_t kept = 50;

  // first_id: where ids start when there is no record to go on (a new game, or one set aside
  // as damaged). The log names fights by id, so ids must not start again at 1 after a loss:
  // the game passes the wall clock in milliseconds.
  explicit FightRecords(RecordStore& records, std::function<std::int64_t()> first_id = {})
      : records_(records), first_id_(std::move(first_id)) {}

  void load();
  // Keeps a finished fight, under the next id, and writes the record; the id.
  std::int64_t add(FightRecord fight);
  // The result panel's figures of a kept fight, once they are known.
  void set_result(std::int64_t id, Json result);
  const FightRecord* find(std::int64_t id) const;
  const std::deque<FightRecord>& fights() const { return fights_; }

 private:
  void save();

  RecordStore& records_;
  std::function<std::int64_t()> first_id_;
  std::deque<FightRecord> fights_;
  std::int64_t last_id_ = 0;
};

}  // namespace wuxin
