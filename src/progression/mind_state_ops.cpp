/*
 * Moves a mind-state's level and the spent points together, so that used_point stays the sum of
 * the levels, and sends the notices over the signal bus.
 */
#include "progression/mind_state_ops.h"

#include "world/signal_bus.h"

namespace wuxin::mind_state_ops {

std::int64_t raise(PlayerFigures& player, MindState s) {
  player.used_point += 1;
  return ++player.hasSkill[s];
}

std::int64_t clear(PlayerFigures& player, MindState s) {
  const std::int64_t was = player.hasSkill[s];
  player.hasSkill[s] = 0;
  player.used_point -= was;
  return was;
}

void notify_raised(SignalBus& bus, const QString& name, const QString& curr) {
  // Both texts go in by one arg call, so a percent sign in curr is not taken for a placeholder.
  emit bus.show_info_dia(QStringLiteral("‘%1’修行点数+1\n%2").arg(name, curr),
                         QStringLiteral("T4"));
}

void notify_reset(SignalBus& bus, const QString& name) {
  emit bus.show_info_dia(QStringLiteral("已重置%1修行进度").arg(name), QStringLiteral("T4"));
}

}  // namespace wuxin::mind_state_ops
