/*
 * Defines a card by data alone: the constructor sets a cost and an effect, and the playing is left
 * to CardBase.
 */
#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 打击: Pay 1 AP, hit for 1.
class Gongji1Card final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("Gongji1Card");

  explicit Gongji1Card(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("打击"), QStringLiteral("攻击"), CardKey::tili, std::int64_t{1},
             CardKey::shanghai, std::int64_t{1});
    card_info = get_card_info();
  }
};

}  // namespace wuxin
