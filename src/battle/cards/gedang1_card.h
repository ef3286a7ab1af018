#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 防御: Held: blocks up to 1 point of the next hit.
class Gedang1Card final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("Gedang1Card");

  explicit Gedang1Card(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("防御"), QStringLiteral("伺机"), CardKey::jingshen, std::int64_t{1},
             CardKey::gedang, std::int64_t{1});
    card_info = get_card_info();
  }
};

}  // namespace wuxin
