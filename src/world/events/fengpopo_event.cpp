/*
 * Supplies one enemy's fixed data and nothing more: the constructor fills an aggregate by field
 * name and hands it to EnemyBase, with no method defined besides.
 */
#include "world/events/fengpopo_event.h"

namespace wuxin {

// Designated initializers must follow the order in which the fields are declared. Gedang2Card is
// listed twice, so hasCard holds five entries under four names.
FengpopoEvent::FengpopoEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {.name = own_name,
                      .countdown = 250,
                      .refer = QStringLiteral("乖宝宝，来婆婆这里有糖吃。"),
                      .pic = QStringLiteral("art/pic/enemy/fengpopo.png"),
                      .sound = QStringLiteral("art/sound/enemy/fengpopo.mp3"),
                      .figures = {
                          .level = 4,
                          .HP = 15,
                          .AP = 1,
                          .MP = 5,
                          .hasCard = {QStringLiteral("Gedang1Card"), QStringLiteral("Gedang2Card"),
                                      QStringLiteral("Gongji2Card"), QStringLiteral("Gedang2Card"),
                                      QStringLiteral("Zhuanzhufangyu")}}}) {}

}  // namespace wuxin
