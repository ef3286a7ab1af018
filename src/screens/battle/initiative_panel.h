#pragma once

#include <memory>

#include <QObject>
#include <QString>

namespace wuxin {

class BattleCore;
class Clock;
class FightInfo;
class Timer;

// The initiative panel (先手点数): two number labels counting up, their clash, and between
// contests the sword of the side whose turn it is and the shield of the other. At every
// change of turn the panel pulses: it grows by 0.1 per 0.12 s up to full size, then shrinks
// back to half size.
class InitiativePanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY panel_changed)
  Q_PROPERTY(int player_number READ player_number NOTIFY panel_changed)
  Q_PROPERTY(int enemy_number READ enemy_number NOTIFY panel_changed)
  Q_PROPERTY(bool labels_shown READ labels_shown NOTIFY panel_changed)
  Q_PROPERTY(bool icons_shown READ icons_shown NOTIFY panel_changed)
  Q_PROPERTY(bool player_attacks READ player_attacks NOTIFY panel_changed)
  Q_PROPERTY(bool clashing READ clashing NOTIFY panel_changed)
  Q_PROPERTY(bool turned READ turned NOTIFY panel_changed)
  Q_PROPERTY(double clash_offset READ clash_offset NOTIFY panel_changed)
  Q_PROPERTY(double panel_scale READ panel_scale NOTIFY panel_changed)
  Q_PROPERTY(QString caption READ caption CONSTANT)
  Q_PROPERTY(QString player_caption READ player_caption CONSTANT)
  Q_PROPERTY(QString enemy_caption READ enemy_caption CONSTANT)
 public:
  static constexpr double pulse_step_seconds = 0.12;
  static constexpr double pulse_end = 0.5;
  static constexpr double start_scale = 1.0;

  InitiativePanel(BattleCore& core, FightInfo& fight, Clock& clock, QObject* parent = nullptr);
  ~InitiativePanel() override;
  void retire_core();

  bool shown() const { return shown_; }
  int player_number() const { return player_number_; }
  int enemy_number() const { return enemy_number_; }
  bool labels_shown() const { return labels_shown_; }
  bool icons_shown() const { return icons_shown_; }
  bool player_attacks() const { return player_attacks_; }
  bool clashing() const { return clashing_; }
  bool turned() const { return turned_; }
  // How far the labels have moved towards each other: the enemy's down, the player's up.
  double clash_offset() const { return clash_offset_; }
  double panel_scale() const { return scale_; }
  QString caption() const { return QStringLiteral("先手"); }
  QString player_caption() const { return QStringLiteral("我方"); }
  QString enemy_caption() const { return QStringLiteral("敌方"); }

 signals:
  void panel_changed();

 private:
  void refresh();
  void on_round_changed();
  void pulse_step();

  BattleCore* core_;
  FightInfo& fight_;
  Clock& clock_;
  std::unique_ptr<Timer> pulse_;
  bool growing_ = true;
  bool shown_ = true;
  int player_number_ = 0;
  int enemy_number_ = 0;
  bool labels_shown_ = true;
  bool icons_shown_ = false;
  bool player_attacks_ = false;
  bool clashing_ = false;
  bool turned_ = false;
  double clash_offset_ = 0;
  double scale_ = start_scale;
};

}  // namespace wuxin
