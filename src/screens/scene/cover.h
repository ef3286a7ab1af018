#pragma once

#include <QObject>
#include <QString>

#include "foundation/timer.h"
#include "screens/scene/reward_panel.h"

namespace wuxin {

class Game;
class SignalBus;

// The cover layer above the scene: the dimming panel of dialogues, the notice line and the
// reward panel. Its layer sits under the dialogue while a dialogue opens and rises above it
// once a notice or a reward is shown, until the next dialogue.
class Cover : public QObject {
  Q_OBJECT
  Q_PROPERTY(int layer READ layer NOTIFY layer_changed)
  Q_PROPERTY(bool dimmed READ dimmed NOTIFY dimmed_changed)
  Q_PROPERTY(QString notice READ notice NOTIFY notice_changed)
  Q_PROPERTY(QString notice_color READ notice_color NOTIFY notice_changed)
  // Changes with every notice, so the view restarts its show-and-fade even for the same text.
  Q_PROPERTY(int notice_serial READ notice_serial NOTIFY notice_changed)
  // How long a notice stays on show, fade included.
  Q_PROPERTY(int notice_ms READ notice_ms CONSTANT)
  Q_PROPERTY(QObject* reward_panel READ reward_panel_object CONSTANT)
 public:
  static constexpr int dialogue_layer = 102;
  static constexpr int notice_layer = 201;
  static constexpr Micros notice_time = millis(2500);

  explicit Cover(Game& game, QObject* parent = nullptr);

  // Stops answering the hub; the scene calls it when the screen is left.
  void detach();

  int layer() const { return layer_; }
  bool dimmed() const { return dimmed_; }
  const QString& notice() const { return notice_; }
  const QString& notice_color() const { return notice_color_; }
  int notice_serial() const { return notice_serial_; }
  int notice_ms() const { return static_cast<int>(notice_time / 1000); }
  // From a notice until it has faded out.
  bool notice_on_show() const { return notice_timer_.is_active(); }
  RewardPanel& reward_panel() { return reward_panel_; }

  void show_dialogue_cover();
  void show_info_dia(const QString& info, const QString& type);
  void hide_cover_layer();

 signals:
  void layer_changed();
  void dimmed_changed();
  void notice_changed();
  // The notice on show has had its full time.
  void notice_over();

 private:
  QObject* reward_panel_object() { return &reward_panel_; }
  void set_layer(int layer);
  void set_dimmed(bool dimmed);

  SignalBus& bus_;
  RewardPanel reward_panel_;
  int layer_ = dialogue_layer;
  bool dimmed_ = false;
  QString notice_;
  QString notice_color_;
  int notice_serial_ = 0;
  Timer notice_timer_;
};

}  // namespace wuxin
