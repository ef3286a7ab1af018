/*
 * Differs from Gongji1Card in its identifier, face and damage: the same 1 AP buys 2 points, with
 * the playing again left to CardBase.
 */
#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 打击二: Pay 1 AP, hit for 2.
class Gongji2Card final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("Gongji2Card");

  explicit Gongji2Card(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("打击二"), QStringLiteral("攻击"), CardKey::tili, std::int64_t{1},
             CardKey::shanghai, std::int64_t{2});
    card_info = get_card_info();
  }
};

}  // namespace wuxin
