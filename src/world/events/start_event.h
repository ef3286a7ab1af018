#pragma once

#include "world/event_base.h"

namespace wuxin {

// 初始回忆, the opening memory. Starting it plays its dialogue; ending it closes the opening
// and moves the player on to 游云阁.
class StartEvent final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("初始回忆");

  explicit StartEvent(const WorldContext& ctx) : Event_Base(ctx, own_name) {}

  void start_event() override;
  void set_event_over() override;

 protected:
  void set_initial_data() override;
};

// The text shown for 初始回忆, 游云阁 and 方沐春 on the past-events cards.
extern const QString opening_text;

}  // namespace wuxin
