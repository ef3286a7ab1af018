/*
 * Builds the filtered log view and keeps its scroll position in range. rebuild() reads the
 * per-segment tallies, derives the filter buttons and the row counts from them, and hands the
 * counts to the entry list. Each scroll change then goes through set_scroll(), which reads the
 * rows about to appear and starts another rebuild if a count proves wrong. hide() empties the list
 * and the buttons but leaves both filters set for the next show().
 */
#include "screens/scene/log_screen.h"

#include <algorithm>
#include <set>

#include <QVariantMap>

#include "battle/fight_records.h"
#include "world/log_game.h"

namespace wuxin {

// The order here is the order of the buttons, since rebuild() walks this list. A tier missing from
// it would get no button.
const QStringList& LogScreen::all_tiers() {
  static const QStringList tiers = {
      QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
      QStringLiteral("T5"), QStringLiteral("T6"), QStringLiteral("T7"), QStringLiteral("T8"),
      QStringLiteral("T9"), QStringLiteral("T10")};
  return tiers;
}

const QStringList& LogScreen::all_types() {
  static const QStringList types = {QStringLiteral("基本"), QStringLiteral("发现"),
                                    QStringLiteral("查看"), QStringLiteral("入景"),
                                    QStringLiteral("设置"), QStringLiteral("系统")};
  return types;
}

LogScreen::LogScreen(LogGame& log, const FightRecords* fights, QObject* parent)
    : QObject(parent), log_(log), fights_(fights) {
  // A segment read for its rows disagreed with its tally: count again where the list stands.
  connect(&entries_, &LogEntryList::miscounted_while_shown, this, [this] {
    // The signal arrives queued, so the screen may have been hidden since; rebuilding then would
    // refill an emptied list.
    if (shown_) rebuild(scroll_y_);
  });
}

void LogScreen::show() {
  rebuild();
  if (shown_) return;
  shown_ = true;
  emit shown_changed();
}

void LogScreen::hide() {
  clear();
  if (!shown_) return;
  shown_ = false;
  emit shown_changed();
}

void LogScreen::press_tier(const QString& tier) {
  if (!shown_ || !tiers_.contains(tier)) return;
  // Pressing the active tier empties the filter, and an empty filter lets every tier through.
  upt_ = upt_ == tier ? QString() : tier;
  rebuild();
}

void LogScreen::press_type(const QString& type) {
  if (!shown_ || !types_.contains(type)) return;
  dnt_ = dnt_ == type ? QString() : type;
  rebuild();
}

void LogScreen::replay(int row) {
  if (!shown_ || !entries_.replayable(row)) return;
  emit replay_requested(*entries_.at(row).fight);
}

void LogScreen::rebuild(double y) {
  log_.ensure_loaded();
  // What each segment holds, not the entries: the rows are read when they come on screen.
  const auto tallies = log_.tallies();
  if (tallies.empty()) return;

  const LogEntryList::Filter filter{upt_, dnt_};
  std::set<QString> tiers_seen, types_seen;
  std::vector<LogEntryList::Run> runs;
  // Newest first, over the segments there are: a log may hold a gap of any size.
  for (auto it = tallies.rbegin(); it != tallies.rend(); ++it) {
    std::int64_t shown = 0;
    for (const auto& [kind, count] : it->second.counts) {
      // Noted before the filter is applied, so the buttons offer whatever the log holds and not
      // just what the current filter shows.
      tiers_seen.insert(kind.first);
      types_seen.insert(kind.second);
      if (filter.passes(kind.first, kind.second)) shown += count;
    }
    // Segments with no matching entry are left out, so each run gives at least one row by its
    // count.
    if (shown > 0) runs.push_back({it->first, shown});
  }
  tiers_.clear();
  for (const QString& t : all_tiers())
    if (tiers_seen.count(t)) tiers_ << t;
  types_.clear();
  for (const QString& t : all_types())
    if (types_seen.count(t)) types_ << t;

  entries_.reset(log_, filter, log_.logNum(), std::move(runs), fights_);
  // The forced flag makes the visible rows be read even if the position is unchanged, because the
  // rows behind it are new.
  set_scroll(y, true);
  emit rebuilt();
}

void LogScreen::clear() {
  dragging_ = false;
  const bool had_any = entries_.count() > 0 || !tiers_.isEmpty() || !types_.isEmpty();
  // The list lets go of its shared pages before the log is told to drop its own.
  entries_.clear();
  log_.drop_pages();
  tiers_.clear();
  types_.clear();
  // With the list empty the maximum scroll is 0, so no row is read here.
  set_scroll(0);
  if (had_any) emit rebuilt();
}

QVariantList LogScreen::buttons(const QStringList& names, const QString& active) {
  QVariantList out;
  for (const QString& n : names)
    out.append(QVariantMap{{QStringLiteral("name"), n}, {QStringLiteral("active"), n == active}});
  return out;
}

QString LogScreen::empty_hint() const {
  if (entries_.count() > 0) return {};
  if (tiers_.isEmpty()) return QStringLiteral("尚无日志");
  return QStringLiteral("没有相符的日志");
}

void LogScreen::drag_press(double y) {
  dragging_ = true;
  press_y_ = y;
  press_scroll_ = scroll_y_;
}

void LogScreen::drag_move(double y) {
  // Measured from the press, not from the last move, so rounding does not build up. Pressed at 300
  // with scroll 100, a move to 250 gives 150.
  if (dragging_) set_scroll(press_scroll_ - (y - press_y_));
}

void LogScreen::set_viewport_height(double height) {
  viewport_height_ = std::max(0.0, height);
  // A taller viewport lowers the maximum scroll, so the current position is clamped again.
  set_scroll(scroll_y_);
}

double LogScreen::max_scroll() const {
  // Ten entries of 236 make 2360; a viewport of 1000 leaves 1360 to scroll. A list shorter than
  // the viewport gives 0.
  return std::max(0.0, entries_.count() * entry_height() - viewport_height_);
}

void LogScreen::set_scroll(double y, bool rebuilt) {
  const double clamped = std::clamp(y, 0.0, max_scroll());
  if (clamped == scroll_y_ && !rebuilt) return;
  // The rows about to show are read now, before the view asks for them; a segment that turns
  // out to hold other entries than counted has the list counted again, where it stands.
  if (entries_.count() > 0) {
    // At scroll 500 with a viewport of 1000, rows 2 to 6 are read: 500 / 236 is 2.1 and 1500 / 236
    // is 6.4, both cut down.
    const int first = static_cast<int>(clamped / entry_height());
    const int last = static_cast<int>((clamped + viewport_height_) / entry_height());
    for (int row = first; row <= std::min(last, entries_.count() - 1); ++row) entries_.at(row);
    if (entries_.miscounted()) {
      // rebuild() calls set_scroll() itself with the new counts, so this call must end here: its
      // clamped value belongs to the old ones.
      rebuild(clamped);
      return;
    }
  }
  if (clamped == scroll_y_) return;
  scroll_y_ = clamped;
  emit scroll_changed();
}

}  // namespace wuxin
