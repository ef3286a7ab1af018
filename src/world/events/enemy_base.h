#pragma once

#include "world/event_base.h"

namespace wuxin {

// The world side of an enemy: an event that counts down and attacks. event_pro is the seconds
// left before the attack and event_max_pro the full countdown; both are -100 while frozen.
// The combat side (level, gauges, cards, its own record) is filled in by set_enemy_info.
class EnemyBase : public Event_Base {
 public:
  static constexpr std::int64_t frozen = -100;
  // Seconds before an enemy that already attacked (and was not beaten) attacks again.
  static constexpr std::int64_t attack_again_after = 10;
  static constexpr std::int64_t revival_delay = 30;

  // What tells one enemy's event data from another's.
  struct Profile {
    QString name;
    std::int64_t countdown;
    QString refer;
    QString pic;
    QString sound;
  };

  EnemyBase(const WorldContext& ctx, Profile profile);

  QString class_info() const { return QStringLiteral("enemy"); }

  void init_event_data() override;
  // Sets up the combat figures from the enemy's own record.
  virtual void set_enemy_info() {}

  // Whether a found-event card runs a countdown for it; an enemy whose countdown ran out
  // earlier gets attack_again_after seconds.
  bool arm_countdown();
  // One second of a found-event card's countdown; true when the enemy attacks now.
  bool countdown_second();
  // The player revived after losing to it: the attack comes later, unless frozen.
  void set_pro_by_fuhuo();

 protected:
  void set_initial_data() override;

 private:
  Profile profile_;
};

}  // namespace wuxin
