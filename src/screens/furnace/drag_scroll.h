#pragma once

#include <QObject>

namespace wuxin {

// A list scrolled by dragging: the content follows the pointer one to one. The view reports
// the pointer in coordinates that do not move with the content, so the list never jitters.
class DragScroll : public QObject {
  Q_OBJECT
  Q_PROPERTY(double offset READ offset NOTIFY offset_changed)
 public:
  // A press and release closer than this (design pixels) is a tap, not a drag.
  static constexpr double tap_slop = 8;

  using QObject::QObject;

  Q_INVOKABLE void set_extent(double content, double viewport);
  Q_INVOKABLE void press(double at);
  Q_INVOKABLE void move(double at);
  // True when the pointer came back up where it went down: a tap.
  Q_INVOKABLE bool release(double at);
  void reset();

  double offset() const { return offset_; }
  double max_offset() const;

 signals:
  void offset_changed();

 private:
  void set_offset(double offset);

  double offset_ = 0;
  double content_ = 0;
  double viewport_ = 0;
  double press_at_ = 0;
  double press_offset_ = 0;
  bool pressed_ = false;
};

}  // namespace wuxin
