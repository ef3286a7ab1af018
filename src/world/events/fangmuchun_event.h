#pragma once

#include "world/event_base.h"

namespace wuxin {

// 方沐春, the character met in 游云阁. Nothing of its own beyond its data.
class Fangmuchun_Event final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("方沐春");

  explicit Fangmuchun_Event(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

 protected:
  void set_initial_data() override;
};

}  // namespace wuxin
