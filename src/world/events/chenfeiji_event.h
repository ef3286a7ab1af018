/*
 * Declares an enemy that differs from EnemyBase only in the profile its constructor passes.
 */
#pragma once

#include "world/events/enemy_base.h"

namespace wuxin {

// The enemy 陈肥己.
class ChenfeijiEvent final : public EnemyBase {
 public:
  static inline const QString own_name = QStringLiteral("陈肥己");

  explicit ChenfeijiEvent(const WorldContext& ctx);
};

}  // namespace wuxin
