#include "screens/scene/log_entry_list.h"

#include "world/color_tool.h"

namespace wuxin {

namespace {
bool is_light(const Rgb& c) { return 299 * c.r + 587 * c.g + 114 * c.b > 140'000; }
}  // namespace

void LogEntryList::reset(std::vector<LogEntry> entries, std::vector<bool> replayable) {
  if (entries.empty() && entries_.empty()) return;
  beginResetModel();
  entries_ = std::move(entries);
  replayable_ = std::move(replayable);
  replayable_.resize(entries_.size(), false);
  endResetModel();
  emit count_changed();
}

bool LogEntryList::replayable(int row) const {
  return row >= 0 && row < count() && replayable_[static_cast<std::size_t>(row)];
}

int LogEntryList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant LogEntryList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
  const LogEntry& e = entries_[static_cast<std::size_t>(index.row())];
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
