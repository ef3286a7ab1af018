/*
 * Decides who takes the next turn: points are worked out, counted up on the labels, clashed, then
 * compared. Control runs from get_first_round() or try_restart_round() through start_count(),
 * count_step() and clash_step() to decide(), which sets round_current and then emits change_round.
 * One timer serves each phase in turn, so starting a contest drops one still running. Once
 * on_some_one_win() has set hidden, no further contest starts.
 */
#include "battle/initiative.h"

#include <algorithm>

#include "battle/combatant.h"
#include "battle/fight_info.h"
#include "battle/game_tool.h"
#include "foundation/timer.h"

namespace wuxin {

Initiative::Initiative(Clock& clock, FightInfo& fight) : clock_(clock), fight_(fight) {}

Initiative::~Initiative() = default;

void Initiative::changed() {
  if (on_changed) on_changed();
}

void Initiative::base_points() {
  enemy_point =
      fight_.enemy_current ? GameTool::get_xianshou_by_skill(fight_.enemy_current->hasSkill) : 0;
  player_point = fight_.player_combatant
                     ? GameTool::get_xianshou_by_skill(fight_.player_combatant->skills())
                     : 0;
}

void Initiative::get_first_round() {
  if (hidden) return;
  base_points();
  QString message;
  if (fight_.enemy_current && fight_.enemy_current->is_frozen()) {
    message += frozen_text;
    enemy_point = 0;
  }
  if (fight_.start_by == u"enemy") {
    message += enemy_raid_text;
    enemy_point += 1;
  } else {
    message += player_raid_text;
    player_point += 1;
  }
  emit fight_.play_info_ani(message);
  start_count(first_count_step);
}

void Initiative::try_restart_round() {
  if (hidden) return;
  const bool enemy_ended = fight_.round_current == u"enemy";
  emit fight_.play_info_ani(enemy_ended ? enemy_again_text : player_again_text);
  base_points();
  // The side that has just acted pays the other's base points once for each turn of its run. A
  // player with 12 against 5 has 7 after one turn and goes again, but 2 after the second, and the
  // enemy takes over. base_points() starts afresh each time, so earlier deductions do not pile up.
  if (enemy_ended)
    enemy_point -= player_point * fight_.enemy_round_num;
  else
    player_point -= enemy_point * fight_.player_round_num;
  icons_shown = false;
  start_count(again_count_step);
}

void Initiative::start_count(double step) {
  stage_ = Stage::counting;
  current_point = 0;
  player_label = 0;
  enemy_label = 0;
  move_tip = 0;
  move_to = -1;
  clash_steps = 0;
  labels_shown = true;
  timer_ = std::make_unique<Timer>(clock_, [this] { count_step(); });
  timer_->start_seconds(step);
  changed();
}

void Initiative::count_step() {
  const std::int64_t k = current_point;
  // Each label stops at its own total while the count runs one past the larger. Totals of 3 and 1
  // take five steps, 0 to 4, the last of which starts the clash. A negative total leaves its label
  // at 0.
  if (enemy_point >= k) enemy_label = k;
  if (player_point >= k) player_label = k;
  if (k > std::max(enemy_point, player_point)) {
    current_point = 0;
    stage_ = Stage::clash;
    move_to = 0;
    timer_ = std::make_unique<Timer>(clock_, [this] { clash_step(); });
    timer_->start_seconds(clash_step_seconds);
    changed();
    return;
  }
  current_point = k + 1;
  changed();
}

void Initiative::clash_step() {
  ++clash_steps;
  if (move_to == 0) {
    // Going out takes 24 steps of 2 to reach 48; the 24th also moves back to 44, and 11 more steps
    // of 4 reach 0. That makes 35 steps, or 1.4 s.
    move_tip += 2;
    if (move_tip >= clash_reach) move_to = 1;  // the labels turn and part at this same step
  }
  if (move_to == 1) {
    move_tip -= 4;
    if (move_tip <= 0) {
      move_tip = 0;
      move_to = -1;
      timer_->stop();
      decide();
      return;
    }
  }
  changed();
}

void Initiative::decide() {
  stage_ = Stage::waiting;
  const QString side =
      player_point > enemy_point ? QStringLiteral("player") : QStringLiteral("enemy");
  // The turn counts belong to one side's run, so they are cleared only when the turn passes to the
  // other side. This comes before round_current is overwritten, as the old value is needed to
  // tell.
  if (side != fight_.round_current) {
    fight_.player_round_num = 0;
    fight_.enemy_round_num = 0;
  }
  fight_.round_current = side;
  changed();
  emit fight_.change_round();
}

void Initiative::on_round_changed() {
  attacker = side_of(fight_.round_current);
  icons_shown = true;
  labels_shown = false;
  changed();
}

void Initiative::on_some_one_win() {
  hidden = true;
  stage_ = Stage::waiting;
  timer_.reset();
  changed();
}

}  // namespace wuxin
