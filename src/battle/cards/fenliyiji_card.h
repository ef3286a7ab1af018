#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 奋力一击: All the AP there is, as damage.
class FenliyijiCard final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("FenliyijiCard");

  explicit FenliyijiCard(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("奋力一击"), QStringLiteral("攻击"), CardKey::tili, QStringLiteral("x"),
             CardKey::shanghai, QStringLiteral("x"));
    card_info = get_card_info();
  }
};

}  // namespace wuxin
