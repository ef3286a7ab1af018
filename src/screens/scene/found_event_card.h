#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "screens/scene/enemy_countdown.h"
#include "world/event_base.h"

namespace wuxin {

class CardHost;
class Game;
class Timer;

// The small card of an event revealed in the current scene. It gives the discovery notice
// once, carries the "new" mark until first pressed, counts an enemy down to its attack and
// shows whether the shop is open. Pressing it opens the event on the main card area.
class FoundEventCard : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString event_name READ event_name CONSTANT)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString pic READ pic NOTIFY changed)
  Q_PROPERTY(QString kind READ kind NOTIFY changed)
  Q_PROPERTY(bool new_visible READ new_visible NOTIFY changed)
  Q_PROPERTY(QString new_text READ new_text CONSTANT)
  Q_PROPERTY(bool countdown_visible READ countdown_visible NOTIFY changed)
  Q_PROPERTY(QString countdown_text READ countdown_text NOTIFY changed)
  Q_PROPERTY(double countdown_value READ countdown_value NOTIFY changed)
  Q_PROPERTY(double countdown_max READ countdown_max NOTIFY changed)
  Q_PROPERTY(bool frozen READ frozen NOTIFY changed)
  Q_PROPERTY(bool shop_visible READ shop_visible NOTIFY changed)
  Q_PROPERTY(QString shop_label READ shop_label NOTIFY changed)
  Q_PROPERTY(bool shop_open READ shop_open NOTIFY changed)
  Q_PROPERTY(double shop_value READ shop_value NOTIFY changed)
  Q_PROPERTY(double shop_min READ shop_min NOTIFY changed)
  Q_PROPERTY(double shop_max READ shop_max NOTIFY changed)

 public:
  FoundEventCard(Game& game, CardHost& host, QObject* parent = nullptr);
  ~FoundEventCard() override;

  // Called once per card, when the rows are built; an enemy's countdown starts stopped while
  // the enemies are paused (a dialogue or a panel is open) and goes on when they resume.
  void set_work_card(EventPtr event, bool enemies_paused = false);
  // Stops every timer and listens to nothing more; the card only waits to be deleted.
  void retire();

  // A tap opens the card: let go within tap_slop canvas pixels of where it went down. A
  // touch that wanders further is a drag of the row, and a cancelled one is nothing.
  static constexpr double tap_slop = 12;
  Q_INVOKABLE void touch_down(double x, double y);
  Q_INVOKABLE void touch_up(double x, double y);
  Q_INVOKABLE void touch_cancel() { touch_ = false; }
  // Opens the card.
  Q_INVOKABLE void press();

  const EventPtr& event() const { return event_; }
  bool countdown_running() const { return countdown_.running(); }

  QString event_name() const { return event_ ? event_->event_name : QString(); }
  const QString& name() const { return name_; }
  const QString& pic() const { return pic_; }
  QString kind() const { return event_ ? event_->event_type : QString(); }
  bool new_visible() const { return new_visible_; }
  QString new_text() const { return QStringLiteral("新"); }
  bool countdown_visible() const { return kind() == u"enemy"; }
  const QString& countdown_text() const { return countdown_text_; }
  double countdown_value() const { return countdown_value_; }
  double countdown_max() const { return countdown_max_; }
  bool frozen() const { return frozen_; }
  bool shop_visible() const { return kind() == u"shop"; }
  const QString& shop_label() const { return shop_label_; }
  bool shop_open() const { return shop_open_; }
  double shop_value() const { return shop_value_; }
  double shop_min() const { return shop_open_ ? 0 : -250; }
  double shop_max() const { return shop_open_ ? 250 : 0; }

 signals:
  void changed();

 private:
  void start_countdown(bool paused);
  void enemy_second();
  void show_countdown();
  void shop_second();
  void show_shop();

  Game& game_;
  CardHost& host_;
  EventPtr event_;
  bool retired_ = false;

  QString name_, pic_;
  bool new_visible_ = false;
  bool touch_ = false;
  double touch_x_ = 0, touch_y_ = 0;

  EnemyCountdown countdown_;
  QString countdown_text_;
  double countdown_value_ = 0, countdown_max_ = 1;
  bool frozen_ = false;

  // The shop's cycle keeps running under dialogues and panels: it has a timer of its own.
  std::unique_ptr<Timer> t_;
  QString shop_label_;
  bool shop_open_ = true;
  double shop_value_ = 0;
};

}  // namespace wuxin
