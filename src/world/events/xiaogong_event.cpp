#include "world/events/xiaogong_event.h"

namespace wuxin {

XiaogongEvent::XiaogongEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {own_name, 200, QStringLiteral("我只是一个小工啊……"),
                      QStringLiteral("art/pic/enemy/xiaogong.png"),
                      QStringLiteral("art/sound/xiaogong.mp3")}) {}

}  // namespace wuxin
