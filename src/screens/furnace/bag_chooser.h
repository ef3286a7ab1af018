/*
 * Declares the bag chooser and the entry object it shows for each card bag. A view reads the two
 * lists through their models and calls back with a row index; the owner listens for chack_card_bag
 * and closed. An entry can only go from locked to unlocked, which changes its text and its action
 * together.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "battle/card_manager.h"
#include "screens/battle/object_list_model.h"
#include "screens/furnace/drag_scroll.h"

namespace wuxin {

class CardMain;
class Clock;
class GoodsInfo;
class PlayerInfo;
class SignalBus;

// One card bag in the chooser: its name, its state and price, and its action.
class BagEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString action_text READ action_text NOTIFY changed)
  Q_PROPERTY(QString preview_text READ preview_text CONSTANT)
 public:
  BagEntry(CardBag bag, bool unlocked);

  const CardBag& bag() const { return bag_; }
  QString name() const { return bag_.name; }
  QString text() const;
  QString action_text() const;
  QString preview_text() const { return QStringLiteral("预览"); }
  bool unlocked() const { return unlocked_; }
  // One way: nothing locks an entry again, and a second call emits nothing.
  void unlock();

 signals:
  void changed();

 private:
  CardBag bag_;
  bool unlocked_;
};

// The fuse mode's bag chooser: every bag with its unlock or choice, and a preview of a bag's
// cards below.
class BagChooser : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
  Q_PROPERTY(QObject* entries READ entries_model CONSTANT)
  Q_PROPERTY(QObject* preview READ preview_model CONSTANT)
  Q_PROPERTY(QObject* entry_scroll READ entry_scroll CONSTANT)
  Q_PROPERTY(QObject* preview_scroll READ preview_scroll CONSTANT)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
 public:
  BagChooser(Clock& clock, GoodsInfo& goods, PlayerInfo& player, SignalBus& bus,
             QObject* parent = nullptr);
  // Defined in the .cpp, where CardMain is complete, because destroying preview_ deletes CardMain
  // objects.
  ~BagChooser() override;

  // Must come before action() and show_preview(), which need a shown list; it rereads which bags
  // are unlocked.
  void open();
  // "兑换" unlocks the bag for LEVEL x 10 card-bag fragments; "选择" chooses it and closes.
  Q_INVOKABLE void action(int index);
  Q_INVOKABLE void show_preview(int index);
  Q_INVOKABLE void close();

  bool shown() const { return shown_; }
  QObject* entries_model() { return &entry_model_; }
  QObject* preview_model() { return &preview_model_; }
  QObject* entry_scroll() { return &entry_scroll_; }
  QObject* preview_scroll() { return &preview_scroll_; }
  QString close_text() const { return QStringLiteral("关闭"); }
  const std::vector<std::unique_ptr<BagEntry>>& entries() const { return entries_; }
  const std::vector<std::unique_ptr<CardMain>>& preview() const { return preview_; }

 signals:
  void shown_changed();
  // Emitted for an unlocked bag only, just before closed(). The reference points into an entry
  // that the next open() drops, so a receiver that keeps the bag must copy it.
  void chack_card_bag(const CardBag& card_bag);
  void closed();

 private:
  Clock& clock_;
  GoodsInfo& goods_;
  PlayerInfo& player_;
  SignalBus& bus_;
  // These vectors own the objects behind the two models. They are declared before the models so
  // that the models are destroyed first.
  std::vector<std::unique_ptr<BagEntry>> entries_;
  std::vector<std::unique_ptr<CardMain>> preview_;
  ObjectListModel entry_model_;
  ObjectListModel preview_model_;
  DragScroll entry_scroll_;
  DragScroll preview_scroll_;
  bool shown_ = false;
};

}  // namespace wuxin
