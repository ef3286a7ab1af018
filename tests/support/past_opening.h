#pragma once

#include <QString>

#include "world/global.h"

namespace wuxin::testing {

// A player past the opening, with the bar earned, in 刀锯狱 (which writes the global save the
// scene loads).
inline void put_past_opening(Global& g) {
  g.player_name = QStringLiteral("测试");
  g.force = QStringLiteral("散修");
  g.is_first_load_game = false;
  g.is_show_buttom_button = true;
  g.change_main_event(QStringLiteral("刀锯狱"));
}

}  // namespace wuxin::testing
