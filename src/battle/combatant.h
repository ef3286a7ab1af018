#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "battle/side.h"
#include "world/skill_levels.h"

namespace wuxin {

class FightInfo;
class Timer;

enum class Gauge { hp, ap, mp };

// One side of a fight as the cards, the held rows and the gauges see it: the player
// (PlayerInfo) or the current enemy (EnemyCombat).
class Combatant {
 public:
  virtual ~Combatant() = default;

  virtual QString class_info() const = 0;
  virtual FightInfo& fight_info() const = 0;
  virtual const SkillLevels& skills() const = 0;

  // Current gauge values, as the fight changes them.
  virtual std::int64_t gauge(Gauge g) const = 0;
  virtual void set_gauge(Gauge g, std::int64_t value) = 0;
  // The gauge's cells: its size on screen, and what AP and MP refill to at a turn start.
  virtual std::int64_t cells(Gauge g) const = 0;

  // A hit of `hit` points, given to the held cards first.
  virtual void on_hit(std::int64_t hit) = 0;
  // The cards of one turn, drawn from the pile.
  virtual QStringList load_card() = 0;
  // The turn-start phase (opponent's debuffs, then own buffs), one card per tick of t.
  virtual void start_fight(Timer& t) = 0;

  Side side() const { return side_of(class_info()); }
};

}  // namespace wuxin
