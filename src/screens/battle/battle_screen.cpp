#include "screens/battle/battle_screen.h"

#include "battle/fight_info.h"
#include "game/scene_router.h"

namespace wuxin {

BattleScreen::BattleScreen(FightInfo& fight, SceneRouter& router, QObject* parent)
    : QObject(parent), fight_(fight), router_(router) {}

QString BattleScreen::enemy_name() const {
  return fight_.enemy_current ? fight_.enemy_current->event_name : QString();
}

QString BattleScreen::enemy_pic() const {
  return fight_.enemy_current ? fight_.enemy_current->event_pic : QString();
}

QString BattleScreen::start_by() const { return fight_.start_by; }

QString BattleScreen::start_by_text() const {
  if (fight_.start_by == u"enemy") return QStringLiteral("敌人来袭，先发制人");
  if (fight_.start_by == u"player") return QStringLiteral("主动出击，先发制人");
  return QString();
}

void BattleScreen::back() {
  if (left_) return;
  left_ = true;
  router_.show_scene();
}

}  // namespace wuxin
