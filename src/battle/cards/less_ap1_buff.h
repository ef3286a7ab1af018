#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 虚弱: Held: the opponent starts its next turn 1 AP short.
class LessAp1Buff final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("LessAp1Buff");

  explicit LessAp1Buff(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("虚弱"), QStringLiteral("减益"), CardKey::jingshen, std::int64_t{1},
             CardKey::lessAp, std::int64_t{1});
    card_info = get_card_info();
  }
};

}  // namespace wuxin
