#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "battle/fight_record.h"
#include "foundation/random.h"

namespace wuxin {

class Clock;
class FightInfo;
class PlayerInfo;

// Writes a live fight down as it is played. It passes the dice on unchanged, so a recorded
// fight draws exactly what an unrecorded one would. Build the core on dice(), call begin()
// before the core starts and started() right after.
class FightRecorder {
 public:
  FightRecorder(Clock& clock, Random& dice, FightInfo& fight, PlayerInfo& player);
  ~FightRecorder();

  Random& dice() { return dice_; }
  void begin(BattleCore& core);
  void started();

  bool done() const { return !record_.winner.isEmpty(); }
  const FightRecord& record() const { return record_; }
  // Called once, when the fight is won or lost, with the whole record.
  std::function<void(const FightRecord&)> on_done;

 private:
  void end(const QString& winner);

  Clock& clock_;
  FightInfo& fight_;
  PlayerInfo& player_;
  RecordingRandom dice_;
  FightRecord record_;
  Micros start_ = 0;
  std::unique_ptr<QObject> context_;
};

}  // namespace wuxin
