/*
 * Times a window's frames and the GUI thread's stalls, and writes them to two files. For a usual
 * frame begin, animated, synchronizing and shown run in that order, each leaving a time or a flag
 * for the next, and shown writes the line and resets them. The heartbeat runs beside them and
 * shares none of their state, so only the frame steps take the mutex.
 */
#include "app/frame_stats.h"

#include <QEvent>
#include <QFile>
#include <QQuickWindow>

namespace wuxin {

namespace {
constexpr int beat_interval_ms = 5;
}

FrameStats::FrameStats(QQuickWindow& window, const QString& file, ScreenName screen)
    : screen_(std::move(screen)), file_(std::fopen(QFile::encodeName(file).constData(), "w")) {
  // Nothing is connected without the file, so shown() can write to it unchecked.
  if (!file_) return;
  window.installEventFilter(this);
  // afterAnimating comes on the GUI thread just before the hand-over: the screen read there is
  // the one the frame shows, whichever thread renders it.
  connect(&window, &QQuickWindow::afterAnimating, this, &FrameStats::animated,
          Qt::DirectConnection);
  // These signals can come from the render thread. A queued call would take its time only when the
  // GUI thread got round to it.
  connect(&window, &QQuickWindow::beforeSynchronizing, this, &FrameStats::synchronizing,
          Qt::DirectConnection);
  connect(&window, &QQuickWindow::frameSwapped, this, &FrameStats::shown, Qt::DirectConnection);
  // The starting point for a first frame that comes without a synchronization.
  last_shown_ = Steady::now();
  stalls_ = std::fopen(QFile::encodeName(file + QStringLiteral(".stalls")).constData(), "w");
  // Without this file the heartbeat never starts, and the frame lines are written all the same.
  if (stalls_) {
    heartbeat_.setTimerType(Qt::PreciseTimer);
    heartbeat_.setInterval(beat_interval_ms);
    connect(&heartbeat_, &QTimer::timeout, this, &FrameStats::beat);
    last_beat_ = Steady::now();
    heartbeat_.start();
  }
}

FrameStats::~FrameStats() {
  if (file_) std::fclose(file_);
  if (stalls_) std::fclose(stalls_);
}

void FrameStats::beat() {
  const Steady::time_point now = Steady::now();
  // A beat 12 ms after the last one is 7 ms late and gets a line; one after 8 ms is 3 ms late and
  // gets none.
  const double late =
      std::chrono::duration<double, std::milli>(now - last_beat_).count() - beat_interval_ms;
  // Set before the early return: lateness is counted from beat to beat and does not add up.
  last_beat_ = now;
  if (late <= 4) return;
  const auto since_epoch = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const QByteArray screen = screen_().toUtf8();
  std::fprintf(stalls_, "%lld.%03lld %.3f %s\n", static_cast<long long>(since_epoch.count() / 1000),
               static_cast<long long>(since_epoch.count() % 1000), late,
               screen.isEmpty() ? "-" : screen.constData());
  std::fflush(stalls_);
}

bool FrameStats::eventFilter(QObject* watched, QEvent* event) {
  // The render loops start a frame's work, polish included, on this event.
  if (event->type() == QEvent::UpdateRequest) begin();
  return QObject::eventFilter(watched, event);
}

void FrameStats::begin() {
  const std::lock_guard lock(mutex_);
  // Of several requests before one animation step, the first marks the start.
  if (begun_) return;
  begun_ = true;
  started_ = Steady::now();
}

void FrameStats::animated() {
  const Steady::time_point now = Steady::now();
  // Asked before the lock is taken, so the callback does not run under the mutex.
  const QByteArray screen = screen_().toUtf8();
  const std::lock_guard lock(mutex_);
  gui_ms_ = begun_ ? std::chrono::duration<double, std::milli>(now - started_).count() : 0;
  begun_ = false;
  screen_name_ = screen;
}

void FrameStats::synchronizing() {
  const std::lock_guard lock(mutex_);
  synced_ = true;
  synchronizing_ = Steady::now();
}

void FrameStats::shown() {
  const Steady::time_point now = Steady::now();
  const auto since_epoch = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const std::lock_guard lock(mutex_);
  // A frame of the render thread alone has no synchronization: it ran since the last one shown.
  const Steady::time_point from = synced_ ? synchronizing_ : last_shown_;
  // With 2 ms on the GUI thread and 3 ms from synchronization to showing, this is 5 ms.
  const double took = gui_ms_ + std::chrono::duration<double, std::milli>(now - from).count();
  synced_ = false;
  // Otherwise a following frame of the render thread alone would count the same GUI work again.
  gui_ms_ = 0;
  last_shown_ = now;
  std::fprintf(file_, "%lld.%03lld %.3f %s\n", static_cast<long long>(since_epoch.count() / 1000),
               static_cast<long long>(since_epoch.count() % 1000), took,
               screen_name_.isEmpty() ? "-" : screen_name_.constData());
  std::fflush(file_);
}

}  // namespace wuxin
