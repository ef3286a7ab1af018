/*
 * Supplies one enemy's fixed data to EnemyBase, with the card list built by a helper local to this
 * source file.
 */
#include "world/events/zengyimin_event.h"

namespace wuxin {

namespace {

// Two of each.
QStringList cards() {
  const QStringList once = {QStringLiteral("Gongji1Card"), QStringLiteral("Gongji2Card"),
                            QStringLiteral("FenliyijiCard"), QStringLiteral("AddAp1Buff")};
  // Appends the list to itself, giving eight entries: the four names in order, then the same four
  // again, not equal cards side by side.
  return once + once;
}

}  // namespace

zengyiminEvent::zengyiminEvent(const WorldContext& ctx)
    : EnemyBase(ctx, {.name = own_name,
                      .countdown = 250,
                      .refer = QStringLiteral("这块木头用在这里太可惜了……"),
                      .pic = QStringLiteral("art/pic/enemy/cengyimin.png"),
                      .sound = QStringLiteral("art/sound/enemy/cengyimin.mp3"),
                      .figures = {.level = 4, .HP = 15, .AP = 4, .MP = 1, .hasCard = cards()}}) {}

}  // namespace wuxin
