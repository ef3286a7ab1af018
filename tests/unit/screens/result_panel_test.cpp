#include "screens/battle/result_panel.h"

#include <gtest/gtest.h>

#include "battle/fight_records.h"
#include "screens/battle/gauge_panel.h"
#include "unit/screens/battle_fixture.h"
#include "world/log_game.h"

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

  // The fight's record keeps what the panel ended on, and its log entry names the record.
  ASSERT_EQ(game->fight_records().fights().size(), 1u);
  const FightRecord& kept = game->fight_records().fights().back();
  const auto figures = ResultFigures::from_json(kept.result);
  ASSERT_TRUE(figures.has_value());
  EXPECT_EQ(*figures, r.figures());
  EXPECT_EQ(figures->level_text(), r.level_text());
  EXPECT_EQ(figures->summary(), r.summary());
  EXPECT_EQ(figures->chosen, 1);
  LogGame& log = game->log_game();
  const std::optional<LogEntry> entry = log.entry(log.logNum() - 1);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->log_main, QStringLiteral("战斗胜利 —— 小工"));
  EXPECT_EQ(entry->fight, kept.id);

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

  EXPECT_EQ(game->fight_records().fights().back().result, (Json{{"won", false}}));
  EXPECT_EQ(game->log_game().entry(game->log_game().logNum() - 1)->log_main,
            QStringLiteral("战斗失败 —— 小工"));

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

// What is tested: a replay's result panel, which only shows.
// Actions: the replay's fight is won; the panel's steps run; its choice, main button and
// retreat are pressed; a panel of a fight that kept no figures, and one of a loss.
// Expected end state: the same steps at the same times, the offered cards with the chosen one
// marked and no choose button, then the recorded figures at once and a button back to the log
// that closes the replay; no figures where none were kept; nothing else answers.
TEST(ReplayResultPanel, ShowsTheRecordedFiguresOnTheSameStepsAndOnlyCloses) {
  ResultFigures recorded;
  recorded.won = true;
  recorded.add_exp = 20;
  recorded.add_gold = 10;
  recorded.add_suipian = 3;
  recorded.cards = {"Gongji1Card", "Gedang1Card"};
  recorded.chosen = 1;
  recorded.levels = {4, 5};
  recorded.exp = 7;
  recorded.exp_max = 50;
  recorded.hp = 9;
  recorded.hp_max = 9;
  FightInfo fight;
  Clock clock;
  int closed = 0;
  ResultPanel r(fight, clock, recorded, [&] { ++closed; });
  EXPECT_FALSE(r.can_choose());
  emit fight.player_win();
  EXPECT_EQ(r.title(), QStringLiteral("战斗胜利"));
  clock.advance(seconds(5.0));
  EXPECT_EQ(r.tip(), 2.5);
  ASSERT_TRUE(r.choice_shown());
  ASSERT_EQ(r.choice_list().size(), 2u);
  EXPECT_FALSE(r.choice_list()[0]->chosen());
  EXPECT_TRUE(r.choice_list()[1]->chosen());
  r.choose_card(0);
  EXPECT_TRUE(r.choice_shown()) << "a replay takes no choice";
  EXPECT_FALSE(r.main_shown());
  clock.advance(seconds(1.0));
  EXPECT_FALSE(r.choice_shown());
  EXPECT_TRUE(r.figures_shown());
  EXPECT_EQ(r.figures(), recorded);
  EXPECT_EQ(r.level_text(), QStringLiteral("LEVEL 4  ->  LEVEL 5"));
  EXPECT_EQ(r.exp_text(), QStringLiteral("7 / 50"));
  EXPECT_EQ(r.hp_text(), QStringLiteral("9 / 9"));
  EXPECT_EQ(r.summary(), recorded.summary());
  EXPECT_FALSE(r.counting());
  EXPECT_TRUE(r.main_shown());
  EXPECT_EQ(r.main_text(), QStringLiteral("返回日志"));
  EXPECT_TRUE(r.sheet_shown());
  r.press_retreat();
  EXPECT_EQ(closed, 0);
  r.press_main();
  EXPECT_EQ(closed, 1);

  FightInfo unknown_fight;
  ResultPanel unknown(unknown_fight, clock, std::nullopt, [] {});
  emit unknown_fight.player_win();
  clock.advance(seconds(7.0));
  EXPECT_FALSE(unknown.figures_shown());
  EXPECT_FALSE(unknown.sheet_shown()) << "nothing to list";
  EXPECT_TRUE(unknown.main_shown());

  FightInfo lost_fight;
  ResultPanel lost(lost_fight, clock, ResultFigures{}, [] {});
  emit lost_fight.player_lose();
  clock.advance(seconds(5.0));
  EXPECT_EQ(lost.title(), QStringLiteral("战斗失败"));
  EXPECT_TRUE(lost.main_shown());
  EXPECT_EQ(lost.main_text(), QStringLiteral("返回日志"));
  EXPECT_FALSE(lost.retreat_shown());
  EXPECT_TRUE(lost.prompt().isEmpty());
  EXPECT_FALSE(lost.sheet_shown()) << "no question to ask";
}

}  // namespace
}  // namespace wuxin
