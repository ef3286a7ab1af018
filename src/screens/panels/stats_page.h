#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "foundation/clock.h"

namespace wuxin {

class PlayStats;

// The statistics page ("战绩") of the past-events panel: a sheet over the panel area with the
// totals and the fights per enemy, opened by its button and closed by its own.
class StatsPage : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
  // {label, value} per total, in reading order.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rows_changed)
  // {name, value} per enemy fought, by name.
  Q_PROPERTY(QVariantList enemy_rows READ enemy_rows NOTIFY rows_changed)
  Q_PROPERTY(QString enemy_caption READ enemy_caption CONSTANT)
  Q_PROPERTY(QString no_fights_text READ no_fights_text CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
 public:
  explicit StatsPage(PlayStats& stats, QObject* parent = nullptr);

  QString title() const { return QStringLiteral("战绩"); }
  QString enemy_caption() const { return QStringLiteral("各敌战绩"); }
  QString no_fights_text() const { return QStringLiteral("尚无"); }
  QString close_text() const { return QStringLiteral("合上"); }
  bool shown() const { return shown_; }
  const QVariantList& rows() const { return rows_; }
  const QVariantList& enemy_rows() const { return enemy_rows_; }

  Q_INVOKABLE void open();
  Q_INVOKABLE void close();

  // "2时05分" from an hour on, "3分07秒" below it.
  static QString play_time_text(Micros t);

 signals:
  void shown_changed();
  void rows_changed();

 private:
  void read();

  PlayStats& stats_;
  bool shown_ = false;
  QVariantList rows_;
  QVariantList enemy_rows_;
};

}  // namespace wuxin
