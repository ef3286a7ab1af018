#pragma once

#include <cstdint>
#include <memory>

#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include "app/lockstep_animation_driver.h"
#include "app/script.h"
#include "foundation/clock.h"

class QObject;
class QQuickItem;

namespace wuxin {

class Game;

// Plays a script against the real window. Game time moves only in whole 1/60 s frames and the
// Qt animations step with it, so a script and a seed give the same pictures on every run. A
// frame is drawn only when something looks at the window: before an item is sought or hit and
// for a shot; the frames between are not drawn, which makes long plays fast. A failing command
// is reported as "FILE:LINE: what failed".
class ScriptPlayer {
 public:
  static constexpr int frames_per_second = 60;
  static constexpr int until_rounds = 600;

  // The game, when given, is what `monkey` checks its invariants on.
  ScriptPlayer(QQuickWindow& window, Clock& clock, QString file_name, Game* game = nullptr);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Reads and checks the whole script; false (and the error printed) if it cannot be played.
  bool load();
  // Plays it: 0 when it ran to the end or to `quit`, 1 at the first failure.
  int run();
  // Draws every frame, as the old players did: for comparing speeds.
  void set_draw_every_frame(bool on) { draw_every_frame_ = on; }

 private:
  struct Outcome {
    bool ok = true;
    QString what;
  };

  Outcome execute(const ScriptCommand& c);
  Outcome run_until(const ScriptCommand& c, bool want_visible);
  Outcome click(const QStringList& names);
  void click_item(QQuickItem& item);
  Outcome drag(const ScriptCommand& c);
  void drag_item(QQuickItem& item, QPointF canvas_delta);
  Outcome type(const QString& text);
  Outcome key(const QString& name);
  Outcome shot(const QString& file);
  Outcome monkey(const ScriptCommand& c);

  class Hands;
  friend class Hands;

  void frame();
  void frames(std::int64_t n);
  // Draws the window if game time moved since it was last drawn: polishes, so the geometry
  // is current, then renders.
  void look();
  void pump();
  void send_mouse(int type, const QPointF& pos);
  bool visible(const QString& name);
  void report(int line, const QString& what) const;

  QQuickWindow& window_;
  Clock& clock_;
  QString file_name_;
  Game* game_;
  ParsedScript script_;
  LockstepAnimationDriver animation_;
  std::int64_t frame_ = 0;
  Micros start_ = 0;
  bool quit_ = false;
  bool drawn_ = false;
  std::int64_t next_draw_ = 0;
  bool draw_every_frame_ = false;
  std::unique_ptr<QObject> draw_gate_;
  QPointer<QQuickWindow> window_alive_;
};

}  // namespace wuxin
