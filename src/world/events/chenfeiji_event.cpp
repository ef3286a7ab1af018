#include "world/events/chenfeiji_event.h"

namespace wuxin {

ChenfeijiEvent::ChenfeijiEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {own_name, 250, QStringLiteral("八两就是一斤，一斤就是八两!"),
                      QStringLiteral("art/pic/enemy/chenfeiji.png"),
                      QStringLiteral("art/sound/enemy/chenfeiji.mp3")}) {}

}  // namespace wuxin
