#pragma once

#include <cstdint>

#include <QString>

#include "app/lockstep_animation_driver.h"
#include "app/script.h"
#include "foundation/clock.h"

class QQuickItem;
class QQuickWindow;

namespace wuxin {

// Plays a script against the real window. Game time moves only in whole 1/60 s frames, the
// Qt animations step with it and every frame is rendered, so a script and a seed give the
// same pictures on every run. A failing command is reported as "FILE:LINE: what failed".
class ScriptPlayer {
 public:
  static constexpr int frames_per_second = 60;
  static constexpr int until_rounds = 600;

  ScriptPlayer(QQuickWindow& window, Clock& clock, QString file_name);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Reads and checks the whole script; false (and the error printed) if it cannot be played.
  bool load();
  // Plays it: 0 when it ran to the end or to `quit`, 1 at the first failure.
  int run();

 private:
  struct Outcome {
    bool ok = true;
    QString what;
  };

  Outcome execute(const ScriptCommand& c);
  Outcome run_until(const ScriptCommand& c, bool want_visible);
  Outcome click(const QStringList& names);
  Outcome drag(const ScriptCommand& c);
  Outcome type(const QString& text);
  Outcome key(const QString& name);
  Outcome shot(const QString& file);

  void frame();
  void frames(std::int64_t n);
  void pump();
  void send_mouse(int type, const QPointF& pos);
  bool visible(const QString& name);
  void report(int line, const QString& what) const;

  QQuickWindow& window_;
  Clock& clock_;
  QString file_name_;
  ParsedScript script_;
  LockstepAnimationDriver animation_;
  std::int64_t frame_ = 0;
  Micros start_ = 0;
  bool quit_ = false;
};

}  // namespace wuxin
