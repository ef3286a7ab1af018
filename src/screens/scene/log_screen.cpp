#include "screens/scene/log_screen.h"

#include <algorithm>
#include <set>

#include <QVariantMap>

#include "battle/fight_records.h"
#include "world/log_game.h"

namespace wuxin {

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
    : QObject(parent), log_(log), fights_(fights) {}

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
  emit replay_requested(*entries_.entries()[static_cast<std::size_t>(row)].fight);
}

void LogScreen::rebuild() {
  log_.ensure_loaded();
  if (log_.all_log().empty()) return;

  std::set<QString> tiers_seen, types_seen;
  std::vector<LogEntry> selected;
  std::vector<bool> replayable;
  // Newest first, over the entries there are: a log may hold a gap of any size.
  const auto& all = log_.all_log();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const LogEntry* e = &it->second;
    tiers_seen.insert(e->log_tier);
    types_seen.insert(e->log_type);
    if ((upt_.isEmpty() || e->log_tier == upt_) && (dnt_.isEmpty() || e->log_type == dnt_)) {
      selected.push_back(*e);
      replayable.push_back(e->fight && fights_ && fights_->find(*e->fight));
    }
  }
  tiers_.clear();
  for (const QString& t : all_tiers())
    if (tiers_seen.count(t)) tiers_ << t;
  types_.clear();
  for (const QString& t : all_types())
    if (types_seen.count(t)) types_ << t;

  entries_.reset(std::move(selected), std::move(replayable));
  set_scroll(0);
  emit rebuilt();
}

void LogScreen::clear() {
  dragging_ = false;
  const bool had_any = entries_.count() > 0 || !tiers_.isEmpty() || !types_.isEmpty();
  entries_.reset({});
  tiers_.clear();
  types_.clear();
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
  if (dragging_) set_scroll(press_scroll_ - (y - press_y_));
}

void LogScreen::set_viewport_height(double height) {
  viewport_height_ = std::max(0.0, height);
  set_scroll(scroll_y_);
}

double LogScreen::max_scroll() const {
  return std::max(0.0, entries_.count() * entry_height() - viewport_height_);
}

void LogScreen::set_scroll(double y) {
  const double clamped = std::clamp(y, 0.0, max_scroll());
  if (clamped == scroll_y_) return;
  scroll_y_ = clamped;
  emit scroll_changed();
}

}  // namespace wuxin
