/*
 * Gives each talisman its button text; the full name is that text plus 符, so a new talisman needs
 * only a new case.
 */
#include "world/enemy_fu.h"

namespace wuxin {

QString enemy_fu_name(EnemyFu fu) { return enemy_fu_button(fu) + QStringLiteral("符"); }

QString enemy_fu_button(EnemyFu fu) {
  switch (fu) {
    case EnemyFu::tancha:
      return QStringLiteral("探查");
    case EnemyFu::qusan:
      return QStringLiteral("驱散");
    case EnemyFu::zhenhun:
      return QStringLiteral("镇魂");
  }
  return {};
}

}  // namespace wuxin
