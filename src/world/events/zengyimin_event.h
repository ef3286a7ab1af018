/*
 * Declares an enemy that adds only its own name and constructor to EnemyBase.
 */
#pragma once

#include "world/events/enemy_base.h"

namespace wuxin {

// The enemy 曾亦民.
class zengyiminEvent final : public EnemyBase {
 public:
  static inline const QString own_name = QStringLiteral("曾亦民");

  explicit zengyiminEvent(const WorldContext& ctx);
};

}  // namespace wuxin
