/*
 * Turns the play statistics into label and value rows for a sheet that opens and closes. Both
 * open() and the changed signal go through read(), which rebuilds the two lists whole, so no row
 * is ever patched in place. While the sheet is closed, changed is ignored, and the next open()
 * catches up.
 */
#include "screens/panels/stats_page.h"

#include <QVariantMap>

#include "game/play_stats.h"

namespace wuxin {

namespace {

QVariantMap row(const QString& label, const QString& value) {
  return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QString count(std::int64_t n) { return QString::number(n); }

}  // namespace

StatsPage::StatsPage(PlayStats& stats, QObject* parent) : QObject(parent), stats_(stats) {
  // Counts that come in while the page is open show at once; the time is read at opening.
  connect(&stats_, &PlayStats::changed, this, [this] {
    if (shown_) read();
  });
}

QString StatsPage::play_time_text(Micros t) {
  // Negative times count as zero, and parts of a second are dropped.
  const std::int64_t s = std::max<Micros>(0, t) / 1'000'000;
  if (s >= 3600)
    return QStringLiteral("%1时%2分").arg(s / 3600).arg(s / 60 % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1分%2秒").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void StatsPage::open() {
  // Runs before shown_ is set, so the rows are current when the sheet appears; an open sheet is
  // refreshed too.
  read();
  if (shown_) return;
  shown_ = true;
  emit shown_changed();
}

void StatsPage::close() {
  if (!shown_) return;
  shown_ = false;
  emit shown_changed();
}

void StatsPage::read() {
  // Has to come before the figures below are read.
  stats_.load_once();
  const PlayStats& s = stats_;
  rows_ = {
      row(QStringLiteral("胜场"), count(s.fights_won())),
      row(QStringLiteral("败场"), count(s.fights_lost())),
      row(QStringLiteral("最长连胜"), count(s.best_win_run)),
      row(QStringLiteral("获得金币"), count(s.gold_earned)),
      row(QStringLiteral("花费金币"), count(s.gold_spent)),
      row(QStringLiteral("获得卡牌"), count(s.cards_gained)),
      row(QStringLiteral("分解卡牌"), count(s.cards_fenjie)),
      row(QStringLiteral("融合卡牌"), count(s.cards_ronghe)),
      row(QStringLiteral("探索次数"), count(s.explore_ticks)),
      row(QStringLiteral("扫荡次数"), count(s.saodang_count)),
      row(QStringLiteral("游戏天数"), count(static_cast<std::int64_t>(s.days.size()))),
      row(QStringLiteral("游戏时长"), play_time_text(s.play_time)),
  };
  // The loop only appends, so old entries would otherwise be doubled.
  enemy_rows_.clear();
  for (const auto& [name, f] : s.fights)
    enemy_rows_.append(QVariantMap{
        {QStringLiteral("name"), name},
        {QStringLiteral("value"), QStringLiteral("胜%1  负%2").arg(f.won).arg(f.lost)},
    });
  emit rows_changed();
}

}  // namespace wuxin
