/*
 * Checks the daily rewards and the settings list of SettingsPanel against a real Game that saves
 * into a temporary directory. The date comes from a device time the test sets, passed on through
 * GetTime, and the random draws come from a scripted queue, so a test decides both. Tests press
 * the panel, then compare goods, notices and the panel's texts; some rebuild the whole game over
 * the same directory to see what was saved. A new date reaches a running panel once device_now has
 * changed and the clock has advanced by GetTime::period.
 */
#include "screens/panels/settings_panel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/json_record.h"
#include "foundation/random.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "platform/get_time.h"
#include "platform/tap_link.h"
#include "support/temp_dir.h"
#include "world/global.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// 2026-12-30T16:00:00.000Z, midnight of 2026-12-31 in UTC+8.
constexpr std::int64_t midnight_utc8 = 1798646400000;
// The dates on either side of midnight_utc8: one millisecond earlier is still 2026-12-30 in UTC+8,
// and midnight_utc8 itself is already 2026-12-31.
const QString today = QStringLiteral("2026-12-30");
const QString tomorrow = QStringLiteral("2026-12-31");

// A game past its opening, its day taken from a device clock the test sets, and the panel.
struct SettingsPanelTest : ::testing::Test {
  // Declared first so that it is destroyed last. Members go in reverse order, so the panel dies
  // before the GetTime and Game it was built on, and the game before its save directory.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  // Borrowed: ownership moves into the game with the options. begin_run() sets it anew, so after
  // restart() it points to a fresh script with no draws recorded.
  ScriptedRandom* dice = nullptr;
  std::int64_t device_now = midnight_utc8 - 1;
  std::unique_ptr<GetTime> get_time;
  std::unique_ptr<SettingsPanel> panel;
  std::vector<std::pair<QString, QString>> notices;
  int music_changes = 0;

  SettingsPanelTest() { begin_run(); }

  // Builds one run of the game over dir, for the constructor and again for restart(). The signal
  // connections belong to the new game's objects, so they have to be made again each time.
  void begin_run() {
    GameOptions options;
    options.data_dir = dir.path();
    auto random = std::make_unique<ScriptedRandom>();
    dice = random.get();
    options.random = std::move(random);
    game = std::make_unique<Game>(std::move(options));
    // The first run finds nothing to load and is taken past the opening by hand. After restart()
    // the save loads and this block is skipped, so the loaded state stays as it was saved.
    if (!global().load_game()) {
      global().first_load_game_over();
      global().change_main_event(QStringLiteral("刀锯狱"));
    }
    QObject::connect(
        &game->signal_bus(), &SignalBus::show_info_dia,
        [this](const QString& info, const QString& type) { notices.emplace_back(info, type); });
    QObject::connect(&global(), &Global::change_music_state, [this] { ++music_changes; });
    // The lambda reads device_now at each call instead of copying it, which lets next_day() change
    // the time seen by a GetTime that already exists.
    get_time = std::make_unique<GetTime>(game->clock(), global(), QString(),
                                         [this] { return device_now; });
    panel = std::make_unique<SettingsPanel>(*game, *get_time);
  }
  // Takes things down users first, so that neither the panel nor the GetTime outlives the game it
  // was built on, then starts again from the saved files.
  void restart() {
    panel.reset();
    get_time.reset();
    game.reset();
    begin_run();
  }
  Global& global() { return game->global(); }
  GoodsInfo& goods() { return game->goods_info(); }
  // Jumps to one fixed instant, so a second call would not reach a third date.
  void next_day() {
    device_now = midnight_utc8;
    game->clock().advance(GetTime::period);
  }
};

TEST_F(SettingsPanelTest, TheChestOpensOncePerDateAndAZeroDrawGivesExactlyFiveGold) {
  EXPECT_EQ(goods().daily_time, GoodsInfo::no_date);
  EXPECT_TRUE(panel->chest_enabled()) << "the first chest ever is open";
  EXPECT_EQ(panel->chest_text(),
            QStringLiteral("获取今日福利宝箱<br><b>有机会获得<font color=\"#e3b341\">金币</font>，"
                           "<font color=\"#7fb2e5\">卡牌</font>，<font color=\"#8fcf7a\">各种碎片"
                           "</font>，<font color=\"#d08fd8\">各种符咒</font>或<font color=\""
                           "#ef7a5a\">广告币</font></b><br><br><i>上次获取奖励时间： 无</i>"));
  EXPECT_EQ(panel->date_line(), QStringLiteral("今日：2026-12-30（本机日期）"));

  // The first value picks the reward from 0 to 15, and the second is the amount of gold. For a
  // pick of 0 the amount range is 5 to 5: the result is fixed, yet it still costs a draw, so two
  // values are queued.
  dice->push(0);
  dice->push(5);
  panel->open_chest();
  EXPECT_EQ(dice->asked(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 15}, {5, 5}}));
  EXPECT_EQ(goods().gold_coin, 5);
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(),
            std::make_pair(QStringLiteral("恭喜获得金币 × 5"), QStringLiteral("T9")));
  EXPECT_FALSE(panel->chest_enabled());
  EXPECT_TRUE(panel->chest_text().endsWith(QStringLiteral("上次获取奖励时间： 2026-12-30</i>")));
  panel->open_chest();
  EXPECT_EQ(dice->asked().size(), 2u) << "a second press the same day draws nothing";

  restart();
  EXPECT_EQ(goods().daily_time, today) << "the date is in the goods record";
  EXPECT_FALSE(panel->chest_enabled());
  next_day();
  EXPECT_TRUE(panel->chest_enabled()) << "the panel follows the date as it changes";
  EXPECT_EQ(global().internet_date, tomorrow);
}

