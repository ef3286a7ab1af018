#pragma once

#include "battle/card_base.h"

namespace wuxin {

// 混乱: Costs spirit but acts at once: removes a held card of the opponent.
class BrokeMpCard final : public CardBase {
 public:
  static inline const QString id = QStringLiteral("BrokeMpCard");

  explicit BrokeMpCard(Combatant* owner) : CardBase(id, owner) {
    set_face(QStringLiteral("混乱"), QStringLiteral("增益"), CardKey::jingshen, std::int64_t{2},
             CardKey::brokeMp, std::int64_t{1});
    can_delete = false;
    show_use_info = false;
    card_info = get_card_info();
  }
};

}  // namespace wuxin
