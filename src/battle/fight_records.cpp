/*
 * Keeps a bounded list of finished fights in step with its file. Loading restores the list and the
 * id counter; adding a fight or its result rewrites the whole file.
 */
#include "battle/fight_records.h"

#include <algorithm>

#include "foundation/record_store.h"

namespace wuxin {

void FightRecords::load() {
  fights_.clear();
  last_id_ = 0;
  const RecordRead read = records_.read(file_name);
  if (!read.found() || !read.value.is_object()) {
    if (first_id_) last_id_ = std::max<std::int64_t>(0, first_id_());
    return;
  }
  last_id_ = get_whole(read.value, "last_id", 0);
  const auto it = read.value.find("fights");
  if (it == read.value.end() || !it->is_array()) return;
  for (const Json& entry : *it)
    if (auto fight = FightRecord::from_json(entry)) {
      // Guards against a counter behind its entries: with last_id 7 and an entry 9, the next fight
      // gets 10.
      last_id_ = std::max(last_id_, fight->id);
      fights_.push_back(std::move(*fight));
    }
  while (fights_.size() > kept) fights_.pop_front();
}

std::int64_t FightRecords::add(FightRecord fight) {
  fight.id = ++last_id_;
  fights_.push_back(std::move(fight));
  while (fights_.size() > kept) fights_.pop_front();
  save();
  return last_id_;
}

// An id that has already been pushed out of the list changes nothing and writes nothing.
void FightRecords::set_result(std::int64_t id, Json result) {
  for (FightRecord& f : fights_)
    if (f.id == id) {
      f.result = std::move(result);
      save();
      return;
    }
}

// The pointer refers into the deque, so it holds only until that fight is dropped or the list is
// loaded again.
const FightRecord* FightRecords::find(std::int64_t id) const {
  for (const FightRecord& f : fights_)
    if (f.id == id) return &f;
  return nullptr;
}

void FightRecords::save() {
  Json list = Json::array();
  for (const FightRecord& f : fights_) list.push_back(f.to_json());
  Json j = Json::object();
  j["last_id"] = last_id_;
  j["fights"] = std::move(list);
  records_.write(file_name, j);
}

}  // namespace wuxin
