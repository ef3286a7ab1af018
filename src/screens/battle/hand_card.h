/*
 * Pairs a card's view with its pose in a fan and tells bindings when that pose changes. The whole
 * pose is written through set_pose, and its properties share the one place_changed signal. The
 * view is held by reference and must outlive this object.
 */
#pragma once

#include <QObject>
#include <QString>

#include "screens/battle/card_main.h"

namespace wuxin {

// A card in a fan: its view and where the fan puts it (the card's centre on the canvas, its
// turn in degrees, its size and its stacking).
class HandCard : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* card READ card CONSTANT)
  Q_PROPERTY(QString name READ name NOTIFY place_changed)
  Q_PROPERTY(double x READ x NOTIFY place_changed)
  Q_PROPERTY(double y READ y NOTIFY place_changed)
  Q_PROPERTY(double rotation READ rotation NOTIFY place_changed)
  Q_PROPERTY(double scale READ scale NOTIFY place_changed)
  Q_PROPERTY(int z READ z NOTIFY place_changed)
  Q_PROPERTY(bool dragged READ dragged NOTIFY place_changed)
  Q_PROPERTY(bool selected READ selected NOTIFY place_changed)
 public:
  HandCard(CardMain& card, QString prefix) : card_(card), prefix_(std::move(prefix)) {}

  CardMain& view() const { return card_; }
  QObject* card() const { return &card_; }
  // hand_card_0, hand_card_1, ... in hand order.
  QString name() const { return prefix_ + QString::number(index_); }
  double x() const { return x_; }
  double y() const { return y_; }
  double rotation() const { return rotation_; }
  double scale() const { return scale_; }
  int z() const { return z_; }
  bool dragged() const { return dragged_; }
  bool selected() const { return selected_; }
  int index() const { return index_; }

  // Pose can be filled by position, and selected and dragged are neighbouring bools: changing
  // their order would still compile but swap their meaning.
  struct Pose {
    int index;
    double x, y, rotation, scale;
    int z;
    bool selected, dragged;
  };
  void set_pose(const Pose& p) {
    // An equal pose emits nothing, so laying the fan out again with the same result does not stir
    // the bindings. The doubles are compared exactly, so even a tiny difference counts as a move.
    if (p.index == index_ && p.x == x_ && p.y == y_ && p.rotation == rotation_ &&
        p.scale == scale_ && p.z == z_ && p.selected == selected_ && p.dragged == dragged_)
      return;
    index_ = p.index;
    x_ = p.x;
    y_ = p.y;
    rotation_ = p.rotation;
    scale_ = p.scale;
    z_ = p.z;
    selected_ = p.selected;
    dragged_ = p.dragged;
    emit place_changed();
  }

 signals:
  void place_changed();

 private:
  CardMain& card_;
  QString prefix_;
  // No place in a hand is -1, so the first real pose differs from this and emits.
  int index_ = -1;
  double x_ = 0, y_ = 0, rotation_ = 0, scale_ = 1;
  int z_ = 0;
  bool selected_ = false;
  bool dragged_ = false;
};

}  // namespace wuxin
