#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "world/events/enemy_base.h"

namespace wuxin {

// The state of the current fight.
class FightInfo : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~FightInfo() override;

  // Shared with the registry: a fight keeps its enemy even after it leaves the registry.
  std::shared_ptr<EnemyBase> enemy_current;
  QString start_by;  // "enemy" (its countdown ran out) or "player"; empty when no fight
};

}  // namespace wuxin
