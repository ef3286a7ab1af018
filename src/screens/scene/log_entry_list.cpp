/*
 * Maps a row number to a log entry without holding the whole log. reset() turns the per-segment
 * counts into starting rows, at() finds the segment for a row, and seen() reads that segment's
 * page and keeps the last few in a small cache. data() and replayable() both go through at(). The
 * counts are taken on trust until a page is read; a mismatch sets miscounted_ and queues one
 * signal.
 */
#include "screens/scene/log_entry_list.h"

#include <algorithm>
#include <limits>

#include <QMetaObject>

#include "battle/fight_records.h"
#include "world/color_tool.h"

namespace wuxin {

namespace {
// Weighted brightness with weights that add up to 1000, so the limit is 140 on the 0 to 255 scale.
// A grey of 141 gives 141,000 and is light; 140 gives exactly the limit and is not.
bool is_light(const Rgb& c) { return 299 * c.r + 587 * c.g + 114 * c.b > 140'000; }
// The segments of the rows on screen and those just above and below.
constexpr std::size_t seen_segments = 3;
}  // namespace

void LogEntryList::reset(LogGame& log, Filter filter, std::int64_t end, std::vector<Run> runs,
                         const FightRecords* fights) {
  const int before = count_;
  beginResetModel();
  log_ = &log;
  fights_ = fights;
  filter_ = std::move(filter);
  end_ = end;
  runs_ = std::move(runs);
  starts_.clear();
  std::int64_t total = 0;
  for (const Run& r : runs_) {
    starts_.push_back(total);
    total += r.count;
  }
  // Qt numbers rows with int, so a larger total is cut to what int can hold.
  count_ = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
  seen_.clear();
  miscounted_ = false;
  // Makes a miscount report still queued from the previous contents recognisable as stale.
  ++generation_;
  endResetModel();
  // Also sent when the number stays the same but rows exist, as their contents may differ. Going
  // from empty to empty sends nothing.
  if (count_ != before || count_ > 0) emit count_changed();
}

void LogEntryList::clear() {
  if (runs_.empty() && count_ == 0) return;
  beginResetModel();
  runs_.clear();
  starts_.clear();
  count_ = 0;
  seen_.clear();
  endResetModel();
  emit count_changed();
}

const LogEntryList::Seen& LogEntryList::seen(std::size_t run) const {
  for (auto it = seen_.begin(); it != seen_.end(); ++it) {
    if (it->run != run) continue;
    // Moves the segment found to the back, as the most recently used. The returned reference holds
    // only until the next call, which may reorder or erase entries.
    std::rotate(it, it + 1, seen_.end());
    return seen_.back();
  }
  Seen s;
  s.run = run;
  s.page = log_->page(runs_[run].segment);
  const auto& entries = s.page->entries;
  // Walks backwards to put the newest entry first. Testing before the decrement lets the unsigned
  // index stop at 0 without wrapping.
  for (std::size_t i = entries.size(); i-- > 0;) {
    const auto& [number, e] = entries[i];
    if (number < end_ && filter_.passes(e.log_tier, e.log_type))
      s.rows.push_back(static_cast<std::uint32_t>(i));
  }
  if (static_cast<std::int64_t>(s.rows.size()) != runs_[run].count && !miscounted_) {
    miscounted_ = true;
    // Later: the view may be asking for rows right now. The screen reads the rows it is about
    // to show before the view does, so this is seldom needed.
    auto* self = const_cast<LogEntryList*>(this);
    QMetaObject::invokeMethod(
        self,
        [self, generation = generation_] {
          // A reset between queueing and delivery has already replaced these rows, so the old
          // report is dropped.
          if (self->generation_ == generation) emit self->miscounted_while_shown();
        },
        Qt::QueuedConnection);
  }
  seen_.push_back(std::move(s));
  // The front holds the segment unused for longest, so that one goes.
  if (seen_.size() > seen_segments) seen_.erase(seen_.begin());
  return seen_.back();
}

LogEntry LogEntryList::at(int row) const {
  if (row < 0 || row >= count_) return {};
  // Finds the first run starting after the row, then steps back one. With counts 3, 2 and 4 the
  // starts are 0, 3 and 5: row 4 stops at 5, which gives run 1 and offset 1.
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), std::int64_t{row});
  const auto run = static_cast<std::size_t>(next - starts_.begin()) - 1;
  const Seen& s = seen(run);
  const auto offset = static_cast<std::size_t>(row - starts_[run]);
  // The page gave fewer rows than its count promised, so the row reads as an empty entry.
  if (offset >= s.rows.size()) return {};
  return s.page->entries[s.rows[offset]].second;
}

bool LogEntryList::replayable(int row) const {
  if (!fights_) return false;
  const LogEntry e = at(row);
  return e.fight && fights_->find(*e.fight);
}

int LogEntryList::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : count();
}

QVariant LogEntryList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
  const LogEntry e = at(index.row());
  switch (role) {
    case type_role:
      return e.log_type;
    case text_role:
      return e.log_main;
    case tier_role:
      return e.log_tier;
    case tier_color_role:
      return ColorTool::get_T_color(e.log_tier).name();
    case real_time_role:
      return e.real_time;
    case game_time_role:
      return e.game_time;
    case tier_ink_role:
      return is_light(ColorTool::get_T_color(e.log_tier)) ? QStringLiteral("#0e0c0b")
                                                          : QStringLiteral("#eadfc8");
    case stamps_role:
      return QStringLiteral("现世  %1　　游戏  %2").arg(e.real_time, e.game_time);
    case replay_role:
      return replayable(index.row());
    default:
      return {};
  }
}

QHash<int, QByteArray> LogEntryList::roleNames() const {
  return {
      {type_role, "log_type"},         {text_role, "log_main"},     {tier_role, "log_tier"},
      {tier_color_role, "tier_color"}, {tier_ink_role, "tier_ink"}, {real_time_role, "real_time"},
      {game_time_role, "game_time"},   {stamps_role, "stamps"},     {replay_role, "replayable"}};
}

}  // namespace wuxin