TEST_F(SettingsPanelTest, EachDrawPaysItsRewardAndNamesIt) {
  struct Case {
    int i;
    const char* name;
    std::int64_t GoodsInfo::*counter;
    std::int64_t gold_hi;  // the gold draw's upper end; 0: no gold
  };
  // Picks 0 and 5 pay gold, with amounts from 5 to 5 and from 5 to 30. Each pick from 6 to 15 pays
  // exactly one of its own item.
  const Case cases[] = {
      {0, "金币", &GoodsInfo::gold_coin, 5},          {5, "金币", &GoodsInfo::gold_coin, 30},
      {6, "分解符", &GoodsInfo::fenjiefu, 0},         {7, "探查符", &GoodsInfo::tanchafu, 0},
      {8, "镇魂符", &GoodsInfo::zhenhunfu, 0},        {9, "驱散符", &GoodsInfo::qusanfu, 0},
      {10, "融合符", &GoodsInfo::ronghefu, 0},        {11, "扫荡符", &GoodsInfo::saodangfu, 0},
      {12, "卡牌碎片", &GoodsInfo::suipian, 0},       {13, "卡包碎片", &GoodsInfo::kabaosuipian, 0},
      {14, "熔炉碎片", &GoodsInfo::ronglusuipian, 0}, {15, "广告币", &GoodsInfo::ad_coin, 0},
  };
  for (const Case& c : cases) {
    // Opening the chest stores today's date, which would keep it shut for the remaining rows, so
    // the date is put back before each one.
    goods().daily_time = GoodsInfo::no_date;
    const std::int64_t before = goods().*c.counter;
    // Draws add up across the rows, so this count finds the row's own: index asked is the pick and
    // asked + 1 the gold amount. For the first row these are 0 and 1.
    const std::size_t asked = dice->asked().size();
    dice->push(c.i);
    if (c.gold_hi) dice->push(c.gold_hi);
    panel->open_chest();
    const std::int64_t amount = c.gold_hi ? c.gold_hi : 1;
    EXPECT_EQ(goods().*c.counter, before + amount) << c.i;
    if (c.gold_hi) {
      EXPECT_EQ(dice->asked()[asked + 1], std::make_pair(std::int64_t{5}, c.gold_hi));
    }
    EXPECT_EQ(notices.back().first,
              QStringLiteral("恭喜获得%1 × %2").arg(QString::fromUtf8(c.name)).arg(amount));
    EXPECT_EQ(goods().daily_time, today);
  }
  // A gold row that skipped its second draw would leave a queued value behind, and an item row
  // that drew twice would ask for more than was queued.
  EXPECT_EQ(dice->errors(), 0);
  EXPECT_EQ(dice->pending(), 0u);
}

TEST_F(SettingsPanelTest, TheVisitPaysOneAdCoinOncePerDateWithoutTheStorePlugin) {
  ASSERT_EQ(game->tap_link().tap(), nullptr);
  EXPECT_TRUE(panel->visit_enabled());
  EXPECT_EQ(panel->visit_text(),
            QStringLiteral("访问本游戏TapTap主页<br><b>将会获得<font color=\"#ef7a5a\">广告币"
                           "</font></b><br><br><i>上次获取奖励时间： 无</i>"));
  panel->visit();
  EXPECT_EQ(goods().ad_coin, 1);
  EXPECT_EQ(goods().to_tap_time, today);
  EXPECT_EQ(notices.back(),
            std::make_pair(QStringLiteral("恭喜获得广告币 × 1"), QStringLiteral("T9")));
  EXPECT_FALSE(panel->visit_enabled());
  panel->visit();
  EXPECT_EQ(goods().ad_coin, 1);
  next_day();
  EXPECT_TRUE(panel->visit_enabled());
}

// Without a date the Part's rule would open the chest and store an empty date, and open it
// again once the date arrives: two chests in one day.
TEST_F(SettingsPanelTest, WhileTheDateIsUnknownNeitherDailyRewardOpens) {
  global().internet_date.clear();
  // A past date matters here: with today's date stored, the chest would stay shut for that reason
  // alone.
  goods().daily_time = QStringLiteral("2026-12-29");
  SettingsPanel fresh(*game, *get_time);
  EXPECT_FALSE(fresh.chest_enabled());
  EXPECT_FALSE(fresh.visit_enabled());
  EXPECT_EQ(fresh.date_line(), SettingsPanel::unknown_date_line);
  fresh.open_chest();
  fresh.visit();
  EXPECT_TRUE(dice->asked().empty());
  EXPECT_EQ(goods().daily_time, QStringLiteral("2026-12-29"));
  EXPECT_EQ(goods().to_tap_time, GoodsInfo::no_date);
  EXPECT_EQ(goods().ad_coin, 0);

  game->clock().advance(GetTime::period);  // the date arrives
  EXPECT_TRUE(fresh.chest_enabled());
  EXPECT_TRUE(fresh.visit_enabled());
}

