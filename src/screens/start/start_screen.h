/*
 * Runs a timed title sequence and then offers a start or a login button, depending on the store
 * account. Timer ticks advance tip_, from which the visibility getters are computed, while account
 * signals recompute buttons_ through the button rule. A button shows only when both agree: the
 * sequence has ended and the rule grants it.
 */
#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "foundation/clock.h"
#include "screens/start/button_rule.h"

namespace wuxin {

class SceneRouter;
class TapLink;
// Only declared here, so the destructor that deletes the timer has to be defined where Timer is
// complete.
class Timer;

// The first screen: a title sequence of four half-second steps, then the way into the game,
// which the store account may hold back. The notice line shows the account's status texts.
class StartScreen : public QObject {
  Q_OBJECT
  Q_PROPERTY(int tip READ tip NOTIFY sequence_changed)
  Q_PROPERTY(bool show_button READ show_button NOTIFY sequence_changed)
  Q_PROPERTY(bool title_visible READ title_visible NOTIFY sequence_changed)
  Q_PROPERTY(bool studio_visible READ studio_visible NOTIFY sequence_changed)
  Q_PROPERTY(bool information_visible READ information_visible NOTIFY sequence_changed)
  Q_PROPERTY(bool second_logo_visible READ second_logo_visible NOTIFY sequence_changed)
  Q_PROPERTY(bool button_box_visible READ button_box_visible NOTIFY sequence_changed)
  Q_PROPERTY(bool start_visible READ start_visible NOTIFY buttons_changed)
  Q_PROPERTY(bool login_visible READ login_visible NOTIFY buttons_changed)
  Q_PROPERTY(QString notice READ notice NOTIFY notice_changed)
  Q_PROPERTY(int notice_serial READ notice_serial NOTIFY notice_changed)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
  Q_PROPERTY(QString studio_caption READ studio_caption CONSTANT)
  Q_PROPERTY(QString studio_mark READ studio_mark CONSTANT)
  Q_PROPERTY(QString information READ information CONSTANT)
  Q_PROPERTY(QString seal READ seal CONSTANT)
  Q_PROPERTY(QString start_text READ start_text CONSTANT)
  Q_PROPERTY(QString login_text READ login_text CONSTANT)
 public:
  static constexpr Micros tick_interval = millis(500);
  // on_tick() stops at this step and drops the timer, so tip_ runs from 0 to 4 and the title ends
  // after 4 x 500 ms = 2 s.
  static constexpr int last_tip = 4;

  // Starts the title sequence on the clock at once.
  StartScreen(Clock& clock, TapLink& tap_link, SceneRouter& router, QObject* parent = nullptr);
  ~StartScreen() override;

  int tip() const { return tip_; }
  bool show_button() const { return show_button_; }
  bool title_visible() const { return tip_ >= 1; }
  // Shown from the second tick until the fourth, about 1 s to 2 s into the sequence.
  bool studio_visible() const { return tip_ == 2 || tip_ == 3; }
  bool information_visible() const { return tip_ >= 3; }
  bool second_logo_visible() const { return tip_ >= last_tip; }
  bool button_box_visible() const { return tip_ >= last_tip; }
  // The buttons sit in the button box, so neither shows before it does.
  bool start_visible() const { return button_box_visible() && buttons_.start; }
  bool login_visible() const { return button_box_visible() && buttons_.login; }
  const QString& notice() const { return notice_; }
  int notice_serial() const { return notice_serial_; }

  QString title() const;
  QString subtitle() const;
  QString studio_caption() const;
  QString studio_mark() const;
  QString information() const;
  QString seal() const;
  QString start_text() const;
  QString login_text() const;

  // Checks start_visible() again, so a call while the button is hidden does nothing; login() does
  // the same with its own button.
  Q_INVOKABLE void start_game();
  Q_INVOKABLE void login();

 signals:
  void sequence_changed();
  void buttons_changed();
  void notice_changed();

 private:
  void on_tick();
  // Reads the account afresh on each call and signals only a changed result, so several signals
  // can share it without needless updates.
  void apply_button_rule();
  void apply_at_next_frame();
  void show_notice(const QString& text);

  Clock& clock_;
  TapLink& tap_link_;
  SceneRouter& router_;
  std::unique_ptr<Timer> sequence_;
  // Held only while one deferred rule check is pending. Further answers before that frame find it
  // set and add no second check; the callback clears it.
  FrameSubscription every_frame_;
  int tip_ = 0;
  bool show_button_ = false;
  // The last result of the rule, kept for comparison. Both buttons start out withheld.
  ButtonShow buttons_;
  QString notice_;
  int notice_serial_ = 0;
};

}  // namespace wuxin
