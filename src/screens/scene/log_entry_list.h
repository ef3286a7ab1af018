#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractListModel>

#include "world/log_game.h"

namespace wuxin {

class FightRecords;

// The entries the log screen shows, newest first, each with whether its fight can be replayed.
// A model rather than a list property, and it holds only how many entries each segment gives:
// the rows on screen are read from their segments when the view asks for them, so a long log
// costs the view only those rows.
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

  // Which entries are shown: an empty tier or type lets every one through.
  struct Filter {
    QString tier;
    QString type;
    bool passes(const QString& entry_tier, const QString& entry_type) const {
      return (tier.isEmpty() || entry_tier == tier) && (type.isEmpty() || entry_type == type);
    }
  };
  // How many shown entries one segment gives, by its tally.
  struct Run {
    std::int64_t segment = 0;
    std::int64_t count = 0;
  };

  using QAbstractListModel::QAbstractListModel;

  // runs newest segment first; only entries numbered below end are shown, so entries made
  // later wait for the next reset.
  // fights: the kept fight records; none, no row is replayable.
  void reset(LogGame& log, Filter filter, std::int64_t end, std::vector<Run> runs,
             const FightRecords* fights = nullptr);
  void clear();
  int count() const { return count_; }
  // The entry in that row; a row its segment no longer fills reads as empty.
  LogEntry at(int row) const;
  // The entry in that row names a fight whose record is still kept.
  bool replayable(int row) const;
  // Whether a segment read since the reset held other entries than its tally said (it was
  // damaged, or the summary was behind): the rows should be counted again.
  bool miscounted() const { return miscounted_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void count_changed();
  // miscounted() turned true while the view was asking for rows; sent later, once per reset.
  void miscounted_while_shown();

 private:
  // One segment's shown entries, newest first.
  struct Seen {
    std::size_t run = 0;
    std::shared_ptr<const LogPage> page;
    std::vector<std::uint32_t> rows;  // indices into page->entries
  };
  const Seen& seen(std::size_t run) const;

  LogGame* log_ = nullptr;
  const FightRecords* fights_ = nullptr;
  Filter filter_;
  std::int64_t end_ = 0;
  std::vector<Run> runs_;
  std::vector<std::int64_t> starts_;  // the first row of each run
  int count_ = 0;
  mutable std::vector<Seen> seen_;  // the few segments last looked at, newest use last
  mutable bool miscounted_ = false;
  int generation_ = 0;  // resets so far
};

}  // namespace wuxin
