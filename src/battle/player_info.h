#pragma once

#include <cstdint>

#include <QObject>

#include "battle/combatant.h"
#include "battle/turn_start_walk.h"
#include "foundation/json_record.h"
#include "progression/player_figures.h"

namespace wuxin {

class Global;
class Random;
class RecordStore;

// The player: the record info/playerInfo.sav and one side of every fight. In a fight the
// current HP, AP and MP are these fields; the fight does not save them, the outcome does.
class PlayerInfo : public QObject, public PlayerFigures, public Combatant {
  Q_OBJECT
 public:
  static constexpr const char* file_name = "info/playerInfo.sav";
  static constexpr double turn_start_step = 0.6;

  // Loads the record whenever global announces game_load_over. Registers itself as the
  // fight's player side.
  PlayerInfo(RecordStore& records, Random& random, FightInfo& fight, Global& global,
             QObject* parent = nullptr);
  ~PlayerInfo() override;

  void save_player_info();
  // False, with the defaults kept, when there is no record.
  bool load_player_info();
  // Full HP, saved: a revival.
  void reset_hp();
  // The next level: experience back to 0 and full HP, saved.
  void add_level();

  Json to_json() const;
  void apply_json(const Json& record);

  // Combatant
  QString class_info() const override { return QStringLiteral("player"); }
  FightInfo& fight_info() const override { return fight_; }
  const SkillLevels& skills() const override { return hasSkill; }
  std::int64_t gauge(Gauge g) const override;
  void set_gauge(Gauge g, std::int64_t value) override;
  std::int64_t cells(Gauge g) const override;
  void on_hit(std::int64_t hit) override;
  // Two copies of every owned card make the first pile of a fight.
  QStringList load_card() override;
  void start_fight(Timer& t) override;

  void on_playing() {}
  void on_attack() {}

 signals:
  // The record was handed to the store: the owned cards may have changed.
  void player_info_saved();

 private:
  RecordStore& records_;
  Random& random_;
  FightInfo& fight_;
  TurnStartWalk walk_;
};

}  // namespace wuxin
