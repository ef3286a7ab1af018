#include "screens/battle/result_panel.h"

#include <gtest/gtest.h>

#include "screens/battle/gauge_panel.h"
#include "unit/screens/battle_fixture.h"

namespace wuxin {
namespace {

using testing::BattleFixture;

// The end of a fight against 小工, raised as the gauges raise it when an HP runs out.
struct ResultPanelTest : BattleFixture {
  ResultPanel& win() {
    open();
    emit fight().less_enemy_hp(100);
    return screen->result();
  }
  ResultPanel& lose() {
    open();
    emit fight().less_player_hp(100);
    return screen->result();
  }
  // Frames until the count is over; how many it took.
  int count_up() {
    int frames = 0;
    while (!screen->result().main_shown() && frames < 100000) {
      run(frame);
      ++frames;
    }
    return frames;
  }
};

TEST_F(ResultPanelTest, AWinPlaysItsStepsOffersTwoCardsAndCountsOnePointAFrameThroughLevelUps) {
  // A level-10 小工 is worth 450 experience at the bottom of its range, 10 % more for its
  // doubt: 495 points, through level 2 (121) and level 3 (248) into level 3 with 126.
  EnemyBase& e = meet(QStringLiteral("小工"));
  e.level = 10;
  e.save_enemy_info();
  const std::int64_t gold = game->goods_info().gold_coin;
  ResultPanel& r = win();
  EXPECT_TRUE(r.shown());
  EXPECT_EQ(r.title(), QStringLiteral("战斗胜利"));
  EXPECT_FALSE(r.main_shown()) << "nothing leaves before the rewards are in";
  EXPECT_TRUE(screen->player_gauges().hiding());

  run(2.99);
  EXPECT_EQ(r.tip(), -1);
  run(0.02);
  EXPECT_EQ(r.tip(), 0);
  EXPECT_EQ(r.animation(), QStringLiteral("enemy_boom"));
  run(1);
  EXPECT_EQ(r.tip(), 2);
  EXPECT_EQ(r.animation(), QStringLiteral("label_move"));
  run(1);
  EXPECT_EQ(r.tip(), 2.5);
  EXPECT_EQ(r.animation(), QStringLiteral("select_card"));
  ASSERT_TRUE(r.choice_shown());
  EXPECT_EQ(r.choice_list().size(), 2u);
  EXPECT_EQ(r.choice_list()[1]->button_name(), QStringLiteral("choose_card_1"));
  run(5);
  EXPECT_EQ(r.tip(), 2.8) << "only a choice closes the choice";
  EXPECT_FALSE(r.figures_shown());

  r.choose_card(1);
  r.choose_card(0);
  EXPECT_EQ(player().hasCard,
            (QStringList{"Gongji1Card", "Gedang1Card", "Gongji1Card"}));  // the lowest draw
  ASSERT_TRUE(run_until([&] { return r.tip() == 3; }, 1.01));
  EXPECT_TRUE(r.figures_shown());
  EXPECT_EQ(r.summary(), QStringLiteral("结算信息：\n获得经验值：495\n获得金币：10\n"
                                        "获得卡牌碎片：10\n已受敌我双方“疑正”等级加成"));
  EXPECT_EQ(game->goods_info().gold_coin, gold + 10);
  EXPECT_EQ(game->goods_info().suipian, 10);
  EXPECT_EQ(r.level_text(), QStringLiteral("LEVEL 1"));
  EXPECT_EQ(r.exp_text(), QStringLiteral("0 / 121"));

  run(frame * 120);
  EXPECT_EQ(r.exp_text(), QStringLiteral("120 / 121"));
  run(frame);
  EXPECT_EQ(r.level_text(), QStringLiteral("LEVEL 1  ->  LEVEL 2"));
  EXPECT_EQ(r.exp_text(), QStringLiteral("0 / 248"));
  EXPECT_EQ(r.hp_text(), QStringLiteral("5 / 5"));
  EXPECT_EQ(count_up(), 495 - 121 + 1) << "one point a frame, then one frame to finish";
  EXPECT_EQ(r.level_text(), QStringLiteral("LEVEL 1  ->  LEVEL 2  ->  LEVEL 3"));
  EXPECT_EQ(r.exp_text(), QStringLiteral("126 / 387"));
  EXPECT_EQ(player().level, 3);
  EXPECT_EQ(r.main_text(), QStringLiteral("返回场景"));
  EXPECT_EQ(game->global().over_event().begin()->second, QStringLiteral("小工"));

  r.press_main();
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_TRUE(screen->has_left());
  game->records().flush();
  const Json saved = game->records().read(PlayerInfo::file_name).value;
  EXPECT_EQ(saved.at("level"), 3);
  EXPECT_EQ(saved.at("exp"), 126);
  EXPECT_EQ(saved.at("hasCard").size(), 3u);
}

TEST_F(ResultPanelTest, TheEnemysPictureLosesItsPartsThenShrinksAway) {
  meet(QStringLiteral("小工"));
  win();
  GaugePanel& e = screen->enemy_gauges();
  run(0.99);
  EXPECT_EQ(e.elements_gone(), 0);
  run(0.02);
  EXPECT_EQ(e.elements_gone(), 1);
  run(6 * GaugePanel::leave_step);
  EXPECT_EQ(e.elements_gone(), GaugePanel::element_count);
  EXPECT_EQ(e.picture_scale(), 1);
  run(GaugePanel::leave_step);
  EXPECT_NEAR(e.picture_scale(), 1 - GaugePanel::shrink_step, 1e-9);
  run(15 * GaugePanel::leave_step);
  EXPECT_FALSE(e.removed());
  run(GaugePanel::leave_step);
  EXPECT_TRUE(e.removed()) << "below a tenth of its size";
}

TEST_F(ResultPanelTest, ALossOffersARevivalThatWithoutAnAdCoinTurnsIntoAnAd) {
  EnemyBase& e = meet(QStringLiteral("小工"));
  const auto countdown = e.event_pro;
  player().HP = 2;
  ResultPanel& r = lose();
  EXPECT_EQ(r.title(), QStringLiteral("战斗失败"));
  run(4.01);
  EXPECT_EQ(r.tip(), 2);
  EXPECT_FALSE(r.retreat_shown());
  run(1);
  EXPECT_EQ(r.tip(), 3);
  EXPECT_TRUE(r.retreat_shown());
  EXPECT_TRUE(r.main_shown());
  EXPECT_EQ(r.main_text(), QStringLiteral("复活"));
  EXPECT_EQ(r.prompt(), ResultPanel::revival_prompt);

  r.press_main();  // no coin
  EXPECT_EQ(r.main_text(), QStringLiteral("观看"));
  EXPECT_EQ(r.prompt(), QStringLiteral("广告币不足，是否观看广告？"));
  EXPECT_EQ(router.current(), SceneRouter::battle);
  r.press_main();  // the desktop's ad grants its coin at once
  EXPECT_EQ(game->goods_info().ad_coin, 1);
  EXPECT_EQ(r.main_text(), QStringLiteral("复活"));
  EXPECT_EQ(r.prompt(), ResultPanel::revival_prompt);
  r.press_main();
  EXPECT_EQ(game->goods_info().ad_coin, 0);
  EXPECT_EQ(player().HP, player().max_hp);
  EXPECT_EQ(e.event_pro, countdown + 30);
  EXPECT_EQ(router.current(), SceneRouter::scene);
  EXPECT_TRUE(game->global().over_event().empty()) << "the enemy comes again";
}

TEST_F(ResultPanelTest, ARetreatLeavesWithOneHp) {
  meet(QStringLiteral("小工"));
  player().max_hp = 30;
  ResultPanel& r = lose();
  r.press_retreat();
  EXPECT_EQ(router.current(), SceneRouter::battle) << "not offered yet";
  run(5.01);
  r.press_retreat();
  EXPECT_EQ(player().HP, 1);
  EXPECT_EQ(router.current(), SceneRouter::scene);
  game->records().flush();
  EXPECT_EQ(game->records().read(PlayerInfo::file_name).value.at("HP"), 1);
}

}  // namespace
}  // namespace wuxin
