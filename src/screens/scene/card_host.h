#pragma once

#include <memory>

namespace wuxin {

class EnemyBase;

// What a card asks of the main card area it sits in.
class CardHost {
 public:
  virtual ~CardHost() = default;
  // The enemy's countdown ran out: the fight begins, started by the enemy, and the game
  // scene is left. push puts the enemy on the main-event stack first (a found-event card's
  // enemy is not on it yet).
  virtual void enemy_attacks(const std::shared_ptr<EnemyBase>& enemy, bool push) = 0;
  // "开始战斗" on an opened enemy card: the fight begins, started by the player.
  virtual void player_attacks(const std::shared_ptr<EnemyBase>& enemy) = 0;
};

}  // namespace wuxin
