/*
 * Follows a card through its reveal and supplies the pose to draw it in. On reveal_changed,
 * refresh looks up the card's view, fixes the starting point when a new card appears and asks
 * pose_at for the current step's pose. The step itself is kept by the core.
 */
#include "screens/battle/reveal_panel.h"

#include <algorithm>

#include "battle/battle_core.h"
#include "battle/reveal.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/card_views.h"
#include "screens/battle/hand_fan.h"

namespace wuxin {

// With 8 approach steps, step 4 is halfway along at scale 0.5 + 0.05 * 4 = 0.7; step 9 stands at
// the point with scale 1 and width 0.8.
RevealPanel::Pose RevealPanel::pose_at(int step, QPointF from) {
  const QPointF point = battle_layout::reveal_point;
  const int approach = Reveal::approach_steps;
  if (step <= approach) {
    const double k = static_cast<double>(std::max(step, 0)) / approach;
    return {from + (point - from) * k, start_scale + grow_per_step * std::max(step, 0), 1};
  }
  double width = 1;
  if (step < Reveal::turned_at)
    width = 1 - 0.2 * (step - approach);
  else if (step < Reveal::slide_from)
    width = 0.1 * (step - Reveal::turned_at);
  const double slid = step >= Reveal::slide_from ? step - Reveal::slide_from + 1 : 0;
  return {{point.x(), point.y() + slid}, 1, std::clamp(width, 0.0, 1.0)};
}

RevealPanel::RevealPanel(BattleCore& core, CardViews& views, const HandFan& from, QObject* parent)
    : QObject(parent), core_(&core), views_(views), from_(from) {
  connect(&core, &BattleCore::reveal_changed, this, &RevealPanel::refresh);
}

// Needs the core still alive, since disconnect uses the pointer.
void RevealPanel::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
}

QObject* RevealPanel::card() const { return card_; }

double RevealPanel::scale() const { return pose_.scale * battle_layout::reveal_card_scale; }

void RevealPanel::refresh() {
  if (!core_) return;
  const Reveal& r = core_->reveal();
  CardMain* card = r.shown() ? views_.view_of(r.card_res()) : nullptr;
  // The start is taken once per card, so the path stays fixed even if the hand shifts meanwhile.
  if (card && card != card_) {
    // The card is still in the enemy's hand when its reveal begins.
    const QPointF place = from_.place_of(r.card_res()).value_or(battle_layout::reveal_point);
    start_ = place - QPointF(0, start_above);
  }
  card_ = card;
  if (card_) {
    pose_ = pose_at(r.step(), start_);
    if (r.face_up()) card_->show_enemy_card_info();
  }
  emit reveal_changed();
}

}  // namespace wuxin