TEST_F(SettingsPanelTest, TheSettingsFlipSaveAndSurviveARestartAndMusicIsToldAtOnce) {
  struct Row {
    const char* name;
    const char* first;
    const char* second_on;
    const char* caption_on;
    const char* second_off;
    const char* caption_off;
  };
  // Rows follow the order of the settings list, whose index flip_setting() takes. The caption
  // names what a press will do, so it is the reverse of the state: while a setting is on, it reads
  // 关闭, to turn it off.
  const Row rows[] = {
      {"set_check_fuzhuan", "探索界面使用符篆不再显示符篆检查界面", "当前设置为：使用检查界面",
       "关闭", "当前设置为：不使用检查界面", "使用"},
      {"set_check_ad", "探索界面缺少广告币直接加载广告", "当前设置为：使用检查界面", "关闭",
       "当前设置为：不使用检查界面", "使用"},
      {"set_open_music", "游戏音乐设置", "当前设置为：开启游戏音乐", "关闭",
       "当前设置为：关闭游戏音乐", "开启"},
  };
  // Looks panel up through this at each call, so the lambda still works after restart() has
  // replaced the panel.
  auto row = [this](int i, const char* key) {
    return panel->settings().at(i).toMap().value(QString::fromUtf8(key)).toString();
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row(i, "name"), QString::fromUtf8(rows[i].name));
    EXPECT_EQ(row(i, "first"), QString::fromUtf8(rows[i].first));
    EXPECT_EQ(row(i, "second"), QString::fromUtf8(rows[i].second_on));
    EXPECT_EQ(row(i, "caption"), QString::fromUtf8(rows[i].caption_on));
  }
  panel->flip_setting(0);
  panel->flip_setting(1);
  EXPECT_EQ(music_changes, 0);
  panel->flip_setting(2);
  EXPECT_EQ(music_changes, 1);
  EXPECT_FALSE(global().open_music) << "already off when the music hears of it";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row(i, "second"), QString::fromUtf8(rows[i].second_off));
    EXPECT_EQ(row(i, "caption"), QString::fromUtf8(rows[i].caption_off));
  }

  restart();
  EXPECT_FALSE(global().check_fuzhuan);
  EXPECT_FALSE(global().check_ad);
  EXPECT_FALSE(global().open_music);
  // Only the music is flipped back, which shows that saving one setting keeps the others: check_ad
  // is still off after the second restart.
  panel->flip_setting(2);
  EXPECT_TRUE(global().open_music);
  EXPECT_EQ(row(2, "caption"), QStringLiteral("关闭"));
  restart();
  EXPECT_TRUE(global().open_music);
  EXPECT_FALSE(global().check_ad);
}

TEST_F(SettingsPanelTest, TheBattleSpeedCyclesOneTwoThreeSurvivesARestartAndReadsOldSavesAsOne) {
  auto speed_row = [this](const char* key) {
    return panel->settings().at(SettingsPanel::speed_index).toMap().value(QString::fromUtf8(key));
  };
  EXPECT_EQ(speed_row("name").toString(), QStringLiteral("set_battle_speed"));
  EXPECT_EQ(speed_row("second").toString(), QStringLiteral("战斗速度：1×"));
  EXPECT_EQ(speed_row("caption").toString(), QStringLiteral("切换"));
  // From 1 the presses give 2, 3, 1, 2. That covers the wrap and ends on 2, so the restart below
  // cannot pass by falling back to 1.
  for (const char* shown : {"战斗速度：2×", "战斗速度：3×", "战斗速度：1×", "战斗速度：2×"}) {
    panel->flip_setting(SettingsPanel::speed_index);
    EXPECT_EQ(speed_row("second").toString(), QString::fromUtf8(shown));
  }
  EXPECT_EQ(music_changes, 0);
  restart();
  EXPECT_EQ(global().battle_speed, 2);
  EXPECT_TRUE(global().open_music) << "the other settings keep their values";

  // What an older or a forged save holds for the key.
  const std::pair<Json, std::int64_t> stored[] = {
      {Json(3.0), 3}, {Json(), 1}, {Json(7), 1}, {Json(0), 1}, {Json("3"), 1}};
  for (const auto& [value, read_as] : stored) {
    // Only one key of the real record is changed, so the rest of the save loads as before.
    Json record = game->records().read(Global::file_name).value;
    if (value.is_null())
      record.erase("battle_speed");
    else
      record["battle_speed"] = value;
    game->records().write(Global::file_name, record);
    ASSERT_TRUE(game->records().flush());
    restart();
    EXPECT_EQ(global().battle_speed, read_as) << value.dump();
  }
}

}  // namespace
}  // namespace wuxin
