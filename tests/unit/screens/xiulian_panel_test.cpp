/*
 * Drives the cultivation panel of a fresh game in a temporary folder, checking its texts and
 * buttons, its effect on the player and the goods, and the records it leaves. The fixture builds
 * the game, connects the notice recorder and then builds the panel on that game. Tests that write
 * levels or spent points straight into the player must call rebuild() or emit reset_xiulian_info
 * before they read the panel. A reset takes two steps: the panel opens its check panel, and
 * confirm() there either pays the coins or turns to the second view.
 */
#include "screens/panels/xiulian_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/player_info.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/ad.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// The cultivation screen on a fresh game (desktop: an ad grants its coin at once).
struct XiulianPanelTest : ::testing::Test {
  // Members are destroyed in reverse order, so the panel goes before the game it was built on, and
  // the folder outlives both.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::unique_ptr<XiulianPanel> panel;
  // The text and type of each show_info_dia signal, oldest first, so back() is the latest notice.
  std::vector<std::pair<QString, QString>> notices;

  XiulianPanelTest() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    game->global().player_name = QStringLiteral("测试");
    QObject::connect(&game->signal_bus(), &SignalBus::show_info_dia,
                     [this](const QString& i, const QString& t) { notices.emplace_back(i, t); });
    panel = std::make_unique<XiulianPanel>(*game);
  }
  PlayerInfo& player() { return game->player_info(); }
  GoodsInfo& goods() { return game->goods_info(); }
  // "+" for an enabled add button, "-" else; then the same for the resets.
  std::string states() {
    std::string s;
    // Characters follow the order of SkillLevels::all, with tanyu first and chinian third: "-----
    // --r--" means that no add is possible and only chinian can be reset.
    for (MindState m : SkillLevels::all) s += panel->row(m).add_enabled() ? '+' : '-';
    s += ' ';
    for (MindState m : SkillLevels::all) s += panel->row(m).reset_enabled() ? 'r' : '-';
    return s;
  }
  // Reads the stored record, not the player in memory, so it shows whether a change was really
  // saved.
  Json player_record() { return game->records().read(PlayerInfo::file_name).value; }
};

TEST_F(XiulianPanelTest, ANewPlayerHasOnePointToSpendAndNothingToReset) {
  EXPECT_EQ(panel->name(), QStringLiteral("测试"));
  EXPECT_EQ(panel->exp_text(), QStringLiteral("LEVEL 1:  0/121"));
  EXPECT_EQ(panel->hp_text(), QStringLiteral("5/5"));
  EXPECT_EQ(panel->ap_text(), QStringLiteral("2"));
  EXPECT_EQ(panel->points_text(), QStringLiteral("可用：1 / 总：1"));
  EXPECT_EQ(states(), "+++++ -----");
  for (MindState m : SkillLevels::all) EXPECT_EQ(panel->row(m).effect(), QStringLiteral("无"));
  EXPECT_EQ(panel->row(MindState::tanyu).level_line(),
            QStringLiteral("当前等级：LEVEL 0\n下一级效果：增加1点先手点数。"));
  EXPECT_EQ(panel->summary_lines().at(0), QStringLiteral("LEVEL0 效果 ： \n无"));
}

TEST_F(XiulianPanelTest, SpendingTheOnlyPointDisablesEveryAddAndIsSavedAtOnce) {
  panel->add(static_cast<int>(MindState::chinian));
  EXPECT_EQ(states(), "----- --r--");
  EXPECT_EQ(panel->points_text(), QStringLiteral("可用：0 / 总：1"));
  EXPECT_EQ(panel->hp_text(), QStringLiteral("6/6"));
  EXPECT_EQ(panel->row(MindState::chinian).effect(), QStringLiteral("获得1点HP"));
  EXPECT_EQ(notices.back(),
            std::make_pair(QStringLiteral("‘痴念’修行点数+1\n获得1点HP。"), QStringLiteral("T4")));
  EXPECT_EQ(player_record()["hasSkill"]["chinian"], 1);
  EXPECT_EQ(player_record()["used_point"], 1);
  // Called directly, past the disabled button, so add() itself has to refuse when no point is
  // left.
  panel->add(static_cast<int>(MindState::tanyu));
  EXPECT_EQ(player().hasSkill.tanyu, 0) << "a disabled add does nothing";
}

TEST_F(XiulianPanelTest, AMindStateAtTwentyCannotRiseWhileTheOthersStillCan) {
  // Level 25 with 20 points used leaves 5 to spend, so tanyu is held back by its own limit of 20
  // and not by a lack of points.
  player().level = 25;
  player().hasSkill.tanyu = 20;
  player().used_point = 20;
  panel->rebuild();
  EXPECT_EQ(states(), "-++++ r----");
  EXPECT_EQ(panel->row(MindState::tanyu).level_line(),
            QStringLiteral("当前等级：LEVEL 20\n下一级效果：当前已是最高等级"));
  panel->add(static_cast<int>(MindState::chenfen));
  EXPECT_EQ(states(), "-++++ rr---");
}

