#include "world/events/fengpopo_event.h"

namespace wuxin {

FengpopoEvent::FengpopoEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {own_name, 250, QStringLiteral("乖宝宝，来婆婆这里有糖吃。"),
                      QStringLiteral("art/pic/enemy/fengpopo.png"),
                      QStringLiteral("art/sound/enemy/fengpopo.mp3")}) {}

}  // namespace wuxin
