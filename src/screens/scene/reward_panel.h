#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace wuxin {

// What the player has just received, on the cover layer. For now it only carries what it was
// given; the counted-up sweep result and the card view come with the past-events panel.
class RewardPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString card_res READ card_res NOTIFY changed)
  Q_PROPERTY(QStringList enemys READ enemys NOTIFY changed)
  Q_PROPERTY(bool is_saodang READ is_saodang NOTIFY changed)
  // Changes with every opening, so the view replays the entry animation.
  Q_PROPERTY(int serial READ serial NOTIFY changed)
  Q_PROPERTY(QString close_text READ close_text CONSTANT)
  Q_PROPERTY(QString seal READ seal CONSTANT)
 public:
  using QObject::QObject;

  // A plain reward notice: a text, with one card or none (empty card_res).
  void set_get_some_thing(const QString& info, const QString& card_res);
  // A sweep over these defeated enemies.
  void set_get_some_thing_from_saodang(const QStringList& enemys);
  Q_INVOKABLE void close();

  bool shown() const { return shown_; }
  const QString& text() const { return text_; }
  const QString& card_res() const { return card_res_; }
  const QStringList& enemys() const { return enemys_; }
  bool is_saodang() const { return is_saodang_; }
  int serial() const { return serial_; }
  QString close_text() const { return QStringLiteral("收下"); }
  QString seal() const { return QStringLiteral("赏"); }

 signals:
  void changed();

 private:
  void open();

  bool shown_ = false;
  QString text_;
  QString card_res_;
  QStringList enemys_;
  bool is_saodang_ = false;
  int serial_ = 0;
};

}  // namespace wuxin
