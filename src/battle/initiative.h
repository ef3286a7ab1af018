#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/side.h"

namespace wuxin {

class Clock;
class FightInfo;
class Timer;

// The initiative contest (先手点数): both sides' points are counted up on two labels, the
// labels clash, and the side with more points takes the turn; a tie goes to the enemy. The
// first contest opens every fight; a repeated one follows the turn of a side with greed 10+.
class Initiative {
 public:
  static constexpr double first_count_step = 0.1;
  static constexpr double again_count_step = 0.15;
  static constexpr double clash_step_seconds = 0.04;
  static constexpr std::int64_t clash_reach = 48;  // pixels the labels travel before turning

  enum class Stage { waiting, counting, clash };

  Initiative(Clock& clock, FightInfo& fight);
  ~Initiative();
  Initiative(const Initiative&) = delete;
  Initiative& operator=(const Initiative&) = delete;

  void get_first_round();
  void try_restart_round();
  void on_round_changed();
  void on_some_one_win();

  Stage stage() const { return stage_; }
  std::int64_t player_point = 0;
  std::int64_t enemy_point = 0;
  std::int64_t current_point = 0;
  std::int64_t player_label = 0;  // what the two number labels show
  std::int64_t enemy_label = 0;
  std::int64_t move_tip = 0;  // clash distance; the enemy label goes down, the player's up
  int move_to = -1;           // 0 together, 1 apart, -1 finished
  int clash_steps = 0;
  bool labels_shown = true;
  bool icons_shown = false;  // sword for the side whose turn it is, shield for the other
  Side attacker = Side::enemy;
  bool hidden = false;

  std::function<void()> on_changed;

  static inline const QString frozen_text =
      QStringLiteral("敌人行动被冻结！\n此次不获得先手点数！\n");
  static inline const QString enemy_raid_text =
      QStringLiteral("敌方突袭！\n敌方获得一点先手点数！\n");
  static inline const QString player_raid_text =
      QStringLiteral("攻其不备！\n我方获得一点先手点数！\n");
  static inline const QString enemy_again_text =
      QStringLiteral("敌人“贪欲”修行等级大于9级\n即将重新比对先手电视！");
  static inline const QString player_again_text =
      QStringLiteral("我方“贪欲”修行等级大于9级\n即将重新比对先手电视！");

 private:
  void base_points();
  void start_count(double step);
  void count_step();
  void clash_step();
  void decide();
  void changed();

  Clock& clock_;
  FightInfo& fight_;
  Stage stage_ = Stage::waiting;
  std::unique_ptr<Timer> timer_;
};

}  // namespace wuxin
