#include "app/frame_driver.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QQuickWindow>

namespace wuxin {

namespace {
constexpr Micros unbounded = std::numeric_limits<Micros>::max() / 4;
}

FrameDriver::FrameDriver(QQuickWindow& window, Clock& clock, Micros cap)
    : window_(window), clock_(clock), cap_(cap) {
  // afterAnimating comes on the GUI thread before the scene is synchronized, so what the
  // clock changes shows in this very frame.
  connect(&window_, &QQuickWindow::afterAnimating, this, [this] { step(true); });
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, [this] { step(false); });
  window_.installEventFilter(this);
  // Whatever wakes the event loop (a network answer, the end of a sound, a store callback)
  // sees the clock as of now, so a timer it starts counts from its moment. While frames run
  // the clock is at most a frame behind, and each frame steps it anyway.
  if (auto* loop = QAbstractEventDispatcher::instance(thread()))
    connect(loop, &QAbstractEventDispatcher::awake, this, [this] {
      if (!clock_.wants_frames()) step(false);
    });
  clock_.set_schedule_listener([this] { plan(false); });
  since_step_.start();
  plan(true);
}

FrameDriver::~FrameDriver() { clock_.set_schedule_listener({}); }

bool FrameDriver::eventFilter(QObject* /*watched*/, QEvent* event) {
  // What an input starts counts from the moment of the input. A window that is hidden stops
  // the clock, as it stops the frames.
  if ((event->spontaneous() && event->isInputEvent()) || event->type() == QEvent::Expose)
    step(false);
  return false;
}

void FrameDriver::step(bool frame) {
  if (stepping_) return;  // an event loop run inside a callback
  const Micros d = std::clamp<Micros>(since_step(), 0, quiet_ + cap_);
  since_step_.restart();
  stepping_ = true;
  // Frame callbacks run once per displayed frame while they ask for frames.
  if (frame || !clock_.wants_frames()) {
    clock_.advance(d);
  } else {
    clock_.advance_timers(d);
  }
  stepping_ = false;
  plan(true);
}

void FrameDriver::plan(bool after_step) {
  if (stepping_) return;  // planned when the step ends
  const bool shown = window_.isExposed();
  const bool frames = shown && clock_.wants_frames();
  const std::optional<Micros> due = clock_.next_due();
  const Micros since = since_step();
  if (!shown) {
    quiet_ = 0;
  } else {
    // Nothing is due up to the next due timer, unless frames are to come at once; told of a
    // change while asleep, the sleep so far was quiet too.
    Micros quiet = unbounded;
    if (frames) {
      quiet = 0;
    } else if (due) {
      quiet = std::max<Micros>(*due - clock_.now(), 0);
    }
    quiet_ = after_step ? quiet : std::max(since, quiet);
  }
  if (frames) window_.update();
  // While frames run, each of them steps the clock.
  if (!shown || frames || !due) {
    wake_.stop();
    return;
  }
  const Micros wait = std::max<Micros>(*due - clock_.now() - since, 0);
  wake_.start(std::chrono::milliseconds((wait + 999) / 1000));
}

}  // namespace wuxin
