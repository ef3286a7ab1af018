#pragma once

#include <QString>

#include "world/event_base.h"

namespace wuxin::card_text {

// The name as a card shows it: itself once revealed, otherwise one "?" per character.
inline QString shown_name(const Event_Base& e) {
  if (e.event_show_name) return e.event_name;
  return QString(e.event_name.toUcs4().size(), QLatin1Char('?'));
}

inline const QString frozen_found = QStringLiteral("冻结");
inline const QString frozen_opened = QStringLiteral("当前敌人行动已被冻结");
inline const QString before_fight = QStringLiteral("后进入战斗");
inline const QString shop_open = QStringLiteral("正在营业");
inline const QString shop_closed_found = QStringLiteral("补货中");
inline const QString shop_closed_opened = QStringLiteral("补货中...");

}  // namespace wuxin::card_text
