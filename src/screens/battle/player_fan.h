#pragma once

#include <cstddef>
#include <optional>

#include <QPointF>

#include "screens/battle/hand_fan.h"

namespace wuxin {

class BattleCore;

// The player's hand, face up along the bottom. A press selects a card (it stands up, larger,
// and the others make room); pressing the selected card picks it up, and it follows the
// pointer until released. Released 800 px or more above the hand's top edge it is played,
// else it goes back to being the selected card. Pointer positions are canvas pixels.
class PlayerFan : public HandFan {
  Q_OBJECT
  Q_PROPERTY(int selected READ selected NOTIFY fan_changed)
  Q_PROPERTY(bool input_enabled READ input_enabled NOTIFY fan_changed)
  Q_PROPERTY(double hand_top READ hand_top CONSTANT)
 public:
  // Moves shorter than this do not yet pick a just-selected card up.
  static constexpr double drag_slop = 12;

  PlayerFan(BattleCore& core, CardViews& views, QObject* parent = nullptr);

  void retire_core();
  // A replay's hand: it only shows.
  void make_read_only();

  int selected() const;
  bool input_enabled() const;
  double hand_top() const;
  bool dragging() const { return has_drag_; }

  // card_pressed_by: a press on the card at `index`.
  Q_INVOKABLE void card_pressed_by(int index, QPointF at);
  Q_INVOKABLE void drag_to(QPointF at);
  Q_INVOKABLE void release(QPointF at);
  // Selects the card at that place.
  void reset_card_pos(int index);

 signals:
  void fan_changed();

 protected:
  void set_card_pos() override;

 private:
  void place_dragged(QPointF at);
  void end_drag();

  BattleCore* core_;
  std::optional<std::size_t> selected_index() const;

  HandCard* selected_ = nullptr;
  bool read_only_ = false;
  bool is_drag_ = false;   // the pointer holds the selected card
  bool has_drag_ = false;  // and has moved it
  QPointF start_pos_;
};

}  // namespace wuxin
