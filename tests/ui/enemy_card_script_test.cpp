#include <memory>

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include "app/app_shell.h"
#include "app/script_player.h"
#include "game/game.h"
#include "game/scene_router.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/events/daoju_event.h"
#include "world/events/enemy_base.h"
#include "world/global.h"

namespace wuxin {
namespace {

// What is tested: the enemy card in the whole game scene, played by a script in the real
// window. Actions: open the revealed 小工, press "镇魂" with no talisman and no ad coin, and
// confirm through the panel: buy for a coin the desktop ad gives at once, then spend.
// Expected end state: 小工 frozen for good, nothing left of the coin or the talisman, the
// goods written, a picture of the frozen card. WUXIN_SHOT_DIR, when set, keeps the picture.
TEST(EnemyCardScript, ATalismanBoughtWithAnAdCoinFreezesTheRevealedEnemy) {
  testing::TempDir dir;
  GameOptions options;
  options.data_dir = dir.path();
  auto game = std::make_unique<Game>(std::move(options));
  Global& g = game->global();
  g.player_name = QStringLiteral("测试");
  g.is_first_load_game = false;
  g.change_main_event(QStringLiteral("刀锯狱"));
  auto& daojuyu = dynamic_cast<DaojuEvent&>(*g.get_event_by_name(DaojuEvent::own_name));
  daojuyu.add_event_inscene(QStringLiteral("小工"));
  g.save_game();  // what the scene loads

  SceneRouter router;
  auto shell = std::make_unique<AppShell>(*game, router);
  QQuickWindow* window = shell->load();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  router.show_scene();

  const QString where = qEnvironmentVariable("WUXIN_SHOT_DIR");
  const QString shot = (where.isEmpty() ? QString::fromStdString(dir.path().string()) : where) +
                       QStringLiteral("/enemy_card_frozen.png");
  const QString file = QString::fromStdString((dir.path() / "freeze.script").string());
  QFile script(file);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("until found_小工\n"
                              "click found_小工\n"
                              "until enemy_countdown\n"
                              "click zhenhun_button\n"
                              "click check_confirm\n"     // none held: to the ad-coin question
                              "click check_ad_confirm\n"  // no coin: the ad gives one
                              "click check_ad_confirm\n"  // bought
                              "click check_confirm\n"     // spent
                              "until-not check_panel\n"
                              "wait 1\n"
                              "shot %1\n")
                   .arg(shot)
                   .toUtf8());
  script.close();
  ScriptPlayer player(*window, game->clock(), file);
  ASSERT_TRUE(player.load());
  ASSERT_EQ(player.run(), 0);

  const auto enemy = std::dynamic_pointer_cast<EnemyBase>(g.get_event_by_name("小工"));
  EXPECT_TRUE(enemy->is_frozen());
  const GoodsInfo& goods = game->goods_info();
  EXPECT_EQ(goods.zhenhunfu, 0);
  EXPECT_EQ(goods.ad_coin, 0);
  game->records().flush();
  const Json saved = game->records().read(GoodsInfo::file_name).value;
  EXPECT_EQ(saved.at("zhenhunfu"), 0);
  EXPECT_EQ(saved.at("ad_coin"), 0);
  const QImage picture(shot);
  EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());

  shell.reset();
  game.reset();
}

}  // namespace
}  // namespace wuxin
