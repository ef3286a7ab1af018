#pragma once

#include <memory>

#include <QObject>
#include <QString>

namespace wuxin {

class Clock;
class FightInfo;
class SignalBus;
class Timer;

// The battle message label (ani_info_lebel): battle messages and the game's notices, drawn
// above everything for a moment. A new message replaces the one on show; a plain battle
// message keeps the colour the label last had.
class AniInfoLebel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text NOTIFY message_changed)
  Q_PROPERTY(QString color READ color NOTIFY message_changed)
  Q_PROPERTY(bool shown READ shown NOTIFY message_changed)
  Q_PROPERTY(int serial READ serial NOTIFY message_changed)
 public:
  static constexpr double shown_seconds = 2.4;
  static inline const QString first_color = QStringLiteral("#eadfc8");

  AniInfoLebel(FightInfo& fight, SignalBus& bus, Clock& clock, QObject* parent = nullptr);
  ~AniInfoLebel() override;
  void retire();

  void set_ani_info_and_play(const QString& text);
  void show_indo(const QString& text, const QString& type);

  const QString& text() const { return text_; }
  const QString& color() const { return color_; }
  bool shown() const { return shown_; }
  // Counts messages, so the same text twice plays twice.
  int serial() const { return serial_; }

 signals:
  void message_changed();

 private:
  void play(const QString& text);

  FightInfo& fight_;
  SignalBus& bus_;
  Clock& clock_;
  std::unique_ptr<Timer> hide_;
  QString text_;
  QString color_ = first_color;
  bool shown_ = false;
  int serial_ = 0;
};

}  // namespace wuxin
