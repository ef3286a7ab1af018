/*
 * Declares an enemy that adds only its own name and constructor to EnemyBase.
 */
#pragma once

#include "world/events/enemy_base.h"

namespace wuxin {

// The enemy 疯婆婆.
class FengpopoEvent final : public EnemyBase {
 public:
  static inline const QString own_name = QStringLiteral("疯婆婆");

  explicit FengpopoEvent(const WorldContext& ctx);
};

}  // namespace wuxin
