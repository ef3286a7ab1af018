/*
 * Lays out the player's hand and turns press, drag and release into selecting or playing a card.
 * set_card_pos() computes the resting pose of every card, and a drag lays the fan out again before
 * offsetting the selected card from its resting place. selected_ is a pointer to a card, not an
 * index, and each layout clears it once that card is no longer in live_. Input that could play a
 * card is checked against input_enabled(), which is false once the core is retired, the fight is
 * over or the hand is read-only.
 */
#include "screens/battle/player_fan.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "battle/battle_core.h"
#include "battle/hand.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/fan_layout.h"

namespace wuxin {

namespace {
// Cards at rest use their index as z, so these two must stay above the largest possible index.
constexpr int selected_z = 100;
constexpr int dragged_z = 200;
constexpr double view_margin = 16;
double degrees(double radians) { return radians * 180 / std::numbers::pi; }
}  // namespace

PlayerFan::PlayerFan(BattleCore& core, CardViews& views, QObject* parent)
    : HandFan(core.player_hand(), views, QStringLiteral("hand_card_"), parent), core_(&core) {
  connect(&core, &BattleCore::hand_changed, this, [this](Side side) {
    if (side == Side::player) sync();
  });
  // The end of the fight takes the cards out of reach.
  connect(&core, &BattleCore::end_turn_changed, this, &PlayerFan::fan_changed);
}

void PlayerFan::retire_core() {
  disconnect(core_, nullptr, this, nullptr);
  core_ = nullptr;
  retire();
  end_drag();
}

void PlayerFan::make_read_only() {
  read_only_ = true;
  end_drag();
  emit fan_changed();
}

bool PlayerFan::input_enabled() const { return !read_only_ && core_ && !core_->is_over(); }

double PlayerFan::hand_top() const { return battle_layout::player_hand_top; }

std::optional<std::size_t> PlayerFan::selected_index() const {
  // Looks the pointer up each time, so the selection follows its card when others enter or leave
  // the hand.
  for (std::size_t i = 0; i < live_.size(); ++i)
    if (live_[i] == selected_) return i;
  return std::nullopt;
}

int PlayerFan::selected() const {
  const auto i = selected_index();
  return i ? static_cast<int>(*i) : -1;
}

void PlayerFan::set_card_pos() {
  const auto chosen_at = selected_index();
  if (!chosen_at) selected_ = nullptr;
  auto places = fan_layout::places(live_.size(), fan_layout::player_spacing_base, chosen_at);
  // Every card stays within reach and clear of the screen's sides; the selected card is read
  // whole: near an edge of the screen the whole fan makes room for it.
  fan_layout::fit_span(places,
                       battle_layout::canvas_width - 2 * view_margin - battle_layout::card_width);
  // Computed after fit_span(), since it depends on the final place of the selected card. The same
  // shift goes to every card, so their spacing is kept.
  const double shift = chosen_at
                           ? fan_layout::keep_in_view(places[*chosen_at], battle_layout::card_width,
                                                      battle_layout::player_hand_x, view_margin,
                                                      battle_layout::canvas_width - view_margin)
                           : 0;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const fan_layout::Place& p = places[i];
    const bool chosen = chosen_at == i;
    const auto at =
        fan_layout::inside({battle_layout::player_hand_x + shift + p.x,
                            hand_top() + p.y + battle_layout::card_height / 2},
                           p.angle, p.scale, battle_layout::card_width, battle_layout::card_height,
                           battle_layout::canvas_width, battle_layout::canvas_height, view_margin);
    live_[i]->set_pose({static_cast<int>(i), at.x, at.y, degrees(p.angle), p.scale,
                        chosen ? selected_z : static_cast<int>(i), chosen, false});
    live_[i]->view().set_buuton_disabled(!p.buttons_enabled);
  }
  emit fan_changed();
}

void PlayerFan::reset_card_pos(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= live_.size()) return;
  selected_ = live_[static_cast<std::size_t>(index)];
  set_card_pos();
}

void PlayerFan::card_pressed_by(int index, QPointF at) {
  if (!input_enabled() || index < 0 || static_cast<std::size_t>(index) >= live_.size()) return;
  // A card in the fan is selected by the press; a card already selected is picked up. The
  // same press may go on to pick up the card it selected, so a card can be played in one go.
  if (selected() != index) reset_card_pos(index);
  // The press only arms a drag. has_drag_ stays false until drag_to() sees enough movement, so a
  // plain click ends as a selection.
  is_drag_ = true;
  has_drag_ = false;
  start_pos_ = at;
}

void PlayerFan::drag_to(QPointF at) {
  if (!is_drag_ || !selected_ || !input_enabled()) return;
  const QPointF d = at - start_pos_;
  // An offset of (8, 8) is about 11.3 px and is ignored; (9, 9) is about 12.7 px and starts the
  // drag. Once started, the drag goes on even if the pointer comes back within the slop.
  if (!has_drag_ && std::hypot(d.x(), d.y()) < drag_slop) return;
  has_drag_ = true;
  place_dragged(at);
}

void PlayerFan::place_dragged(QPointF at) {
  // Puts the card back in its resting pose first, because the offset below is the total since the
  // press. Without this, each move would add to the one before.
  set_card_pos();
  // The layout above clears selected_ if the card has left the hand.
  if (!selected_) return;
  HandCard& card = *selected_;
  const QPointF d = at - start_pos_;
  card.set_pose(
      {card.index(), card.x() + d.x(), card.y() + d.y(), 0, card.scale(), dragged_z, true, true});
}

void PlayerFan::release(QPointF at) {
  if (!is_drag_ || !selected_) return;
  const bool moved = has_drag_;
  // has_drag_ is saved first because end_drag() clears it. Ending the drag here covers every way
  // out below.
  end_drag();
  if (!moved || !input_enabled()) {
    set_card_pos();
    return;
  }
  const auto index = selected_index();
  if (!index) return;
  // The card's own y includes the drag by now, so its resting place is worked out afresh. With a
  // resting offset of -40 and a pointer moved up by 800, top is hand_top() - 840.
  const auto places = fan_layout::places(live_.size(), fan_layout::player_spacing_base, index);
  const double top = hand_top() + places[*index].y + (at - start_pos_).y();
  // The selection is cleared before play_card(), so a layout that runs during the call does not
  // treat this card as selected.
  HandCard* card = std::exchange(selected_, nullptr);
  // The core is asked only when the card is high enough. If either test fails, the pointer is
  // restored and set_card_pos() checks it against live_ again.
  if (fan_layout::high_enough(top, hand_top()) && core_->play_card(*index)) {
    set_card_pos();
    return;
  }
  selected_ = card;  // back to being the selected card
  set_card_pos();
}

void PlayerFan::end_drag() {
  is_drag_ = false;
  has_drag_ = false;
}

}  // namespace wuxin
