/*
 * Swaps the presenter and the view address each time the router announces another screen. The
 * constructor opens the first screen itself, and open() sets name, presenter and view before it
 * emits screen_changed, so readers of the properties find them matching.
 */
#include "app/screen_host.h"

#include "game/game.h"
#include "game/scene_router.h"
#include "platform/tap_link.h"
#include "screens/battle/battle_screen.h"
#include "screens/scene/scene_screen.h"
#include "screens/start/start_screen.h"

namespace wuxin {

namespace {
QUrl view_url(const char* file) {
  return QUrl(QStringLiteral("qrc:/qt/qml/Wuxin/%1").arg(QLatin1String(file)));
}
}  // namespace

ScreenHost::ScreenHost(Game& game, SceneRouter& router, QObject* parent)
    : QObject(parent), game_(game), router_(router) {
  connect(&router_, &SceneRouter::current_changed, this, &ScreenHost::open);
  open();
}

ScreenHost::~ScreenHost() = default;

void ScreenHost::open() {
  current_ = router_.current();
  // Oldest first, or a presenter would be lost early: after A, B and C, all three are alive, and
  // opening a fourth destroys A.
  retired_before_ = std::move(retired_);
  retired_ = std::move(presenter_);
  if (current_ == SceneRouter::start) {
    presenter_ = std::make_unique<StartScreen>(game_.clock(), game_.tap_link(), router_);
    view_ = view_url("StartScreen.qml");
  } else if (current_ == SceneRouter::scene) {
    presenter_ = std::make_unique<SceneScreen>(game_, router_);
    view_ = view_url("SceneScreen.qml");
  } else if (current_ == SceneRouter::battle) {
    presenter_ = std::make_unique<BattleScreen>(game_, router_);
    view_ = view_url("BattleScreen.qml");
  } else {
    view_ = QUrl();
  }
  emit screen_changed();
}

}  // namespace wuxin
