/*
 * Plays one enemy card from opening to fight by clicking named items in the card area's window,
 * checking texts, clickable items and game state along the way. The fixture supplies the window
 * and its views, and the single test is one continuous story. Each click relies on the state left
 * by the one before, so the steps cannot be reordered or dropped.
 */
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "battle/fight_info.h"
#include "card_area_window.h"
#include "goods/goods_info.h"

namespace wuxin {
namespace {

// An opened enemy card in the card area's view, clicked through its talismans.
class EnemyCardView : public testing::CardAreaWindow {
 protected:
  EnemyCardView()
      : CardAreaWindow({"EventCard.qml", "EnemyCardMode.qml", "CheckPanel.qml"},
                       QStringLiteral("enemy_card_view_test.qml")) {}
};

TEST_F(EnemyCardView, TanchaEarnsACoinBuysAndSpendsTheTalismanThenTheFiguresShow) {
  f.daojuyu().add_event_inscene("小工");
  // The countdown splits this by sixty: 65 is 1 times 60 plus 5, hence the 1"5' expected below.
  f.global().get_event_by_name("小工")->event_pro = 65;
  advance(0.1);
  click("found_小工");
  for (const char* name :
       {"fight_button", "tancha_button", "qusan_button", "zhenhun_button", "enemy_countdown"})
    EXPECT_NE(hittable(name), nullptr) << name;
  EXPECT_EQ(hittable("enemy_figures"), nullptr);
  EXPECT_EQ(text_of("card_countdown"), "1\"5'后进入战斗");
  shot("enemy_card.png");

  click("tancha_button");
  EXPECT_EQ(text_of("check_info"), "当前拥有探查符：0");
  EXPECT_EQ(text_of("check_question"), "探查符不足，是否使用1枚广告币购买？");
  EXPECT_EQ(hittable("tancha_button"), nullptr) << "the panel covers the card";
  EXPECT_EQ(hittable("check_ad_confirm"), nullptr);
  shot("check_fu.png");
  click("check_confirm");
  // With neither talisman nor coin held, confirming the purchase leads to this second question
  // instead of buying.
  EXPECT_EQ(text_of("check_question"), "购买一张探查符,需消耗1枚广告币，当前广告币不足，是否获取?");
  EXPECT_EQ(hittable("check_confirm"), nullptr);
  click("check_ad_confirm");  // on desktop the ad pays at once
  EXPECT_EQ(text_of("check_info"), "当前拥有广告币：1");
  EXPECT_EQ(text_of("check_question"), "消耗1枚广告币，购买一张探查符?");
  shot("check_ad.png");
  // The same button now spends the coin just gained, and the panel returns to the talisman
  // question, this time with one to use.
  click("check_ad_confirm");
  EXPECT_EQ(text_of("check_question"), "消耗1张探查符探查敌人信息?");
  click("check_confirm");
  EXPECT_EQ(hittable("check_panel"), nullptr);
  EXPECT_NE(hittable("enemy_figures"), nullptr);
  EXPECT_EQ(hittable("tancha_button"), nullptr);
  shot("enemy_revealed.png");

  click("zhenhun_button");
  click("check_box_fuzhuan");
  EXPECT_FALSE(f.global().check_fuzhuan);
  click("check_box_ad");
  EXPECT_FALSE(f.global().check_ad);
  shot("check_boxes.png");
  click("check_close");
  // With both boxes now off, the single talisman is used directly: the next click must freeze the
  // enemy with no confirming click.
  f.game->goods_info().zhenhunfu = 1;
  click("zhenhun_button");
  advance(1.0);
  EXPECT_EQ(text_of("card_countdown"), "当前敌人行动已被冻结");
  EXPECT_EQ(hittable("qusan_button"), nullptr);
  EXPECT_NE(hittable("fight_button"), nullptr);
  shot("enemy_frozen.png");
  click("close_button");
  EXPECT_EQ(text_of("found_countdown"), "冻结");
  click("found_小工");
  click("fight_button");
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
  EXPECT_EQ(f.game->fight_info().start_by, "player");
}

}  // namespace
}  // namespace wuxin
