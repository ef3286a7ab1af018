/*
 * Supplies one enemy's fixed data: the constructor passes its name, texts, asset paths and figures
 * to EnemyBase as a single aggregate, with one card in hasCard, and defines no behaviour besides.
 */
#include "world/events/xiaogong_event.h"

namespace wuxin {

XiaogongEvent::XiaogongEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {.name = own_name,
                      .countdown = 200,
                      .refer = QStringLiteral("我只是一个小工啊……"),
                      .pic = QStringLiteral("art/pic/enemy/xiaogong.png"),
                      .sound = QStringLiteral("art/sound/xiaogong.mp3"),
                      .figures = {.level = 1,
                                  .HP = 5,
                                  .AP = 2,
                                  .MP = 2,
                                  .hasCard = {QStringLiteral("Gongji1Card")}}}) {}

}  // namespace wuxin
