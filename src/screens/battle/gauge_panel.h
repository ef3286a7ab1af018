#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "battle/side.h"

namespace wuxin {

class BattleCore;
class Clock;
class FightInfo;
class Timer;

// One side's three gauges: the player's (player_pro_panel) and the enemy's picture with its
// gauges (enemy_pic). Each gauge is a label and a grid of cells, the first {value} of them
// filled. At the end of the fight the player's gauges hide; the enemy's picture loses its
// gauges and labels one every 0.08 s from 1 s after the end, then shrinks away.
class GaugePanel : public QObject {
  Q_OBJECT
  Q_PROPERTY(int hp READ hp NOTIFY gauges_changed)
  Q_PROPERTY(int ap READ ap NOTIFY gauges_changed)
  Q_PROPERTY(int mp READ mp NOTIFY gauges_changed)
  Q_PROPERTY(int hp_cells READ hp_cells NOTIFY gauges_changed)
  Q_PROPERTY(int ap_cells READ ap_cells NOTIFY gauges_changed)
  Q_PROPERTY(int mp_cells READ mp_cells NOTIFY gauges_changed)
  Q_PROPERTY(QString hp_text READ hp_text NOTIFY gauges_changed)
  Q_PROPERTY(QString ap_text READ ap_text NOTIFY gauges_changed)
  Q_PROPERTY(QString mp_text READ mp_text NOTIFY gauges_changed)
  Q_PROPERTY(bool active READ active NOTIFY gauges_changed)
  Q_PROPERTY(bool hiding READ hiding NOTIFY leaving_changed)
  Q_PROPERTY(int elements_gone READ elements_gone NOTIFY leaving_changed)
  Q_PROPERTY(double picture_scale READ picture_scale NOTIFY leaving_changed)
  Q_PROPERTY(bool removed READ removed NOTIFY leaving_changed)
 public:
  // The enemy picture's own elements, removed first to last: the HP, AP and MP labels and
  // grids, then its name.
  static constexpr int element_count = 7;
  static constexpr double leave_delay = 1.0;
  static constexpr double leave_step = 0.08;
  static constexpr double shrink_step = 0.055;
  static constexpr double removed_below = 0.1;

  GaugePanel(BattleCore& core, FightInfo& fight, Side side, Clock& clock,
             QObject* parent = nullptr);
  ~GaugePanel() override;
  void retire_core();

  int hp() const { return hp_; }
  int ap() const { return ap_; }
  int mp() const { return mp_; }
  int hp_cells() const { return hp_cells_; }
  int ap_cells() const { return ap_cells_; }
  int mp_cells() const { return mp_cells_; }
  QString hp_text() const;
  QString ap_text() const;
  QString mp_text() const;
  // It is this side's turn, and no contest for the next turn runs.
  bool active() const { return active_; }
  bool hiding() const { return hiding_; }
  int elements_gone() const { return elements_gone_; }
  double picture_scale() const { return picture_scale_; }
  bool removed() const { return removed_; }

 signals:
  void gauges_changed();
  void leaving_changed();

 private:
  void refresh();
  void on_end();
  bool is_active() const;
  void leave_step_once();

  BattleCore* core_;
  FightInfo& fight_;
  Side side_;
  Clock& clock_;
  std::unique_ptr<Timer> leaving_;
  int hp_ = 0, ap_ = 0, mp_ = 0;
  int hp_cells_ = 0, ap_cells_ = 0, mp_cells_ = 0;
  bool active_ = false;
  bool ended_ = false;
  bool hiding_ = false;
  int elements_gone_ = 0;
  double picture_scale_ = 1;
  bool removed_ = false;
};

}  // namespace wuxin
