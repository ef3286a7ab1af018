#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 充盈: Held: 1 AP more at the owner's next turn start; outlasts the clean-up.
class AddAp1Buff final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("AddAp1Buff");

  explicit AddAp1Buff(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("充盈"), QStringLiteral("增益"), CardKey::jingshen, std::int64_t{1},
             CardKey::addAp, std::int64_t{1});
    can_delete = false;
    card_info = get_card_info();
  }
};

}  // namespace wuxin
