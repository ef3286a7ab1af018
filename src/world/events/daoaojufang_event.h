#pragma once

#include "world/event_base.h"

namespace wuxin {

// 刀锯坊, the workshop found in 刀锯狱. Its dialogue ends it, and that ending brings up the
// bottom button bar for good.
class DaoaojufangEvent final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("刀锯坊");

  explicit DaoaojufangEvent(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

  void see_event_detail() override;
  void set_event_over() override;

 protected:
  void set_initial_data() override;
};

}  // namespace wuxin
