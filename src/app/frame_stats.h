#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace wuxin {

// Writes a line for every frame the window shows:
//   SHOWN DURATION SCREEN      e.g. "1712345678901.234 4.512 battle"
// SHOWN is when the frame was shown, in milliseconds of the system clock since 1970, so a
// script can set it against the moment it started the program; DURATION is the milliseconds
// of work the frame took: on the GUI thread from its update request (or its animation step)
// to the hand-over to the scene graph, then from the synchronization to the showing; with the
// threaded render loop, the GUI thread's wait for the render thread between the two is not
// counted. SCREEN is what the window showed in the frame. Each line is written out at once:
// the file is whole even when the program is killed.
//
// A frame gap is no stall when the game draws only on change, so the GUI thread's stalls go to
// FILE.stalls: a heartbeat every few milliseconds, and a line "AT LATE SCREEN" for each beat
// that came more than 4 ms late (AT when it came, as SHOWN; LATE in ms). The heartbeat wakes
// the event loop, so it runs only while stats are taken.
class FrameStats : public QObject {
 public:
  using ScreenName = std::function<QString()>;

  FrameStats(QQuickWindow& window, const QString& file, ScreenName screen);
  ~FrameStats() override;
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  // False when the file could not be opened for writing.
  bool ok() const { return file_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Steady = std::chrono::steady_clock;

  void begin();
  void animated();
  void synchronizing();
  void shown();
  void beat();

  ScreenName screen_;
  std::FILE* file_ = nullptr;
  std::FILE* stalls_ = nullptr;
  QTimer heartbeat_;
  Steady::time_point last_beat_;
  // The threaded render loop shows frames from its own thread.
  std::mutex mutex_;
  bool begun_ = false;
  bool synced_ = false;
  Steady::time_point started_;
  Steady::time_point synchronizing_;
  Steady::time_point last_shown_;
  double gui_ms_ = 0;
  QByteArray screen_name_;
};

}  // namespace wuxin
