/*
 * Supplies one enemy's profile and leaves all behaviour to EnemyBase. The figures count only until
 * the enemy's own record is written; after that the record's values are used, so edits here reach
 * new enemies only.
 */
#include "world/events/chenfeiji_event.h"

namespace wuxin {

ChenfeijiEvent::ChenfeijiEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {.name = own_name,
                      .countdown = 250,
                      .refer = QStringLiteral("八两就是一斤，一斤就是八两!"),
                      .pic = QStringLiteral("art/pic/enemy/chenfeiji.png"),
                      .sound = QStringLiteral("art/sound/enemy/chenfeiji.mp3"),
                      .figures = {.level = 3,
                                  .HP = 15,
                                  .AP = 3,
                                  .MP = 3,
                                  .hasCard = {QStringLiteral("Zhuanzhufangyu")}}}) {}

}  // namespace wuxin
