/*
 * Declares the rows and the controller of a card selection list for a QML view. SelectCardList
 * owns the SelectEntry objects and exposes them through an ObjectListModel of plain pointers, with
 * a DragScroll for the position. A press arrives as a row index, changes the entry and the count,
 * and leaves as a signal carrying the card id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "screens/battle/object_list_model.h"
#include "screens/furnace/drag_scroll.h"

namespace wuxin {

// Forward declarations suffice here because the header holds these types by reference or
// unique_ptr.
class CardMain;
class Clock;
class PlayerInfo;

// One owned copy in the furnace's selection list: its card, what it yields and its button.
class SelectEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card CONSTANT)
  Q_PROPERTY(QString line READ line CONSTANT)
  Q_PROPERTY(QString button_text READ button_text NOTIFY changed)
  Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
  Q_PROPERTY(bool selected READ selected NOTIFY changed)
 public:
  SelectEntry(QString id, std::unique_ptr<CardMain> card, std::int64_t card_level);
  // Defined in the source file, where CardMain is complete, as unique_ptr needs the full type to
  // delete it.
  ~SelectEntry() override;

  const QString& id() const { return id_; }
  QObject* card() const;
  QString line() const { return line_; }
  QString button_text() const;
  bool selected() const { return selected_; }
  bool enabled() const { return enabled_; }
  // Sets both flags at once, so the view gets a single changed() for the pair and none when
  // neither differs.
  void set(bool selected, bool enabled);

 signals:
  void changed();

 private:
  QString id_;
  std::unique_ptr<CardMain> card_;
  QString line_;
  bool selected_ = false;
  bool enabled_ = true;
};

// The card selection list of the decompose mode: one entry per owned copy, at most `limit`
// selected, first come first served.
class SelectCardList : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
  Q_PROPERTY(QObject* entries READ entries_model CONSTANT)
  Q_PROPERTY(QObject* scroll READ scroll CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
 public:
  static inline const QString select_text = QStringLiteral("选择");
  static inline const QString unselect_text = QStringLiteral("取消选择");

  SelectCardList(Clock& clock, PlayerInfo& player, QObject* parent = nullptr);
  ~SelectCardList() override;

  // Lists the player's copies with the current selection marked.
  void open(const QStringList& selection, std::int64_t limit);
  // The index is the row's position in entries_. It is ignored while the list is hidden, when out
  // of range, or when the row is disabled.
  Q_INVOKABLE void press(int index);
  // Emits shown_changed before close_select_card_panel; a second call does nothing.
  Q_INVOKABLE void close();

  bool shown() const { return shown_; }
  QObject* entries_model() { return &model_; }
  QObject* scroll() { return &scroll_; }
  QString close_text() const { return QStringLiteral("完成"); }
  const std::vector<std::unique_ptr<SelectEntry>>& entries() const { return entries_; }
  std::int64_t count() const { return count_; }
  std::int64_t limit() const { return limit_; }

 signals:
  void shown_changed();
  void add_card(const QString& c);
  void less_card(const QString& c);
  void full_selsect_card();
  void dis_full_selsect_card();
  void close_select_card_panel();

 private:
  void set_all_enabled(bool full);

  // Held by reference, so the clock and the player must outlive the list.
  Clock& clock_;
  PlayerInfo& player_;
  std::vector<std::unique_ptr<SelectEntry>> entries_;
  ObjectListModel model_;
  DragScroll scroll_;
  std::int64_t count_ = 0;
  // open() replaces this with the caller's limit.
  std::int64_t limit_ = 1;
  bool shown_ = false;
};

}  // namespace wuxin
