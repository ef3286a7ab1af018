#pragma once

#include <vector>

#include <QAbstractListModel>

#include "world/log_game.h"

namespace wuxin {

// The entries the log screen shows, in the order given, each with whether its fight can be
// replayed. A model rather than a list property, so a long log costs the view only the rows on
// screen.
class LogEntryList : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY count_changed)
 public:
  enum Role {
    type_role = Qt::UserRole + 1,
    text_role,
    tier_role,
    tier_color_role,
    tier_ink_role,  // the badge's lettering: dark on a light tint, light on a dark one
    real_time_role,
    game_time_role,
    stamps_role,  // both stamps on one line, each with its caption
    replay_role   // the entry names a fight whose record is still kept
  };

  using QAbstractListModel::QAbstractListModel;

  // replayable: one flag per entry; missing flags are false.
  void reset(std::vector<LogEntry> entries, std::vector<bool> replayable = {});
  bool replayable(int row) const;
  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<LogEntry>& entries() const { return entries_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void count_changed();

 private:
  std::vector<LogEntry> entries_;
  std::vector<bool> replayable_;
};

}  // namespace wuxin
