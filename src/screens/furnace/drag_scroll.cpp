/*
 * Turns pointer positions into a scroll offset, which set_offset keeps between 0 and max_offset
 * and announces when it changes.
 */
#include "screens/furnace/drag_scroll.h"

#include <algorithm>
#include <cmath>

namespace wuxin {

void DragScroll::set_extent(double content, double viewport) {
  content_ = std::max(0.0, content);
  viewport_ = std::max(0.0, viewport);
  set_offset(offset_);
}

double DragScroll::max_offset() const { return std::max(0.0, content_ - viewport_); }

void DragScroll::press(double at) {
  pressed_ = true;
  press_at_ = at;
  press_offset_ = offset_;
}

void DragScroll::move(double at) {
  if (pressed_) set_offset(press_offset_ - (at - press_at_));
}

// The final move runs while pressed_ is still true, since move ignores the pointer otherwise. A
// release 7 away from the press scrolls by up to 7 and still counts as a tap.
bool DragScroll::release(double at) {
  if (!pressed_) return false;
  move(at);
  pressed_ = false;
  return std::abs(at - press_at_) < tap_slop;
}

void DragScroll::reset() {
  pressed_ = false;
  set_offset(0);
}

void DragScroll::set_offset(double offset) {
  const double clamped = std::clamp(offset, 0.0, max_offset());
  if (clamped == offset_) return;
  offset_ = clamped;
  emit offset_changed();
}

}  // namespace wuxin
