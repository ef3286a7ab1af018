#pragma once

#include <QStringList>

#include "world/event_base.h"

namespace wuxin {

// 刀锯狱, the hell scene a new game begins in. Each exploration tick adds progress and may
// reveal an event inside it: the workshop, the shop, the chess encounter, then enemies by chance.
class DaojuEvent final : public Event_Base {
 public:
  static inline const QString own_name = QStringLiteral("刀锯狱");

  explicit DaojuEvent(const WorldContext& ctx);

  void on_event_in_main() override;
  void start_event() override;
  void add_rate() override;
  void stop_event() override;
  void add_event_inscene(const QString& add_event_name);

  // Enemies still to be revealed, in their fixed order; rebuilt with every new object.
  const QStringList& enemy_candidates() const { return enemy_candidates_; }

 protected:
  void set_initial_data() override;

 private:
  void reveal_by_progress();
  void roll_for_enemy();

  QStringList enemy_candidates_;
  std::int64_t start_pro_ = 0;
};

}  // namespace wuxin
