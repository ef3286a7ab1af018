#pragma once

#include <QQmlApplicationEngine>

#include "app/screen_host.h"

class QQuickWindow;

namespace wuxin {

class Game;
class SceneRouter;

// The window and everything the views bind to. Destroy it before the Game it shows.
class AppShell {
 public:
  AppShell(Game& game, SceneRouter& router);
  ~AppShell();

  // Loads the window; null (with Qt's messages printed) if the views do not load.
  QQuickWindow* load();

  ScreenHost& host() { return host_; }
  QQmlApplicationEngine& engine() { return engine_; }

 private:
  ScreenHost host_;
  QQmlApplicationEngine engine_;  // after host_: the views go before what they bind to
};

}  // namespace wuxin
