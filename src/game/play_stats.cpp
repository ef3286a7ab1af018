/*
 * Keeps running totals of what the player did and stores them as one JSON record. Each counting
 * method first makes sure the record was read, then changes its fields and ends in counted(),
 * which saves and announces the change. Play time is the exception: it only raises a flag, and
 * reaches the disk with the next save. Loading replaces the fields in place, so it has to come
 * before the first count.
 */
#include "game/play_stats.h"

#include <algorithm>

#include "foundation/record_store.h"

namespace wuxin {

namespace {

// The whole-number fields in record order; the fights and the days follow them.
struct CountKey {
  const char* key;
  std::int64_t PlayStats::*field;
};
// to_json() and apply_json() both walk this table, so a field listed here is written and read
// under the same key; a whole-number field left out would not survive a restart.
constexpr CountKey count_keys[] = {
    {"win_run", &PlayStats::win_run},
    {"best_win_run", &PlayStats::best_win_run},
    {"gold_earned", &PlayStats::gold_earned},
    {"gold_spent", &PlayStats::gold_spent},
    {"cards_gained", &PlayStats::cards_gained},
    {"cards_fenjie", &PlayStats::cards_fenjie},
    {"cards_ronghe", &PlayStats::cards_ronghe},
    {"explore_ticks", &PlayStats::explore_ticks},
    {"saodang_count", &PlayStats::saodang_count},
};

// Counts stay within what a record keeps exactly.
void bump(std::int64_t& field, std::int64_t n) {
  // A negative n adds nothing, so a count cannot go down here.
  field = std::min(max_count, field + std::max<std::int64_t>(0, n));
}

}  // namespace

PlayStats::PlayStats(RecordStore& records, QObject* parent) : QObject(parent), records_(records) {}

// With win_run and best_win_run both at 4, a win makes both 5; a loss after it sets win_run to 0
// and leaves the best at 5. An enemy met for the first time gets its entry from the map's
// operator[], starting at zero.
void PlayStats::count_fight(const QString& enemy, bool won) {
  load_once();
  Fights& f = fights[enemy];
  if (won) {
    bump(f.won, 1);
    bump(win_run, 1);
    best_win_run = std::max(best_win_run, win_run);
  } else {
    bump(f.lost, 1);
    win_run = 0;
  }
  counted();
}

void PlayStats::count_gold(std::int64_t num, bool add) {
  load_once();
  if (num <= 0) return;
  bump(add ? gold_earned : gold_spent, num);
  counted();
}

void PlayStats::count_cards_gained(std::int64_t n) {
  load_once();
  if (n <= 0) return;
  bump(cards_gained, n);
  counted();
}

void PlayStats::count_fenjie(std::int64_t copies) {
  load_once();
  if (copies <= 0) return;
  bump(cards_fenjie, copies);
  counted();
}

void PlayStats::count_ronghe() {
  load_once();
  bump(cards_ronghe, 1);
  counted();
}

void PlayStats::count_explore_tick() {
  load_once();
  bump(explore_ticks, 1);
  counted();
}

void PlayStats::count_saodang() {
  load_once();
  bump(saodang_count, 1);
  counted();
}

void PlayStats::count_day(const QString& date) {
  load_once();
  // The insert fails for a date already in the set, so a day reported many times is saved and
  // announced once.
  if (date.isEmpty() || !days.insert(date).second) return;
  counted();
}

void PlayStats::add_play_time(Micros d) {
  load_once();
  if (d <= 0) return;
  play_time = std::min(play_time + d, max_count);
  time_unsaved_ = true;
}

std::int64_t PlayStats::fights_won() const {
  std::int64_t n = 0;
  for (const auto& [name, f] : fights) n += f.won;
  return n;
}

std::int64_t PlayStats::fights_lost() const {
  std::int64_t n = 0;
  for (const auto& [name, f] : fights) n += f.lost;
  return n;
}

void PlayStats::counted() {
  save();
  emit changed();
}

Json PlayStats::to_json() const {
  Json j = Json::object();
  for (const CountKey& k : count_keys) j[k.key] = this->*k.field;
  // Time is held in microseconds but stored in whole milliseconds: 1234567 is written as 1234 and
  // loads as 1234000.
  j["play_time_ms"] = play_time / 1000;
  Json per_enemy = Json::object();
  for (const auto& [name, f] : fights)
    per_enemy[name.toStdString()] = Json{{"won", f.won}, {"lost", f.lost}};
  j["fights"] = std::move(per_enemy);
  Json seen = Json::array();
  for (const QString& d : days) seen.push_back(d.toStdString());
  j["days"] = std::move(seen);
  return j;
}

void PlayStats::apply_json(const Json& r) {
  // The field's present value is passed as the fallback for a key the record lacks.
  for (const CountKey& k : count_keys) this->*k.field = get_count(r, k.key, this->*k.field);
  play_time = get_count(r, "play_time_ms", play_time / 1000) * 1000;
  if (const auto it = r.find("fights"); it != r.end() && it->is_object()) {
    fights.clear();
    for (const auto& [name, f] : it->items()) {
      // Entries that are no object or have an empty name are dropped, and the rest still load.
      if (!f.is_object() || name.empty()) continue;
      fights[QString::fromStdString(name)] = {get_count(f, "won", 0), get_count(f, "lost", 0)};
    }
  }
  if (const auto it = r.find("days"); it != r.end() && it->is_array()) {
    days.clear();
    for (const Json& d : *it)
      if (const auto text = as_text(d); text && !text->empty())
        days.insert(QString::fromStdString(*text));
  }
  // Keeps the best run at least as long as the current one: a record with win_run 7 and
  // best_win_run 3 loads with a best of 7.
  best_win_run = std::max(best_win_run, win_run);
}

void PlayStats::load_once() {
  if (!loaded_) load();
}

void PlayStats::save() {
  // A save can come before anything was counted; without this read it would write the starting
  // zeros over the record.
  load_once();
  time_unsaved_ = false;
  records_.write(file_name, to_json());
}

void PlayStats::save_if_timed() {
  if (time_unsaved_) save();
}

bool PlayStats::load() {
  // Set before the read, so a listener of changed() that calls load_once() does not start another
  // load, and a record that was not found is not looked for at every count.
  loaded_ = true;
  const RecordRead read = records_.read(file_name);
  if (!read.found() || !read.value.is_object()) return false;
  apply_json(read.value);
  emit changed();
  return true;
}

}  // namespace wuxin
