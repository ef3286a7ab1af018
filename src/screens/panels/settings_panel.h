#pragma once

#include <cstdint>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace wuxin {

class Game;
class GetTime;

// The "问道" panel: the daily welfare chest, the daily visit of the store page, and the four
// settings of the global save (three switches, then the battle speed, which cycles 1× 2× 3×). Built
// anew for each opening; the two daily sections are filled again after each of their presses and
// when the day becomes known or changes.
class SettingsPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString chest_text READ chest_text NOTIFY changed)
  Q_PROPERTY(bool chest_enabled READ chest_enabled NOTIFY changed)
  Q_PROPERTY(QString visit_text READ visit_text NOTIFY changed)
  Q_PROPERTY(bool visit_enabled READ visit_enabled NOTIFY changed)
  Q_PROPERTY(QString date_line READ date_line NOTIFY changed)
  // One entry per setting: name (the button's objectName), first, second, caption.
  Q_PROPERTY(QVariantList settings READ settings NOTIFY changed)
 public:
  static constexpr int speed_index = 3;
  static inline const QString unknown_date_line =
      QStringLiteral("尚未获知今日日期，福利暂不可领取");

  SettingsPanel(Game& game, GetTime& get_time, QObject* parent = nullptr);

  Q_INVOKABLE void open_chest();
  Q_INVOKABLE void visit();
  Q_INVOKABLE void flip_setting(int index);

  const QString& chest_text() const { return chest_text_; }
  bool chest_enabled() const;
  const QString& visit_text() const { return visit_text_; }
  bool visit_enabled() const;
  QString date_line() const;
  QVariantList settings() const;

  // What a chest holds for the draw i (0 to 15): the shown name; gold needs its own draw.
  static QString reward_name(int i);
  static QString battle_speed_text(std::int64_t speed);

 signals:
  void changed();

 private:
  bool day_known() const;
  void fill_rewards();
  bool& setting(int index) const;  // the Global's field
  void cycle_battle_speed();

  Game& game_;
  GetTime& get_time_;
  QString chest_text_;
  QString visit_text_;
};

}  // namespace wuxin
