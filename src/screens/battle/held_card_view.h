/*
 * Holds what a held row shows for one slot and signals when it changes. Two inputs meet here:
 * set_state replaces the slot's state as a whole, and set_pressed reports the tile being held
 * down. Either acting or a press opens the popup, and both setters keep the rule that a slot in
 * use is never pressed.
 */
#pragma once

#include <QObject>
#include <QString>

#include "screens/battle/card_main.h"

namespace wuxin {

// One held slot (hold_card) as its row shows it: a small tile, and the card over it at full
// size while it acts or while the tile is held down.
class HeldCardView : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card CONSTANT)
  Q_PROPERTY(QString name READ name NOTIFY slot_changed)
  Q_PROPERTY(QString tile_text READ tile_text CONSTANT)
  Q_PROPERTY(double x READ x NOTIFY slot_changed)
  Q_PROPERTY(double y READ y NOTIFY slot_changed)
  Q_PROPERTY(bool tile_visible READ tile_visible NOTIFY slot_changed)
  Q_PROPERTY(bool face_up READ face_up NOTIFY slot_changed)
  Q_PROPERTY(bool popup_shown READ popup_shown NOTIFY slot_changed)
  Q_PROPERTY(bool acting READ acting NOTIFY slot_changed)
  Q_PROPERTY(bool pressable READ pressable NOTIFY slot_changed)
 public:
  HeldCardView(CardMain& card, QString prefix) : card_(card), prefix_(std::move(prefix)) {}

  CardMain& view() const { return card_; }
  QObject* card() const { return &card_; }
  QString name() const { return prefix_ + QString::number(index_); }
  // The tile names its card once the card shows its face.
  QString tile_text() const { return card_.name(); }
  double x() const { return x_; }
  double y() const { return y_; }
  bool tile_visible() const { return visible_; }
  bool face_up() const { return face_up_; }
  bool popup_shown() const { return acting_ || pressed_; }
  bool acting() const { return acting_; }
  bool pressable() const { return !in_use_; }
  bool pressed() const { return pressed_; }
  int index() const { return index_; }

  // Four bools stand side by side, so code that fills State by position depends on this order.
  struct State {
    int index;
    double x, y;
    bool visible, face_up, acting, in_use;
  };
  void set_state(const State& s) {
    // A slot that comes into use drops a press still held, which closes the popup unless the slot
    // is also acting. When it is free again the press does not return; set_pressed must be called
    // anew.
    const bool pressed = pressed_ && !s.in_use;
    if (s.index == index_ && s.x == x_ && s.y == y_ && s.visible == visible_ &&
        s.face_up == face_up_ && s.acting == acting_ && s.in_use == in_use_ && pressed == pressed_)
      return;
    index_ = s.index;
    x_ = s.x;
    y_ = s.y;
    visible_ = s.visible;
    face_up_ = s.face_up;
    acting_ = s.acting;
    in_use_ = s.in_use;
    pressed_ = pressed;
    emit slot_changed();
  }
  void set_pressed(bool pressed) {
    // A press on a slot in use turns into false here, which equals the stored value, so the next
    // line returns without a signal. A release passes through unchanged.
    pressed = pressed && !in_use_;
    if (pressed == pressed_) return;
    pressed_ = pressed;
    emit slot_changed();
  }

 signals:
  void slot_changed();

 private:
  CardMain& card_;
  QString prefix_;
  // Differs from any real slot number, so the first set_state emits and the name gets its number.
  int index_ = -1;
  double x_ = 0, y_ = 0;
  bool visible_ = true;
  bool face_up_ = true;
  bool acting_ = false;
  bool in_use_ = false;
  bool pressed_ = false;
};

}  // namespace wuxin
