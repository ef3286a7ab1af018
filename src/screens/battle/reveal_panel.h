#pragma once

#include <QObject>
#include <QPointF>

namespace wuxin {

class BattleCore;
class CardMain;
class CardViews;
class HandFan;

// The reveal panel: an enemy's stamina card on its way from the enemy's hand to the middle
// of the screen, where it turns face up and slides a little before it acts. Its path by the
// reveal's step: 8 steps of approach from 100 px above the card's place in the hand, growing
// from half size; at step 9 exactly at the reveal point; the width closes by 0.2 a step and,
// the face shown, opens by 0.1; then 1 px down per step until it acts.
class RevealPanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY reveal_changed)
  Q_PROPERTY(QObject* card READ card NOTIFY reveal_changed)
  Q_PROPERTY(double x READ x NOTIFY reveal_changed)
  Q_PROPERTY(double y READ y NOTIFY reveal_changed)
  Q_PROPERTY(double scale READ scale NOTIFY reveal_changed)
  Q_PROPERTY(double width_factor READ width_factor NOTIFY reveal_changed)
 public:
  static constexpr double start_above = 100;
  static constexpr double start_scale = 0.5;
  static constexpr double grow_per_step = 0.05;

  struct Pose {
    QPointF at;           // the card's centre
    double scale;         // of the panel; the card fills it at 1.5 times its size
    double width_factor;  // of the panel's width, while it turns
  };
  // Where the panel stands at a step of the reveal, having started at `from`.
  static Pose pose_at(int step, QPointF from);

  RevealPanel(BattleCore& core, CardViews& views, const HandFan& from, QObject* parent = nullptr);
  void retire_core();

  bool shown() const { return card_ != nullptr; }
  QObject* card() const;
  double x() const { return pose_.at.x(); }
  double y() const { return pose_.at.y(); }
  double scale() const;
  double width_factor() const { return pose_.width_factor; }

 signals:
  void reveal_changed();

 private:
  void refresh();

  BattleCore* core_;
  CardViews& views_;
  const HandFan& from_;
  CardMain* card_ = nullptr;
  QPointF start_;
  Pose pose_{{0, 0}, start_scale, 1};
};

}  // namespace wuxin
