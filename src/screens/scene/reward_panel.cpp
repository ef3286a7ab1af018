#include "screens/scene/reward_panel.h"

namespace wuxin {

void RewardPanel::set_get_some_thing(const QString& info, const QString& card_res) {
  is_saodang_ = false;
  text_ = info;
  card_res_ = card_res;
  enemys_.clear();
  open();
}

void RewardPanel::set_get_some_thing_from_saodang(const QStringList& enemys) {
  is_saodang_ = true;
  enemys_ = enemys;
  // Until the sweep's count-up exists, the panel names whom the sweep went over.
  text_ = enemys.join(QStringLiteral("、"));
  card_res_.clear();
  open();
}

void RewardPanel::open() {
  shown_ = true;
  ++serial_;
  emit changed();
}

void RewardPanel::close() {
  if (!shown_) return;
  shown_ = false;
  emit changed();
}

}  // namespace wuxin
