#pragma once

#include "screens/battle/hand_fan.h"

namespace wuxin {

class BattleCore;

// The enemy's hand: face down, at 0.7 size, hanging upside down from the top of the screen.
class EnemyFan : public HandFan {
  Q_OBJECT
 public:
  EnemyFan(BattleCore& core, CardViews& views, QObject* parent = nullptr);

  void retire_core();

 protected:
  void set_card_pos() override;

 private:
  BattleCore* core_;
};

}  // namespace wuxin
