#include "game/scene_router.h"

namespace wuxin {

const QString SceneRouter::start = QStringLiteral("start");
const QString SceneRouter::scene = QStringLiteral("scene");
const QString SceneRouter::battle = QStringLiteral("battle");

SceneRouter::SceneRouter(QObject* parent) : QObject(parent), current_(start) {}

void SceneRouter::show_start() { show(start); }
void SceneRouter::show_scene() { show(scene); }
void SceneRouter::show_battle() { show(battle); }

// Showing the current screen again still announces it: a new fight or a fresh game scene
// rebuilds the screen from the game state.
void SceneRouter::show(const QString& name) {
  current_ = name;
  emit current_changed();
}

}  // namespace wuxin
