#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 冥想: Pay 1 AP, gain 1 MP at once.
class AddMp1Buff final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("AddMp1Buff");

  explicit AddMp1Buff(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("冥想"), QStringLiteral("增益"), CardKey::tili, std::int64_t{1},
             CardKey::addMp, std::int64_t{1});
    can_delete = false;
    card_info = get_card_info();
  }
};

}  // namespace wuxin
