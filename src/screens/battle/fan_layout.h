#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace wuxin::fan_layout {

// How a hand of cards fans out around its middle: each card turned 0.1 radian per place
// from the middle, on an arc, closer together the more cards there are.

inline constexpr double player_spacing_base = 420;
inline constexpr double enemy_spacing_base = 250;
inline constexpr double turn_per_place = 0.1;  // radian
inline constexpr double rest_scale = 1.0;
inline constexpr double shrunk_scale = 0.65;
inline constexpr double selected_scale = 1.25;
inline constexpr double selected_raise = 150;
inline constexpr double selection_width = 500;
// A card released this far above the hand's top edge is played.
inline constexpr double release_height = 800;

struct Place {
  double x = 0;      // from the hand's middle
  double y = 0;      // down from the hand's top edge, for the card's top edge
  double angle = 0;  // radian, clockwise
  double scale = rest_scale;
  bool buttons_enabled = false;
  bool operator==(const Place&) const = default;
};

// 0.88 to the power of n times the base, less one share (spacing / n) when n is even.
double spacing(std::size_t n, double base);

// The places of a hand of n cards; with a selected card, the others shrink and make room for it.
std::vector<Place> places(std::size_t n, double base, std::optional<std::size_t> selected = {});

// A fan wider than the screen is drawn closer together: every place's x is scaled about the
// middle so that the outermost centres are no more than `span` apart.
void fit_span(std::vector<Place>& places, double span);

// How far the whole fan moves sideways so that the selected card, at its size, stands between
// `left` and `right` (its place is relative to a middle at `middle`).
double keep_in_view(const Place& selected, double card_width, double middle, double left,
                    double right);

// Where a card centred at (x, y), turned and sized so, stands wholly inside [side, width - side]
// x [0, height]: the software renderer cannot draw a turned card that the screen's edge cuts.
struct Centre {
  double x, y;
};
Centre inside(Centre at, double angle, double scale, double card_width, double card_height,
              double width, double height, double side = 0);

// Whether a card whose top edge is at card_top has been dragged high enough to be played.
bool high_enough(double card_top, double hand_top);

}  // namespace wuxin::fan_layout
