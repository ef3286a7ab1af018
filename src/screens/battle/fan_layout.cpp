/*
 * Stateless geometry for a fanned hand: places computes offsets, turns and sizes around the hand's
 * middle, and the other functions fit them to the screen or judge a drag.
 */
#include "screens/battle/fan_layout.h"

#include <algorithm>
#include <cmath>

namespace wuxin::fan_layout {

double spacing(std::size_t n, double base) {
  // Zero counts as even, so without this return the share below would divide by zero.
  if (n == 0) return 0;
  // Four cards at base 420 give about 251.9 here; taking off a quarter leaves about 188.9.
  double s = std::pow(0.88, static_cast<double>(n)) * base;
  if (n % 2 == 0) s -= s / static_cast<double>(n);
  return s;
}

std::vector<Place> places(std::size_t n, double base, std::optional<std::size_t> selected) {
  std::vector<Place> out(n);
  const double s = spacing(n, base);
  // The arc whose chord between neighbours matches their turn: the fan reads as one curve.
  const double radius = s / turn_per_place;
  // Four cards have their middle at 1.5, so k runs -1.5, -0.5, 0.5, 1.5; an odd count puts one
  // card at exactly 0.
  const double middle = (static_cast<double>(n) - 1) / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i) - middle;
    Place& p = out[i];
    p.x = k * s;
    p.angle = k * turn_per_place;
    p.y = radius * (1 - std::cos(p.angle));
  }
  if (!selected || *selected >= n) return out;
  // With s at 188.9 the shift is about 155.6, so the selected card's centre stands about 344.5
  // from each neighbour's.
  const double shift = (selection_width - s) / 2;
  for (std::size_t i = 0; i < n; ++i) {
    Place& p = out[i];
    if (i == *selected) {
      p.angle = 0;
      p.scale = selected_scale;
      p.y -= selected_raise;
      p.buttons_enabled = true;
      continue;
    }
    p.x += i < *selected ? -shift : shift;
    p.scale = shrunk_scale;
  }
  return out;
}

void fit_span(std::vector<Place>& places, double span) {
  if (places.size() < 2) return;
  double lo = places.front().x, hi = places.front().x;
  for (const Place& p : places) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  if (hi - lo <= span) return;
  const double k = span / (hi - lo);
  for (Place& p : places) p.x *= k;
}

double keep_in_view(const Place& selected, double card_width, double middle, double left,
                    double right) {
  const double half = card_width * selected.scale / 2;
  const double centre = middle + selected.x;
  // The left edge is tested first, so it wins when the card is wider than the range.
  if (centre - half < left) return left - (centre - half);
  if (centre + half > right) return right - (centre + half);
  return 0;
}

Centre inside(Centre at, double angle, double scale, double card_width, double card_height,
              double width, double height, double side) {
  const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
  const double half_w = (card_width * c + card_height * s) * scale / 2;
  const double half_h = (card_width * s + card_height * c) * scale / 2;
  const double lo = half_w + side;
  // std::clamp needs its lower bound not to exceed the upper. For a card too large for the area,
  // std::max makes both bounds equal and pins the card at the lower one.
  return {std::clamp(at.x, lo, std::max(lo, width - side - half_w)),
          std::clamp(at.y, half_h, std::max(half_h, height - half_h))};
}

bool high_enough(double card_top, double hand_top) { return hand_top - card_top >= release_height; }

}  // namespace wuxin::fan_layout
