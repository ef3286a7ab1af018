/*
 * Declares an enemy that adds only its own name and constructor to EnemyBase.
 */
#pragma once

#include "world/events/enemy_base.h"

namespace wuxin {

// The enemy 小工.
class XiaogongEvent final : public EnemyBase {
 public:
  static inline const QString own_name = QStringLiteral("小工");

  explicit XiaogongEvent(const WorldContext& ctx);
};

}  // namespace wuxin
