#pragma once

#include <cstddef>
#include <memory>

#include "battle/fight_record.h"
#include "foundation/random.h"
#include "world/world_context.h"

namespace wuxin {

class BattleCore;
class EnemyBase;
class FightInfo;
class PlayerInfo;

// A recorded fight played again on a clock, read-only: it has its own fight state, its own
// player and enemy made from the record, and the recorded draws for dice, so nothing of the
// game's records, purse, log or dice is touched. The player's actions are done again at their
// recorded times, each after everything the clock had due by then, as in the live fight.
class FightReplay {
 public:
  // clock: the replay's own, or the game's in a headless run; never a paced one. The fight
  // runs on a view of it paced at the recorded speed, as the live fight ran on the game's
  // clock. ctx lends the services the sides are built with; nothing is read from or written
  // to them.
  FightReplay(const FightRecord& record, Clock& clock, const WorldContext& ctx);
  ~FightReplay();

  // Builds the fight's state. Its parts listen to fight() in the order they are built, as in
  // the live fight: whoever must hear a signal ahead of the core listens before build_core().
  BattleCore& build_core();
  BattleCore& core() { return *core_; }
  FightInfo& fight() { return *fight_; }
  PlayerInfo& player() { return *player_; }
  EnemyBase& enemy() { return *enemy_; }
  // The clock the fight's timers run on, for whatever shows the fight.
  Clock& pace() { return pace_; }
  const FightRecord& record() const { return record_; }
  // Builds the core if it is not yet, and starts the fight.
  void start();
  // Moves the clock on by d, doing every recorded action that falls due on the way.
  void advance(Micros d);
  // Runs until the fight has ended and every action has been done, at most `limit` long.
  void run_to_end(Micros limit);
  // The rules go for good; the fight's state stays for whatever still shows it.
  void retire();

  bool is_replay() const { return true; }
  // The replay has left the recorded fight: a draw not as recorded before the end, or an end
  // other than the recorded one.
  bool diverged() const;
  bool ended_as_recorded() const;

 private:
  void on_end();

  FightRecord record_;
  Clock& clock_;
  Clock pace_;  // outlives the core's timers
  PlaybackRandom dice_;
  std::unique_ptr<FightInfo> fight_;
  std::unique_ptr<PlayerInfo> player_;
  std::shared_ptr<EnemyBase> enemy_;
  std::unique_ptr<BattleCore> core_;
  std::size_t next_step_ = 0;
  Micros start_ = 0;
  bool dice_diverged_at_end_ = false;
  bool ended_ = false;
  QString winner_;
};

}  // namespace wuxin
