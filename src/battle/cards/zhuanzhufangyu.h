#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 防御专注: All the MP there is, as a block that wears down until used up.
class Zhuanzhufangyu final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("Zhuanzhufangyu");

  explicit Zhuanzhufangyu(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("防御专注"), QStringLiteral("伺机"), CardKey::jingshen,
             QStringLiteral("x"), CardKey::gedang, QStringLiteral("x"));
    use_once = false;
    card_info = get_card_info();
  }
};

}  // namespace wuxin
