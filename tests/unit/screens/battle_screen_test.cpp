#include "screens/battle/battle_screen.h"

#include <gtest/gtest.h>

#include "battle/fight_info.h"
#include "game/scene_router.h"

namespace wuxin {
namespace {

TEST(BattleScreen, ShowsWhoStartedAndGoesBackToTheSceneOnce) {
  FightInfo fight;
  SceneRouter router;
  router.show_battle();
  int shown = 0;
  QObject::connect(&router, &SceneRouter::current_changed, [&] { ++shown; });
  BattleScreen screen(fight, router);
  EXPECT_EQ(screen.enemy_name(), "");
  fight.start_by = "enemy";
  EXPECT_EQ(screen.start_by_text(), "敌人来袭，先发制人");
  fight.start_by = "player";
  EXPECT_EQ(screen.start_by_text(), "主动出击，先发制人");

  screen.back();
  screen.back();
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace wuxin
