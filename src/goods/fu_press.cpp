/*
 * The first test that holds decides, so their order is the priority: talismans before ad coins,
 * and confirming before spending.
 */
#include "goods/fu_press.h"

namespace wuxin {

FuPress route_fu_press(const FuPressState& s) {
  if (s.fu == EnemyFu::tancha && s.show_event_refer) return FuPress::show_figures;
  if (s.check_fuzhuan) return FuPress::confirm_fu;
  if (s.fu_held > 0) return FuPress::spend_fu;
  if (s.check_ad) return FuPress::confirm_ad;
  if (s.ad_coin > 0) return FuPress::spend_ad_coin;
  return FuPress::request_ad;
}

}  // namespace wuxin