TEST_F(XiulianPanelTest, AResetTakesItsCoinsRebuildsTheListAndFreesThePoints) {
  // Five of the six points are used, leaving 1 free; the reset gives the 5 back, hence 6 of 6
  // below.
  player().level = 6;
  player().hasSkill.chenfen = 5;
  player().used_point = 5;
  goods().ad_coin = 1;
  panel->rebuild();
  ResetCheckPanel& check = panel->check();
  // This only asks the question; the level and the coin stay untouched until confirm().
  panel->reset(static_cast<int>(MindState::chenfen));
  ASSERT_TRUE(check.shown());
  EXPECT_EQ(check.question(), QStringLiteral("确认重置‘嗔忿’修行进度？\n该操作将消耗1枚广告币"));
  EXPECT_EQ(check.coin_text(), QStringLiteral("当前拥有广告币：1"));
  check.confirm();
  EXPECT_FALSE(check.shown());
  EXPECT_EQ(goods().ad_coin, 0);
  EXPECT_EQ(player().hasSkill.chenfen, 0);
  EXPECT_EQ(panel->points_text(), QStringLiteral("可用：6 / 总：6"));
  EXPECT_FALSE(panel->row(MindState::chenfen).reset_enabled());
  EXPECT_EQ(notices.back().first, QStringLiteral("已重置嗔忿修行进度"));
  // The player and the goods have separate records, and both must already hold the result: the
  // level at 0 and the coin spent.
  EXPECT_EQ(player_record()["hasSkill"]["chenfen"], 0);
  EXPECT_EQ(game->records().read(GoodsInfo::file_name).value["ad_coin"], 0);
}

// No point has been spent here, yet the price stays at four coins and does not depend on the
// levels.
TEST_F(XiulianPanelTest, ResettingAllAtLevelZeroStillTakesFourCoins) {
  goods().ad_coin = 4;
  panel->reset_all_point();
  EXPECT_EQ(panel->check().question(),
            QStringLiteral("确认重置‘全部’修行进度？\n该操作将消耗4枚广告币"));
  notices.clear();
  panel->check().confirm();
  EXPECT_EQ(goods().ad_coin, 0);
  // Five notices for the single mind states, starting with tanyu, and a sixth for the whole reset.
  ASSERT_EQ(notices.size(), 6u);
  EXPECT_EQ(notices[0].first, QStringLiteral("已重置贪欲修行进度"));
  EXPECT_EQ(notices[5], std::make_pair(QStringLiteral("已重置全部修行进度"), QStringLiteral("T4")));
}

TEST_F(XiulianPanelTest, WithoutCoinsTheSecondViewOffersAnAdAndAGrantedCoinBringsBackTheFirst) {
  player().hasSkill.yizheng = 1;
  player().used_point = 1;
  panel->rebuild();
  ResetCheckPanel& check = panel->check();
  panel->reset(static_cast<int>(MindState::yizheng));
  check.confirm();
  EXPECT_TRUE(check.shown());
  EXPECT_FALSE(check.first_view());
  EXPECT_EQ(player().hasSkill.yizheng, 1) << "nothing changes without the coins";
  check.back();
  EXPECT_TRUE(check.first_view());
  // Without a coin this turns to the second view again, the one that offers the ad.
  check.confirm();
  check.watch();  // desktop: the coin comes at once
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_TRUE(check.first_view());
  EXPECT_EQ(check.coin_text(), QStringLiteral("当前拥有广告币：1"));

  // Closed, it no longer follows the coins.
  check.confirm();
  EXPECT_FALSE(check.shown());
  panel->reset_all_point();
  // The only coin went into the confirmed reset above, so this confirm finds none and turns to the
  // second view.
  check.confirm();
  EXPECT_FALSE(check.first_view());
  check.close();
  // While the panel was open, an arriving coin brought back the first view; now that it is closed,
  // the same event must leave the view alone.
  goods().add_ad_coin();
  EXPECT_FALSE(check.first_view()) << "a closed panel ignores ad_coin_change";
}

TEST_F(XiulianPanelTest, TheListRebuildsOnResetXiulianInfo) {
  player().level = 3;
  player().hasSkill.manao = 2;
  player().used_point = 2;
  // No rebuild() call here: the signal alone must refresh the points (3 - 2 = 1), the rows and the
  // summary.
  emit game->signal_bus().reset_xiulian_info();
  EXPECT_EQ(panel->points_text(), QStringLiteral("可用：1 / 总：3"));
  EXPECT_EQ(panel->row(MindState::manao).effect(), QStringLiteral("获得1点AP,获得1点MP"));
  EXPECT_EQ(panel->summary_lines().at(3), QStringLiteral("LEVEL2 效果 ： \n获得1点AP,获得1点MP"));
}

}  // namespace
}  // namespace wuxin
