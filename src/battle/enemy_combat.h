#pragma once

#include <cstdint>
#include <memory>

#include "battle/combatant.h"
#include "battle/result_info.h"
#include "battle/turn_start_walk.h"

namespace wuxin {

class EnemyBase;
class Random;
struct PlayerFigures;

// The current enemy as a side of the fight. Its record keeps the full HP, AP and MP; the
// fight's current values live here, so nothing a fight does reaches the record.
class EnemyCombat final : public Combatant {
 public:
  static constexpr double turn_start_step = 1.5;

  EnemyCombat(std::shared_ptr<EnemyBase> enemy, FightInfo& fight, Random& random);
  ~EnemyCombat() override;

  EnemyBase& enemy() const { return *enemy_; }

  // Reloads the record (every fight starts from it), drops unknown cards, fills the gauges.
  void set_enemy_info();
  void on_lose();
  void set_pro_by_fuhuo();
  // The spoils of beating en, drawn in the order: experience, gold, the two cards.
  static ResultInfo get_result_info(const EnemyBase& en, const PlayerFigures& player,
                                    Random& random);

  // Combatant
  QString class_info() const override { return QStringLiteral("enemy"); }
  FightInfo& fight_info() const override { return fight_; }
  const SkillLevels& skills() const override;
  std::int64_t gauge(Gauge g) const override;
  void set_gauge(Gauge g, std::int64_t value) override;
  std::int64_t cells(Gauge g) const override;
  void on_hit(std::int64_t hit) override;
  // One copy of every owned card makes a pile.
  QStringList load_card() override;
  void start_fight(Timer& t) override;

  void on_playing() {}
  void on_attack() {}

 private:
  std::shared_ptr<EnemyBase> enemy_;
  FightInfo& fight_;
  Random& random_;
  std::int64_t hp_ = 0;
  std::int64_t ap_ = 0;
  std::int64_t mp_ = 0;
  TurnStartWalk walk_;
};

}  // namespace wuxin
