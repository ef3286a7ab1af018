#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

class BattleCore;
class FightInfo;

// The end-turn button beside the player's held row: hidden until the first turn is given,
// then it ends the player's turn, or reads that the enemy is playing.
class EndTurnButton : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY button_changed)
  Q_PROPERTY(bool enabled READ enabled NOTIFY button_changed)
  Q_PROPERTY(QString text READ text NOTIFY button_changed)
 public:
  static inline const QString end_text = QStringLiteral("结\n束\n回\n合");
  static inline const QString enemy_text = QStringLiteral("敌\n方\n回\n合");

  EndTurnButton(BattleCore& core, FightInfo& fight, QObject* parent = nullptr);
  void retire_core();
  // A replay's: never shown.
  void make_read_only();

  bool shown() const { return shown_; }
  bool enabled() const { return enabled_; }
  const QString& text() const { return text_; }

  // on_self_preed: ends the turn, or opens the discard panel first.
  Q_INVOKABLE void on_self_preed();

 signals:
  void button_changed();

 private:
  void refresh();

  BattleCore* core_;
  FightInfo& fight_;
  bool read_only_ = false;
  bool shown_ = false;
  bool enabled_ = false;
  QString text_;
};

}  // namespace wuxin
