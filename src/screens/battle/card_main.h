#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "battle/card_base.h"
#include "battle/side.h"

namespace wuxin {

class Clock;
class Timer;

// The card view (card_main): one shown card, wherever the game shows one (a hand, a held
// slot, a reveal, a reward, the shop, the bag, the furnace). It holds the face's texts and
// flags; the card object itself says what it costs and does.
class CardMain : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name NOTIFY face_changed)
  Q_PROPERTY(QString picture READ picture NOTIFY face_changed)
  Q_PROPERTY(QString type_label READ type_label NOTIFY face_changed)
  Q_PROPERTY(QString type_color READ type_color NOTIFY face_changed)
  Q_PROPERTY(bool ap_cost_visible READ ap_cost_visible NOTIFY face_changed)
  Q_PROPERTY(QString ap_cost READ ap_cost NOTIFY face_changed)
  Q_PROPERTY(bool mp_cost_visible READ mp_cost_visible NOTIFY face_changed)
  Q_PROPERTY(QString mp_cost READ mp_cost NOTIFY face_changed)
  Q_PROPERTY(QString title READ title NOTIFY face_changed)
  Q_PROPERTY(QString description READ description NOTIFY face_changed)
  Q_PROPERTY(QString info_text READ info_text NOTIFY face_changed)
  Q_PROPERTY(bool back_shown READ back_shown NOTIFY face_changed)
  Q_PROPERTY(bool flags_visible READ flags_visible NOTIFY face_changed)
  Q_PROPERTY(QString first_flag_style READ first_flag_style NOTIFY face_changed)
  Q_PROPERTY(QString second_flag_style READ second_flag_style NOTIFY face_changed)
  Q_PROPERTY(QString first_flag_text READ first_flag_text CONSTANT)
  Q_PROPERTY(QString second_flag_text READ second_flag_text CONSTANT)
  Q_PROPERTY(QString back_text READ back_text CONSTANT)
  Q_PROPERTY(bool buttons_disabled READ buttons_disabled NOTIFY buttons_changed)
  Q_PROPERTY(QString explanation READ explanation NOTIFY face_changed)
  Q_PROPERTY(bool explanation_shown READ explanation_shown NOTIFY explanation_changed)
 public:
  static constexpr double explanation_seconds = 1.5;
  static inline const QString has_this = QStringLiteral("has_this");
  static inline const QString not_has_this = QStringLiteral("not_has_this");

  explicit CardMain(Clock& clock, QObject* parent = nullptr);
  ~CardMain() override;

  // Shows this card. An enemy's card shows its back until show_enemy_card_info.
  void set_card_res(CardPtr card);
  const CardPtr& card_res() const { return card_; }
  void set_buuton_disabled(bool disabled);
  // A flag button: its explanation shows for 1.5 s.
  Q_INVOKABLE void on_shou_button_pressed();
  void show_enemy_card_info();
  // The description again from the card's effects, as they are now.
  void reload_card_info();
  // Reads the face again; a play or a block may have changed the card's amounts.
  void refresh();

  QString name() const;
  QString picture() const;
  QString type_label() const;
  QString type_color() const;
  bool ap_cost_visible() const;
  QString ap_cost() const;
  bool mp_cost_visible() const;
  QString mp_cost() const;
  // The line over the description: the card's name, also where a picture stands in its place.
  QString title() const { return name(); }
  QString description() const { return description_; }
  // The description as the face prints it: the break that ends its last line is no line.
  QString info_text() const { return description_.trimmed(); }
  bool back_shown() const { return enemy_owned_ && !revealed_; }
  bool flags_visible() const;
  QString first_flag_style() const;
  QString second_flag_style() const;
  // The flags' captions: gone at the next own turn, gone after one use.
  QString first_flag_text() const { return QStringLiteral("回"); }
  QString second_flag_text() const { return QStringLiteral("次"); }
  QString back_text() const { return QStringLiteral("五心"); }
  bool buttons_disabled() const { return buttons_disabled_; }
  QString explanation() const;
  bool explanation_shown() const { return explanation_shown_; }

 signals:
  void face_changed();
  void buttons_changed();
  void explanation_changed();

 private:
  Clock& clock_;
  CardPtr card_;
  QString description_;
  bool enemy_owned_ = false;
  bool revealed_ = false;
  bool buttons_disabled_ = false;
  bool explanation_shown_ = false;
  std::unique_ptr<Timer> explanation_timer_;
};

}  // namespace wuxin
