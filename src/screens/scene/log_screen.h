#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "screens/scene/log_entry_list.h"

namespace wuxin {

class FightRecords;
class LogGame;

// The game log, newest entry first, filtered by one tier and one type. Built when shown and
// after every filter press from what each segment of the log holds, emptied when hidden; the
// filters last as long as the game scene. The entry of a fight whose record is still kept
// offers its replay.
class LogScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
  Q_PROPERTY(QObject* entries READ entries_object CONSTANT)
  // Each {name, active}: the tiers and the types present in the log, in their fixed order.
  Q_PROPERTY(QVariantList tier_buttons READ tier_buttons NOTIFY rebuilt)
  Q_PROPERTY(QVariantList type_buttons READ type_buttons NOTIFY rebuilt)
  Q_PROPERTY(QString upt READ upt NOTIFY rebuilt)
  Q_PROPERTY(QString dnt READ dnt NOTIFY rebuilt)
  Q_PROPERTY(QString empty_hint READ empty_hint NOTIFY rebuilt)
  Q_PROPERTY(double scroll_y READ scroll_y NOTIFY scroll_changed)
  Q_PROPERTY(double entry_height READ entry_height CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(QString replay_text READ replay_text CONSTANT)
 public:
  static const QStringList& all_tiers();  // "T1" .. "T10"
  static const QStringList& all_types();  // "基本" .. "系统"

  // fights: the kept fight records; none, no entry offers a replay.
  explicit LogScreen(LogGame& log, const FightRecords* fights = nullptr, QObject* parent = nullptr);

  Q_INVOKABLE void show();
  Q_INVOKABLE void hide();
  // Sets the filter to this tier, or clears it when it already was the filter.
  Q_INVOKABLE void press_tier(const QString& tier);
  Q_INVOKABLE void press_type(const QString& type);
  // The replay button of the entry in that row: asks for the replay of its fight.
  Q_INVOKABLE void replay(int row);

  // Dragging the list: the content follows the pointer. y is measured in the list's frame,
  // which does not move with the content.
  Q_INVOKABLE void drag_press(double y);
  Q_INVOKABLE void drag_move(double y);
  Q_INVOKABLE void drag_release() { dragging_ = false; }
  Q_INVOKABLE void set_viewport_height(double height);

  bool shown() const { return shown_; }
  LogEntryList& entries() { return entries_; }
  const LogEntryList& entries() const { return entries_; }
  const QStringList& tiers() const { return tiers_; }
  const QStringList& types() const { return types_; }
  QVariantList tier_buttons() const { return buttons(tiers_, upt_); }
  QVariantList type_buttons() const { return buttons(types_, dnt_); }
  const QString& upt() const { return upt_; }
  const QString& dnt() const { return dnt_; }
  QString empty_hint() const;
  double scroll_y() const { return scroll_y_; }
  double max_scroll() const;
  double entry_height() const { return 236; }
  QString title() const { return QStringLiteral("游戏日志"); }
  QString close_text() const { return QStringLiteral("关闭"); }
  QString replay_text() const { return QStringLiteral("回放"); }

 signals:
  void shown_changed();
  void replay_requested(qint64 fight);
  void rebuilt();
  void scroll_changed();

 private:
  QObject* entries_object() { return &entries_; }
  static QVariantList buttons(const QStringList& names, const QString& active);
  // Lists the log again, scrolled to y: the newest entry (0), or where it stood for a recount.
  void rebuild(double y = 0);
  void clear();
  void set_scroll(double y, bool rebuilt = false);

  LogGame& log_;
  const FightRecords* fights_;
  LogEntryList entries_;
  bool shown_ = false;
  QStringList tiers_;
  QStringList types_;
  QString upt_;
  QString dnt_;
  double scroll_y_ = 0;
  double viewport_height_ = 0;
  bool dragging_ = false;
  double press_y_ = 0;
  double press_scroll_ = 0;
};

}  // namespace wuxin
