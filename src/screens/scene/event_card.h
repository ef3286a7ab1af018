/*
 * Exposes one event to QML as read-only properties plus a few invokable actions. Many getters
 * return plain members that hold ready-made display values, and others derive their answer from
 * position_, mode_ or event_ when asked. mode_ picks which group of controls can be visible, while
 * position_ alone decides whether the card explores or can be closed. Work over time comes from
 * the exploration timer, the frame subscription, the enemy countdown and the shop timer, all held
 * by the card. After a member changes, the notify signal named by its property must be emitted, or
 * QML bindings keep the old value.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <QObject>
#include <QString>

#include "foundation/clock.h"
#include "screens/scene/enemy_card_mode.h"
#include "screens/scene/enemy_countdown.h"
#include "screens/scene/shop_stock_panel.h"
#include "world/event_base.h"

namespace wuxin {

class CardHost;
class Game;
class QijuPanel;
class Timer;

// One card of the main-event stack. At position 0 it is the scene card, which explores the
// current scene on the clock; above it, an opened event: a scene to enter, an article to
// view, an enemy counting down to its attack, or the shop running its cycle.
class EventCard : public QObject {
  Q_OBJECT
  Q_PROPERTY(int position READ position NOTIFY changed)
  Q_PROPERTY(bool is_scene_card READ is_scene_card NOTIFY changed)
  Q_PROPERTY(QString kind READ kind NOTIFY changed)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString pic READ pic NOTIFY changed)
  Q_PROPERTY(QString kind_caption READ kind_caption NOTIFY changed)
  Q_PROPERTY(bool progress_visible READ progress_visible NOTIFY changed)
  Q_PROPERTY(double progress_value READ progress_value NOTIFY changed)
  Q_PROPERTY(double progress_max READ progress_max NOTIFY changed)
  Q_PROPERTY(bool status_visible READ status_visible NOTIFY changed)
  Q_PROPERTY(QString status_text READ status_text NOTIFY changed)
  Q_PROPERTY(bool explore_visible READ explore_visible NOTIFY changed)
  Q_PROPERTY(bool explore_enabled READ explore_enabled NOTIFY changed)
  Q_PROPERTY(QString explore_text READ explore_text NOTIFY changed)
  Q_PROPERTY(bool panel_visible READ panel_visible NOTIFY changed)
  Q_PROPERTY(double interval_value READ interval_value NOTIFY frame_changed)
  Q_PROPERTY(double interval_max READ interval_max NOTIFY changed)
  Q_PROPERTY(QString gain_text READ gain_text NOTIFY changed)
  Q_PROPERTY(QString gain_color READ gain_color NOTIFY changed)
  Q_PROPERTY(double gain_scale READ gain_scale NOTIFY frame_changed)
  Q_PROPERTY(bool close_visible READ close_visible NOTIFY changed)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(bool detail_visible READ detail_visible NOTIFY changed)
  Q_PROPERTY(QString detail_text READ detail_text NOTIFY changed)
  Q_PROPERTY(bool enter_visible READ enter_visible NOTIFY changed)
  Q_PROPERTY(QString enter_text READ enter_text CONSTANT)
  Q_PROPERTY(bool view_visible READ view_visible NOTIFY changed)
  Q_PROPERTY(QString view_text READ view_text CONSTANT)
  Q_PROPERTY(bool countdown_visible READ countdown_visible NOTIFY changed)
  Q_PROPERTY(QString countdown_text READ countdown_text NOTIFY changed)
  Q_PROPERTY(double countdown_value READ countdown_value NOTIFY changed)
  Q_PROPERTY(double countdown_max READ countdown_max NOTIFY changed)
  Q_PROPERTY(bool frozen READ frozen NOTIFY changed)
  // An enemy's buttons, figures and confirmation panel; null for other events.
  Q_PROPERTY(QObject* enemy_mode READ enemy_mode_object NOTIFY changed)
  Q_PROPERTY(bool enemy_mode_visible READ enemy_mode_visible NOTIFY changed)
  Q_PROPERTY(bool shop_visible READ shop_visible NOTIFY changed)
  Q_PROPERTY(QString shop_label READ shop_label NOTIFY changed)
  Q_PROPERTY(bool shop_open READ shop_open NOTIFY changed)
  Q_PROPERTY(double shop_value READ shop_value NOTIFY changed)
  Q_PROPERTY(double shop_min READ shop_min NOTIFY changed)
  Q_PROPERTY(double shop_max READ shop_max NOTIFY changed)
  // The shop's stock and its shopkeeper; null for other events.
  Q_PROPERTY(QObject* shop_stock READ shop_stock_object NOTIFY changed)
  // The chess board, on the chess scene's own card; null elsewhere.
  Q_PROPERTY(QObject* qiju READ qiju_object NOTIFY changed)

 public:
  // The caption is also the initial value of explore_text_, so a card that has not explored yet
  // offers to start.
  static inline const QString start_text = QStringLiteral("▶");
  static inline const QString stop_text = QStringLiteral("■");
  // Counted in whole steps so that the scale ends exactly on the last one: 25 steps give 25 * 0.02
  // = 0.5, and 50 give 1.
  static constexpr int gain_scale_steps = 50;  // 0.02 per frame up to 1

  EventCard(Game& game, CardHost& host, QObject* parent = nullptr);
  // Defined out of line because Timer and QijuPanel are only forward-declared here, and a
  // unique_ptr needs the complete type to delete what it holds.
  ~EventCard() override;

  // Shows event at stack position; 0 makes this the scene card. Called once per card.
  void set_work_card(EventPtr event, std::int64_t position);
  // Stops every timer and listens to nothing more; the card only waits to be deleted.
  void retire();
  // The event's picture and name again (a name may have been revealed).
  void refresh_face();

  // The exploration button: "▶" starts, "■" stops.
  Q_INVOKABLE void explore();
  Q_INVOKABLE void close();
  Q_INVOKABLE void enter();
  Q_INVOKABLE void view();

  // Stops with the promise to resume (a found-event card was opened); resumes if promised and
  // the scene is alone on the stack again.
  void pause();
  void resume();

  // Null until an event has been set, which is why kind() and detail_text() test event_ before
  // reading it.
  const EventPtr& event() const { return event_; }
  bool is_start() const { return is_start_; }
  bool has_start() const { return has_start_; }
  bool stop_pending() const { return reset_; }
  std::int64_t start_pro() const { return start_pro_; }
  bool countdown_running() const { return countdown_.running(); }

  // The stack position is kept in 64 bits and narrowed for QML, so it has to fit an int.
  int position() const { return static_cast<int>(position_); }
  // position_ starts at 0, so a card with no position set yet already answers true here, shows the
  // exploration button and hides the close button.
  bool is_scene_card() const { return position_ == 0; }
  QString kind() const { return event_ ? event_->event_type : QString(); }
  const QString& name() const { return name_; }
  const QString& pic() const { return pic_; }
  QString kind_caption() const;
  // Goes by mode_ and not by position_: while the mode is still none the bar stays hidden, even
  // though is_scene_card() is already true.
  bool progress_visible() const { return mode_ == Mode::scene_card || mode_ == Mode::scene; }
  double progress_value() const { return progress_value_; }
  double progress_max() const { return progress_max_; }
  bool status_visible() const { return status_visible_; }
  const QString& status_text() const { return status_text_; }
  bool explore_visible() const { return is_scene_card(); }
  bool explore_enabled() const { return explore_enabled_; }
  const QString& explore_text() const { return explore_text_; }
  bool panel_visible() const { return panel_visible_; }
  double interval_value() const { return interval_value_; }
  double interval_max() const { return interval_max_; }
  const QString& gain_text() const { return gain_text_; }
  const QString& gain_color() const { return gain_color_; }
  // Notified through frame_changed, so a change of gain_steps_ alone reaches QML without
  // re-reading the properties tied to changed.
  double gain_scale() const { return gain_steps_ * (1.0 / gain_scale_steps); }
  bool close_visible() const { return !is_scene_card(); }
  // This caption and those of enter and view are fixed literals, so their properties are CONSTANT
  // and need no signal.
  QString close_text() const { return QStringLiteral("关闭"); }
  bool detail_visible() const { return detail_visible_; }
  QString detail_text() const { return event_ ? event_->event_refer : QString(); }
  // The enter button, the view button and the enemy controls share buttons_visible_. Each also
  // asks for its own mode, so at most one of the three shows at a time.
  bool enter_visible() const { return buttons_visible_ && mode_ == Mode::scene; }
  QString enter_text() const { return QStringLiteral("进入"); }
  bool view_visible() const { return buttons_visible_ && mode_ == Mode::article; }
  QString view_text() const { return QStringLiteral("查看"); }
  bool countdown_visible() const { return mode_ == Mode::enemy; }
  const QString& countdown_text() const { return countdown_text_; }
  double countdown_value() const { return countdown_value_; }
  double countdown_max() const { return countdown_max_; }
  bool frozen() const { return frozen_; }
  // The card keeps ownership. Callers get a borrowed pointer that is null when there is no enemy
  // mode and must not be used after the card is gone.
  EnemyCardMode* enemy_mode() const { return enemy_mode_.get(); }
  bool enemy_mode_visible() const { return buttons_visible_ && mode_ == Mode::enemy; }
  bool shop_visible() const { return mode_ == Mode::shop; }
  const QString& shop_label() const { return shop_label_; }
  bool shop_open() const { return shop_open_; }
  double shop_value() const { return shop_value_; }
  // The two phases use ranges that meet at zero: 0 to 250 when open, -250 to 0 when closed. A
  // closed shop at -100 is 150 past its minimum, so its bar stands at 60%. An open shop at 100
  // stands at 40%.
  double shop_min() const { return shop_open_ ? 0 : -250; }
  double shop_max() const { return shop_open_ ? 250 : 0; }
  ShopStockPanel* shop_stock() const { return shop_stock_.get(); }
  QijuPanel* qiju() const { return qiju_.get(); }

 signals:
  // Signals nearly the whole card at once. interval_value and gain_scale are the exceptions and
  // need frame_changed.
  void changed();
  // Kept apart so that an animation step makes QML re-read two properties instead of the full set.
  // interval_max is not one of them: a new maximum has to go out with changed.
  void frame_changed();

 private:
  // Chooses the controls the visibility getters let through. none and other match none of their
  // mode tests, so such a card shows no progress bar, enter or view button, countdown or shop.
  enum class Mode { none, scene_card, scene, article, enemy, shop, other };

  void build();
  void show_face();
  void show_scene_state();
  void start();
  void stop(bool for_pause);
  void on_frame();
  void follow_frames();
  void on_tick();
  void on_show_dialogue();
  void build_enemy();
  void enemy_second();
  void show_enemy();
  void on_enemy_changed();
  // Upcasts for the property, whose declared type is QObject*, while C++ callers use enemy_mode()
  // and keep the concrete type.
  QObject* enemy_mode_object() const { return enemy_mode_.get(); }
  void build_shop();
  void shop_second();
  void show_shop();
  QObject* shop_stock_object() const { return shop_stock_.get(); }
  // Not inline like its two siblings: QijuPanel is incomplete in this header, so its conversion to
  // QObject* cannot be compiled here.
  QObject* qiju_object() const;

  // Game and host are held by reference, so both must outlive the card.
  Game& game_;
  CardHost& host_;
  // Shared ownership keeps the event alive while the card shows it. Members are destroyed in
  // reverse order, so the timers, countdown and panels declared below go before this reference is
  // released.
  EventPtr event_;
  std::int64_t position_ = 0;
  Mode mode_ = Mode::none;
  bool retired_ = false;

  QString name_, pic_;
  // The maximum starts at 1, not 0, so an unfilled bar reads 0 of 1 and has a range of real
  // length. The interval and countdown bars start the same way.
  double progress_value_ = 0, progress_max_ = 1;
  bool status_visible_ = false;
  QString status_text_;
  bool detail_visible_ = false, buttons_visible_ = false;

  // Exploration of the scene card.
  bool is_start_ = false;
  bool has_start_ = false;
  bool reset_ = false;
  std::int64_t start_pro_ = 0;
  std::unique_ptr<Timer> time_;
  FrameSubscription every_frame_;
  QString explore_text_ = start_text;
  bool explore_enabled_ = true;
  bool panel_visible_ = false;
  double interval_value_ = 0, interval_max_ = 1;
  QString gain_text_, gain_color_ = QStringLiteral("#ffffff");
  // Starts at the full count, so gain_scale() is 1 until an animation lowers it.
  int gain_steps_ = gain_scale_steps;

  // Enemy mode.
  EnemyCountdown countdown_;
  QString countdown_text_;
  double countdown_value_ = 0, countdown_max_ = 1;
  bool frozen_ = false;
  std::unique_ptr<EnemyCardMode> enemy_mode_;

  // Shop mode.
  std::unique_ptr<Timer> shop_timer_;
  QString shop_label_;
  // Starts open, which makes the initial range 0 to 250 with shop_value_ at its lower end.
  bool shop_open_ = true;
  double shop_value_ = 0;
  std::unique_ptr<ShopStockPanel> shop_stock_;

  // Chess board.
  std::unique_ptr<QijuPanel> qiju_;
};

}  // namespace wuxin
