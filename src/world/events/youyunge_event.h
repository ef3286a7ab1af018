#pragma once

#include "world/event_base.h"

namespace wuxin {

// 游云阁, the scene after the opening memory: explored like 刀锯狱 but reveals nothing.
class YouyungeEvent final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("游云阁");

  explicit YouyungeEvent(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

  void start_event() override;
  void add_rate() override;
  void stop_event() override;

 protected:
  void set_initial_data() override;

 private:
  std::int64_t start_pro_ = 0;
};

}  // namespace wuxin
