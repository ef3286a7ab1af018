#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 防御二: Held: blocks up to 2 points of the next hit.
class Gedang2Card final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("Gedang2Card");

  explicit Gedang2Card(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("防御二"), QStringLiteral("伺机"), CardKey::jingshen, std::int64_t{1},
             CardKey::gedang, std::int64_t{2});
    card_info = get_card_info();
  }
};

}  // namespace wuxin
