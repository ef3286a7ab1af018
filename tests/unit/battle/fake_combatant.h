/*
 * Stands in for a combatant without player or enemy records behind it. Gauges live in a map that
 * the constructor fills and set_gauge() overwrites unclamped, while hits are logged and leave hp
 * as it was.
 */
#pragma once

#include <map>

#include "battle/combatant.h"
#include "battle/fight_info.h"
#include "unit/battle/qt_print.h"

namespace wuxin::testing {

// A side with set gauges that writes down the hits it takes.
class FakeCombatant final : public Combatant {
 public:
  // The fight is kept by reference and must outlive this object.
  FakeCombatant(FightInfo& fight, Side side, std::int64_t ap = 0, std::int64_t mp = 0)
      : fight_(fight), side_(side) {
    values_[Gauge::hp] = 5;
    values_[Gauge::ap] = ap;
    values_[Gauge::mp] = mp;
  }

  std::vector<std::int64_t> hits;
  SkillLevels levels;

  QString class_info() const override { return class_info_of(side_); }
  FightInfo& fight_info() const override { return fight_; }
  const SkillLevels& skills() const override { return levels; }
  // at() throws for a gauge that was never set.
  std::int64_t gauge(Gauge g) const override { return values_.at(g); }
  void set_gauge(Gauge g, std::int64_t v) override { values_[g] = v; }
  std::int64_t cells(Gauge g) const override { return values_.at(g); }
  void on_hit(std::int64_t hit) override { hits.push_back(hit); }
  QStringList load_card() override { return {}; }
  void start_fight(Timer&) override {}

 private:
  FightInfo& fight_;
  Side side_;
  std::map<Gauge, std::int64_t> values_;
};

}  // namespace wuxin::testing
