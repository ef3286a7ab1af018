#include "world/events/zengyimin_event.h"

namespace wuxin {

zengyiminEvent::zengyiminEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {own_name, 250, QStringLiteral("这块木头用在这里太可惜了……"),
                      QStringLiteral("art/pic/enemy/cengyimin.png"),
                      QStringLiteral("art/sound/enemy/cengyimin.mp3")}) {}

}  // namespace wuxin
