#pragma once

#include <QObject>
#include <QString>

namespace wuxin {

class BattleCore;

// The surrender button above the end-turn button, and the question it asks first: on the
// player's turn the fight can be given up, and ends as a loss.
class SurrenderButton : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY button_changed)
  Q_PROPERTY(bool enabled READ enabled NOTIFY button_changed)
  Q_PROPERTY(bool asking READ asking NOTIFY button_changed)
  Q_PROPERTY(QString text READ text CONSTANT)
  Q_PROPERTY(QString question READ question CONSTANT)
  Q_PROPERTY(QString confirm_text READ confirm_text CONSTANT)
  Q_PROPERTY(QString cancel_text READ cancel_text CONSTANT)
 public:
  explicit SurrenderButton(BattleCore& core, QObject* parent = nullptr);
  void retire_core();
  // A replay's: never shown.
  void make_read_only();

  bool shown() const { return shown_; }
  bool enabled() const { return enabled_; }
  bool asking() const { return asking_; }
  QString text() const { return QStringLiteral("认输"); }
  QString question() const { return QStringLiteral("认输即判本场战斗失败。\n确定要认输吗？"); }
  QString confirm_text() const { return QStringLiteral("认输"); }
  QString cancel_text() const { return QStringLiteral("继续战斗"); }

  // press: asks first; confirm gives the fight up; cancel goes back to it.
  Q_INVOKABLE void press();
  Q_INVOKABLE void confirm();
  Q_INVOKABLE void cancel();

 signals:
  void button_changed();

 private:
  void refresh();

  BattleCore* core_;
  bool read_only_ = false;
  bool shown_ = false;
  bool enabled_ = false;
  bool asking_ = false;
};

}  // namespace wuxin
