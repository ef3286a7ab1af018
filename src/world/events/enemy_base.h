#pragma once

#include <string>

#include <QStringList>

#include "world/enemy_fu.h"
#include "world/event_base.h"
#include "world/skill_levels.h"

namespace wuxin {

// An enemy: an event that counts down and attacks, and a combatant. event_pro is the seconds
// left before the attack and event_max_pro the full countdown; both are -100 while frozen.
// The combat figures live here, next to the event, because the event factory creates both at
// once and the enemy's card shows them; what a fight does with them belongs to the battle.
class EnemyBase : public Event_Base {
 public:
  static constexpr std::int64_t frozen = -100;
  // Seconds before an enemy that already attacked (and was not beaten) attacks again.
  static constexpr std::int64_t attack_again_after = 10;
  static constexpr std::int64_t revival_delay = 30;
  static constexpr std::int64_t qusan_delay = 300;

  // The figures a new enemy starts with.
  struct Figures {
    std::int64_t level;
    std::int64_t HP;
    std::int64_t AP;
    std::int64_t MP;
    QStringList hasCard;  // card identifiers
  };

  // What tells one enemy from another.
  struct Profile {
    QString name;
    std::int64_t countdown;
    QString refer;
    QString pic;
    QString sound;
    Figures figures;
  };

  EnemyBase(const WorldContext& ctx, Profile profile);

  // Combat figures. HP, AP and MP are full values: a fight starts from them and changes only
  // its own copies, so the record never needs rewriting.
  std::int64_t level = 0;
  std::int64_t HP = 0;
  std::int64_t AP = 0;
  std::int64_t MP = 0;
  QStringList hasCard;
  SkillLevels hasSkill;

  QString class_info() const { return QStringLiteral("enemy"); }
  static std::string enemy_record_path(const QString& name) {
    return "enemy/" + name.toStdString() + ".sav";
  }

  void init_event_data() override;
  // Reloads the figures from the enemy's record; the first time, deals them from the profile
  // (the mind-state split drawn once for good) and writes the record.
  virtual void set_enemy_info();
  bool load_enemy_info(const QString& name_of_enemy);
  void save_enemy_info();
  // Shares `level` points among the five mind-states at random.
  void set_skill_of_enemy();
  bool has_skill() const { return has_skill_; }

  Json enemy_info_json() const;

  // Whether a found-event card runs a countdown for it; an enemy whose countdown ran out
  // earlier gets attack_again_after seconds.
  bool arm_countdown();
  // One second of a found-event card's countdown; true when the enemy attacks now.
  bool countdown_second();
  // The player revived after losing to it: the attack comes later, unless frozen.
  void set_pro_by_fuhuo();
  // What a talisman does to it (reveal, delay by qusan_delay, freeze), written at once. The
  // caller has paid for it.
  void use_fu(EnemyFu fu);
  bool is_frozen() const { return event_pro == frozen; }

 protected:
  void set_initial_data() override;

  const Profile& profile() const { return profile_; }

 private:
  Profile profile_;
  bool has_skill_ = false;
};

}  // namespace wuxin
