/*
 * Checks an enemy's card on the main card area: its countdown, its fight button, and the three
 * talismans that reveal, delay or freeze the enemy. A press goes to the card's mode, which acts at
 * once or opens the check panel, depending on two global settings and on the talismans and ad
 * coins held. The panel then asks to spend a talisman or to buy one with a coin. Each test builds
 * the fixture as a local object, so it can choose the seconds left, and table tests get a new game
 * for every case. Results are read both from the live objects and from the saved records.
 */
#include <gtest/gtest.h>

#include "battle/fight_info.h"
#include "battle/game_tool.h"
#include "goods/goods_info.h"
#include "unit/screens/main_card_fixture.h"

namespace wuxin {
namespace {

using testing::MainCardFixture;

const QString fight = EnemyCardMode::fight_button;
const QString tancha = EnemyCardMode::tancha_button;
const QString qusan = EnemyCardMode::qusan_button;
const QString zhenhun = EnemyCardMode::zhenhun_button;

// 小工 opened on the main card area with `left` seconds before its attack.
struct EnemyCardFixture : MainCardFixture {
  // The same object that the card shows and the battle later receives, so tests can read its
  // countdown even after the card has gone.
  std::shared_ptr<EnemyBase> enemy;

  // Places the enemy in the scene, sets its remaining seconds and only then presses its found
  // card, so the card opens with the countdown the test asked for.
  explicit EnemyCardFixture(std::int64_t left = 200) {
    new_game_past_opening();
    daojuyu().add_event_inscene(QStringLiteral("小工"));
    enemy = std::dynamic_pointer_cast<EnemyBase>(global().get_event_by_name("小工"));
    enemy->event_pro = left;
    found(QStringLiteral("小工")).press();
  }
  EventCard& card() { return top_card(); }
  EnemyCardMode& mode() { return *card().enemy_mode(); }
  CheckPanel& panel() { return mode().check_panel(); }
  GoodsInfo& goods() { return game->goods_info(); }
  // check_fuzhuan makes a press ask before a talisman is spent; check_ad makes it ask before a
  // coin is used. Tests that never call this rely on both questions being on, as in a new game.
  void settings(bool check_fuzhuan, bool check_ad) {
    global().check_fuzhuan = check_fuzhuan;
    global().check_ad = check_ad;
  }
  // Flushes before reading, so that pending writes reach the file and the result is what a later
  // load would find.
  Json saved(const char* file) {
    game->records().flush();
    return game->records().read(file).value;
  }
};

TEST(EnemyCard, ButtonsFollowTheRevealAndTheFreezeAndTheFiguresAppearOnceRevealed) {
  EnemyCardFixture f;
  // Both questions are off, so each press below acts directly without opening the panel.
  f.settings(false, false);
  f.goods().tanchafu = f.goods().zhenhunfu = 1;
  EXPECT_EQ(f.mode().button_names(), QStringList({fight, tancha, qusan, zhenhun}));
  EXPECT_FALSE(f.mode().figures_visible());

  f.mode().press(tancha);
  EXPECT_EQ(f.mode().button_names(), QStringList({fight, qusan, zhenhun}));
  ASSERT_TRUE(f.mode().figures_visible());
  QStringList figures;
  // Joins caption and value into one string per figure, so a single comparison checks the texts,
  // the numbers and their order.
  for (const QVariant& v : f.mode().figures())
    figures << v.toMap()["caption"].toString() + "=" + v.toMap()["value"].toString();
  const EnemyBase& e = *f.enemy;
  EXPECT_EQ(
      figures,
      QStringList({QStringLiteral("等级=%1").arg(e.level), QStringLiteral("生命=%1").arg(e.HP),
                   QStringLiteral("体力=%1").arg(e.AP), QStringLiteral("精神=%1").arg(e.MP),
                   QStringLiteral("先手=%1").arg(GameTool::get_xianshou_by_skill(e.hasSkill))}));
  EXPECT_GT(e.HP, 0) << "the figures are the enemy's combat record";

  f.mode().press(zhenhun);
  EXPECT_EQ(f.mode().button_names(), QStringList({fight}));
  // One of each was held, so a sum of zero means that both were spent.
  EXPECT_EQ(f.goods().tanchafu + f.goods().zhenhunfu, 0);
  const Json record = f.saved("小工.sav");
  // A freeze is stored as a special value in the countdown field itself, so a saved enemy stays
  // frozen without a separate flag.
  EXPECT_EQ(record.at("event_pro"), EnemyBase::frozen);
  EXPECT_EQ(record.at("show_event_refer"), true);
}

TEST(EnemyCard, QusanWithTenSecondsLeftGivesThreeHundredAndTen) {
  EnemyCardFixture f(10);
  f.settings(false, true);
  f.goods().qusanfu = 1;
  const std::int64_t full = f.enemy->event_max_pro;
  f.mode().press(qusan);
  // The talisman adds 300 seconds to the 10 that were left. The maximum grows by the same amount,
  // which keeps the countdown bar in proportion.
  EXPECT_EQ(f.enemy->event_pro, 310);
  EXPECT_EQ(f.enemy->event_max_pro, full + 300);
  // 310 seconds are 5 minutes and 10 seconds. One second later the text has 9 without a leading
  // zero.
  EXPECT_EQ(f.card().countdown_text(), "5\"10'后进入战斗") << "shown at once";
  EXPECT_EQ(f.card().countdown_max(), static_cast<double>(full + 300));
  f.run(1);
  EXPECT_EQ(f.card().countdown_text(), "5\"9'后进入战斗");
  // With the earlier second this makes 21, well past the original 10, and yet no battle has begun.
  f.run(20);
  EXPECT_EQ(f.router.current(), SceneRouter::scene);
  EXPECT_EQ(f.saved(GoodsInfo::file_name).at("qusanfu"), 0);
}

TEST(EnemyCard, ZhenhunFreezesAtTheNextSecondForGoodAndItsFoundCardSaysSo) {
  EnemyCardFixture f(30);
  f.settings(false, true);
  f.goods().zhenhunfu = 1;
  // Half a second before the press and half after it add up to one full second, so the checks that
  // follow stand on the first tick after the freeze.
  f.run(0.5);
  f.mode().press(zhenhun);
  EXPECT_EQ(f.mode().button_names(), QStringList({fight, tancha}));
  f.run(0.5);
  EXPECT_EQ(f.card().countdown_text(), "当前敌人行动已被冻结");
  EXPECT_TRUE(f.card().frozen());
  EXPECT_EQ(f.card().countdown_value(), f.card().countdown_max());
  EXPECT_FALSE(f.card().countdown_running());
  // Far longer than the 30 seconds that were left, so a countdown still running would have started
  // the battle.
  f.run(400);
  EXPECT_EQ(f.enemy->event_pro, EnemyBase::frozen) << "no second counted after the freeze";
  EXPECT_EQ(f.router.current(), SceneRouter::scene);

  // Cleared so that the comparison below sees only the answer to the late press.
  f.notices.clear();
  f.mode().press(qusan);  // its button is gone; a press that still comes is answered
  EXPECT_EQ(f.notices, QStringList({"T5|当前敌人行动已被冻结"}));
  EXPECT_EQ(f.enemy->event_pro, EnemyBase::frozen);

  f.card().close();
  EXPECT_EQ(f.found("小工").countdown_text(), "冻结");
}

// Every combination of the two settings, a talisman held and an ad coin held, pressing 驱散.
TEST(EnemyCard, APressIsRoutedBySettingsTalismansAndCoins) {
  // The first four fields are the state before the press. The rest is what must hold after it: the
  // panel shown, the counts left, and whether the enemy was delayed from 10 to 310 seconds.
  struct Case {
    bool check_fuzhuan, check_ad;
    std::int64_t fu, coin;
    const char* panel;  // "fu", "ad" or "" (hidden)
    std::int64_t fu_after, coin_after;
    bool delayed;
  };
  // The order of choice shows in the rows: the talisman question comes first if it is on, then a
  // held talisman, then the coin question, then a held coin, and last an ad. With one talisman and
  // one coin and the question off, the talisman goes and the coin stays.
  const Case cases[] = {
      // Asked first whatever is held.
      {true, true, 0, 0, "fu", 0, 0, false},
      {true, true, 1, 1, "fu", 1, 1, false},
      {true, false, 0, 1, "fu", 0, 1, false},
      {true, false, 1, 0, "fu", 1, 0, false},
      {true, true, 0, 1, "fu", 0, 1, false},
      {true, true, 1, 0, "fu", 1, 0, false},
      {true, false, 0, 0, "fu", 0, 0, false},
      {true, false, 1, 1, "fu", 1, 1, false},
      // A talisman held is spent.
      {false, true, 1, 0, "", 0, 0, true},
      {false, true, 1, 1, "", 0, 1, true},
      {false, false, 1, 0, "", 0, 0, true},
      {false, false, 1, 1, "", 0, 1, true},
      // None held: asked to buy one, or a coin spent, or an ad fetches a coin and nothing acts.
      {false, true, 0, 0, "ad", 0, 0, false},
      {false, true, 0, 1, "ad", 0, 1, false},
      {false, false, 0, 1, "", 0, 0, true},
      {false, false, 0, 0, "", 0, 1, false},
  };
  for (const Case& c : cases) {
    // Labels a failure with the four inputs, since all sixteen cases share the same assertions.
    const std::string what = ::testing::PrintToString(
        std::vector<std::int64_t>{c.check_fuzhuan, c.check_ad, c.fu, c.coin});
    EnemyCardFixture f(10);
    f.settings(c.check_fuzhuan, c.check_ad);
    f.goods().qusanfu = c.fu;
    f.goods().ad_coin = c.coin;
    f.mode().press(qusan);
    // The type of question counts only while the panel is visible; a hidden panel is compared as
    // an empty string.
    EXPECT_EQ(f.panel().panel_visible() ? f.panel().check_type() : QString(), c.panel) << what;
    EXPECT_EQ(f.goods().qusanfu, c.fu_after) << what;
    EXPECT_EQ(f.goods().ad_coin, c.coin_after) << what;
    EXPECT_EQ(f.enemy->event_pro, c.delayed ? 310 : 10) << what;
    const Json goods = f.saved(GoodsInfo::file_name);
    // The record is compared only where a count changed, because a press that spends nothing gives
    // no reason to write the goods.
    if (c.fu_after != c.fu || c.coin_after != c.coin) {
      EXPECT_EQ(goods.at("qusanfu"), c.fu_after) << what << " saved at once";
      EXPECT_EQ(goods.at("ad_coin"), c.coin_after) << what << " saved at once";
    }
    // The notice must appear exactly when a coin was gained, which is the last row alone.
    EXPECT_EQ(f.notices.contains("base|非安卓系统已添加广告币"), c.coin_after > c.coin) << what;
  }
}

TEST(EnemyCard, FightStartsByThePlayerAndNothingOfTheCardRunsUnderTheBattle) {
  EnemyCardFixture f(100);
  f.mode().press(fight);
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
  // Fatal on a mismatch, since the remaining checks mean nothing if a different enemy, or none,
  // went into battle.
  ASSERT_EQ(f.game->fight_info().enemy_current, f.enemy);
  EXPECT_EQ(f.game->fight_info().start_by, "player");
  EXPECT_TRUE(f.area->has_left());
  EXPECT_TRUE(f.audio.music.isEmpty());
  f.run(5);
  // Five seconds have passed and the count is still 100, so the card's countdown stopped when the
  // battle began.
  EXPECT_EQ(f.enemy->event_pro, 100);
  f.goods().add_ad_coin();  // a retired panel hears nothing
  f.mode().press(tancha);
  EXPECT_FALSE(f.panel().panel_visible());
}

TEST(CheckPanel, TalismanModeTextsByCount) {
  struct Case {
    QString button;
    std::int64_t held;
    const char* info;
    const char* question;
  };
  // The last row holds none: the first text still counts talismans, but the question turns to
  // buying one with a coin.
  const Case cases[] = {
      {zhenhun, 1, "当前拥有镇魂符：1", "消耗1张镇魂符冻结敌人行动?"},
      {tancha, 2, "当前拥有探查符：2", "消耗1张探查符探查敌人信息?"},
      {qusan, 3, "当前拥有驱散符：3", "消耗1张驱散符延时战斗时间?"},
      {tancha, 0, "当前拥有探查符：0", "探查符不足，是否使用1枚广告币购买？"},
  };
  for (const Case& c : cases) {
    EnemyCardFixture f;
    f.goods().tanchafu = f.goods().qusanfu = f.goods().zhenhunfu = c.held;
    f.mode().press(c.button);
    ASSERT_TRUE(f.panel().panel_visible());
    EXPECT_EQ(f.panel().check_type(), "fu");
    EXPECT_TRUE(f.panel().fu_mode());
    EXPECT_EQ(f.panel().info_text(), c.info);
    EXPECT_EQ(f.panel().question_text(), c.question);
  }
}

TEST(CheckPanel, ConfirmingOneZhenhunfuSpendsItFreezesAndCloses) {
  EnemyCardFixture f;
  f.goods().zhenhunfu = 1;
  f.mode().press(zhenhun);
  f.panel().confirm();
  EXPECT_EQ(f.goods().zhenhunfu, 0);
  EXPECT_EQ(f.saved(GoodsInfo::file_name).at("zhenhunfu"), 0);
  EXPECT_TRUE(f.enemy->is_frozen());
  EXPECT_FALSE(f.panel().panel_visible());
  EXPECT_EQ(f.mode().button_names(), QStringList({fight, tancha}));
  // No time has been run since the confirm, so the card must change its text at once and not wait
  // for the next tick.
  EXPECT_EQ(f.card().countdown_text(), "当前敌人行动已被冻结");
}

TEST(CheckPanel, AdModeBuysOneForACoinThenAsksToSpendIt) {
  EnemyCardFixture f(10);
  f.goods().ad_coin = 2;
  f.mode().press(qusan);
  // No talisman is held, so confirming spends nothing and turns the same panel to the coin
  // question.
  f.panel().confirm();
  EXPECT_EQ(f.panel().check_type(), "ad");
  EXPECT_EQ(f.panel().info_text(), "当前拥有广告币：2");
  EXPECT_EQ(f.panel().question_text(), "消耗1枚广告币，购买一张驱散符?");

  // The purchase trades one coin for one talisman, taking 2 coins to 1, saves both counts and
  // returns to the talisman question. Using the talisman takes a further confirm.
  f.panel().confirm_ad();
  EXPECT_EQ(f.goods().ad_coin, 1);
  EXPECT_EQ(f.goods().qusanfu, 1);
  const Json saved = f.saved(GoodsInfo::file_name);
  EXPECT_EQ(saved.at("ad_coin"), 1);
  EXPECT_EQ(saved.at("qusanfu"), 1);
  EXPECT_EQ(f.panel().check_type(), "fu");
  EXPECT_EQ(f.panel().info_text(), "当前拥有驱散符：1");
  EXPECT_EQ(f.panel().question_text(), "消耗1张驱散符延时战斗时间?");
  EXPECT_EQ(f.enemy->event_pro, 10) << "bought, not yet used";

  f.panel().confirm();
  EXPECT_EQ(f.enemy->event_pro, 310);
  EXPECT_EQ(f.goods().qusanfu, 0);
  EXPECT_FALSE(f.panel().panel_visible());
}

TEST(CheckPanel, WithTheTalismanQuestionOffABoughtTalismanWaitsInTheGoods) {
  EnemyCardFixture f(10);
  f.settings(false, true);
  f.goods().ad_coin = 1;
  f.mode().press(qusan);
  // With the talisman question off there is nothing to go back to, so the panel closes after the
  // purchase. The enemy keeps its 10 seconds until the button is pressed again.
  f.panel().confirm_ad();
  EXPECT_FALSE(f.panel().panel_visible());
  EXPECT_EQ(f.goods().qusanfu, 1);
  EXPECT_EQ(f.enemy->event_pro, 10);
  f.mode().press(qusan);
  EXPECT_EQ(f.enemy->event_pro, 310);
}

// On desktop an ad pays at once; the open panel follows the coin and the player confirms again.
TEST(CheckPanel, WithNothingToPayTheAdCoinArrivesAndThePanelFollowsIt) {
  EnemyCardFixture f;
  f.mode().press(tancha);
  f.panel().confirm();
  EXPECT_EQ(f.panel().info_text(), "当前拥有广告币：0");
  EXPECT_EQ(f.panel().question_text(), "购买一张探查符,需消耗1枚广告币，当前广告币不足，是否获取?");

  // Without a coin this confirm only fetches one. The next confirm_ad buys the talisman with it,
  // and the confirm after that uses it, so the player agrees to each step separately.
  f.panel().confirm_ad();
  EXPECT_TRUE(f.panel().panel_visible()) << "the panel stays for the next confirm";
  EXPECT_EQ(f.goods().ad_coin, 1);
  EXPECT_EQ(f.panel().info_text(), "当前拥有广告币：1");
  EXPECT_EQ(f.panel().question_text(), "消耗1枚广告币，购买一张探查符?");

  f.panel().confirm_ad();
  EXPECT_EQ(f.panel().question_text(), "消耗1张探查符探查敌人信息?");
  f.panel().confirm();
  EXPECT_FALSE(f.panel().panel_visible());
  EXPECT_TRUE(f.mode().figures_visible());
  EXPECT_EQ(f.mode().button_names(), QStringList({fight, qusan, zhenhun}));
  const Json saved = f.saved(GoodsInfo::file_name);
  EXPECT_EQ(saved.at("ad_coin"), 0);
  EXPECT_EQ(saved.at("tanchafu"), 0);
}

TEST(CheckPanel, TalismanModeWithNeitherTalismanNorCoinAndNoAdQuestionFetchesACoin) {
  EnemyCardFixture f;
  f.settings(true, false);
  f.mode().press(tancha);
  // With the coin question off the panel never turns to "ad": the confirm fetches a coin, stays on
  // the talisman question, and reveals nothing yet.
  f.panel().confirm();
  EXPECT_TRUE(f.panel().panel_visible());
  EXPECT_EQ(f.panel().check_type(), "fu");
  EXPECT_EQ(f.goods().ad_coin, 1);
  EXPECT_EQ(f.panel().info_text(), "当前拥有广告币：1");
  EXPECT_FALSE(f.enemy->show_event_refer);

  f.panel().confirm();  // now the coin pays
  EXPECT_EQ(f.goods().ad_coin, 0);
  EXPECT_TRUE(f.enemy->show_event_refer);
  EXPECT_FALSE(f.panel().panel_visible());
}

TEST(CheckPanel, CloseSpendsNothing) {
  EnemyCardFixture f;
  f.goods().zhenhunfu = 1;
  f.mode().press(zhenhun);
  f.panel().close();
  EXPECT_FALSE(f.panel().panel_visible());
  EXPECT_EQ(f.goods().zhenhunfu, 1);
  EXPECT_FALSE(f.enemy->is_frozen());
}

TEST(CheckPanel, TickBoxesTurnTheQuestionsOffAndWriteTheGlobalSave) {
  EnemyCardFixture f(10);
  f.goods().qusanfu = 1;
  f.mode().press(qusan);
  // A box is the reverse of its setting: ticked means that the question is no longer asked. A new
  // game starts with both questions on and both boxes clear.
  EXPECT_FALSE(f.panel().box_fuzhuan_ticked());
  EXPECT_FALSE(f.panel().box_ad_ticked());

  f.panel().press_box_fuzhuan();
  EXPECT_TRUE(f.panel().box_fuzhuan_ticked());
  EXPECT_FALSE(f.global().check_fuzhuan);
  // Read from the file while the panel is still open, so the setting must be written by the press
  // itself and not when the panel closes.
  EXPECT_EQ(f.saved(Global::file_name).at("check_fuzhuan"), false);
  f.panel().press_box_ad();
  EXPECT_TRUE(f.panel().box_ad_ticked());
  EXPECT_EQ(f.saved(Global::file_name).at("check_ad"), false);
  f.panel().press_box_ad();
  EXPECT_FALSE(f.panel().box_ad_ticked());
  EXPECT_EQ(f.saved(Global::file_name).at("check_ad"), true);
  f.panel().close();

  // The talisman question is now off and the one talisman is still held, since ticking boxes
  // spends nothing. The press therefore adds the 300 seconds directly.
  f.mode().press(qusan);
  EXPECT_FALSE(f.panel().panel_visible()) << "spent directly";
  EXPECT_EQ(f.enemy->event_pro, 310);

  f.mode().press(zhenhun);  // none held: the ad-coin question, its boxes as the settings are
  EXPECT_EQ(f.panel().check_type(), "ad");
  EXPECT_TRUE(f.panel().box_fuzhuan_ticked());
  EXPECT_FALSE(f.panel().box_ad_ticked());
}

}  // namespace
}  // namespace wuxin
