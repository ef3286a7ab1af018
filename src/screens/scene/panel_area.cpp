/*
 * Opens one captioned panel at a time and scrolls its content while a button is held. show_panel()
 * builds fresh content through the maker registered for the caption, the view reports its size
 * through set_extent(), and the timer then moves the scroll within that range.
 */
#include "screens/scene/panel_area.h"

#include <algorithm>

namespace wuxin {

PanelArea::PanelArea(Clock& clock, QObject* parent)
    : QObject(parent), timer_(clock, [this] { tick(); }) {}

PanelArea::~PanelArea() = default;

void PanelArea::set_content_maker(const QString& caption, const QString& view, ContentMaker make) {
  makers_[caption] = {view, std::move(make)};
}

void PanelArea::show_panel(const QString& caption) {
  stop();
  title_ = caption;
  ++content_serial_;
  content_height_ = 0;
  set_scroll(0);
  // The old content must outlive content_changed, while the view still binds to it; the next
  // show_panel() destroys it.
  retired_ = std::move(content_);
  content_view_.clear();
  if (const auto it = makers_.find(caption); it != makers_.end()) {
    content_ = it->second.make();
    content_view_ = it->second.view;
  }
  emit content_changed();
  if (!open_) {
    open_ = true;
    emit open_changed();
  }
}

void PanelArea::hide_panel() {
  stop();
  if (!open_) return;
  open_ = false;
  emit open_changed();
}

void PanelArea::set_extent(double content_height, double viewport_height) {
  content_height_ = std::max(0.0, content_height);
  viewport_height_ = std::max(0.0, viewport_height);
  // Clamps the old position again, in case the content shrank.
  set_scroll(scroll_y_);
}

double PanelArea::max_scroll() const { return std::max(0.0, content_height_ - viewport_height_); }

void PanelArea::hold(int direction) {
  direction_ = direction;
  // A running timer is not restarted, so changing direction keeps its rhythm.
  if (!timer_.is_active()) timer_.start(scroll_interval, true);
}

void PanelArea::stop() {
  direction_ = 0;
  timer_.stop();
}

void PanelArea::tick() {
  if (direction_ == 0) {
    timer_.stop();
    return;
  }
  set_scroll(scroll_y_ + direction_ * scroll_step);
}

void PanelArea::set_scroll(double y) {
  // With content 500 and viewport 300, a step from 190 stops at 200, not 208.
  const double clamped = std::clamp(y, 0.0, max_scroll());
  if (clamped == scroll_y_) return;
  scroll_y_ = clamped;
  emit scroll_changed();
}

}  // namespace wuxin
