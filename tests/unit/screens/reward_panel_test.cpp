/*
 * Runs sweeps and plain notices through a RewardPanel and compares what the player owns with what
 * the panel displays. The whole reward is paid and written when the sweep starts; the frames that
 * follow only animate figures, experience and cards. The tests therefore check the balances and
 * the files first, then advance the clock until the close button opens, and check the balances
 * again. Closing comes last, since the panel refuses it while a sweep is still being shown.
 */
#include "screens/scene/reward_panel.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wuxin/build_settings.h>

#include "battle/player_info.h"
#include "game/game.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/global.h"

namespace wuxin {
namespace {

// A reward panel on a fresh game whose player and goods start from known figures.
struct RewardFixture : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  // Declared after the game, so it is destroyed first; it is built on a reference to that game.
  std::unique_ptr<RewardPanel> panel;

  RewardFixture() {
    GameOptions options;
    options.data_dir = dir.path();
    options.seed = 11;
    game = std::make_unique<Game>(std::move(options));
    game->global().first_load_game_over();
    panel = std::make_unique<RewardPanel>(*game);
  }
  PlayerInfo& player() { return game->player_info(); }
  GoodsInfo& goods() { return game->goods_info(); }
  // Integer division makes this 16666, a sixtieth of a second in millionths.
  void frame() { game->clock().advance(1'000'000 / 60); }
  // Frames until the close button opens; false if it never does within a minute.
  bool until_closable() {
    // The button is tested before the clock moves, so a panel that can already be closed costs no
    // frame.
    for (int i = 0; i < 3600; ++i) {
      if (panel->close_enabled()) return true;
      frame();
    }
    return false;
  }
  // A number of a record as it stands in the file on disk, not in the writer's queue.
  double on_disk(const char* rel, const char* key) {
    // This reads the file directly and does not flush first, so a payment still waiting to be
    // written would be noticed. A missing record, a missing key or a value that is no number gives
    // -1, which differs from every figure expected here.
    const RecordRead r = RecordStore::read_file(dir.path(), rel, build::save_pass_phrase);
    if (!r.found() || !r.value.contains(key) || !r.value.at(key).is_number()) return -1;
    return r.value.at(key).get<double>();
  }
};

TEST_F(RewardFixture, ASweepIsPaidAndOnDiskBeforeItsCountUpShowsIt) {
  struct Case {
    std::int64_t exp, suipian, gold;  // totals after the rate
    std::int64_t start_level, start_exp;
    QStringList amounts;  // gold, experience, fragments, at the end
    QString percentage;
    QString level_text;
    bool level_up;
    std::int64_t end_level, end_exp;
  };
  // The figure in brackets is what is paid: in these rows the whole part of amount times rate,
  // plus one. So 40 at 130% is 52 and pays 53, 123 is 159.9 and pays 160, and 0 still pays 1. In
  // the last row 369 is exactly 121 + 248, so level 3 starts at 0.
  const std::vector<Case> cases = {
      {0, 0, 0, 1, 0, {"0(1)", "0(1)", "0(1)"}, "100%", "LEVEL 1", false, 1, 1},
      // 160 experience: 21 to fill level 1, 139 into level 2.
      {123,
       9,
       40,
       1,
       100,
       {"40(53)", "123(160)", "9(12)"},
       "130%",
       "LEVEL 1  ->  LEVEL 2",
       true,
       2,
       139},
      // 121 + 248 + 10: two level-ups keep the first level on the left.
      {368, 0, 0, 1, 0, {"0(1)", "368(369)", "0(1)"}, "100%", "LEVEL 1  ->  LEVEL 3", true, 3, 0},
  };
  for (const Case& c : cases) {
    player().level = c.start_level;
    player().exp = c.start_exp;
    // Gold and fragments are not reset between rows, so each row compares with what it started
    // from.
    const std::int64_t gold = goods().gold_coin;
    const std::int64_t suipian = goods().suipian;
    const Saodang::Plan plan = Saodang::plan_from_totals(c.exp, c.suipian, c.gold, {});
    panel->run_saodang({}, plan);

    // Paid before a single frame: the records on disk already hold it.
    EXPECT_EQ(player().level, c.end_level);
    EXPECT_EQ(player().exp, c.end_exp);
    EXPECT_EQ(on_disk(PlayerInfo::file_name, "level"), c.end_level);
    EXPECT_EQ(on_disk(PlayerInfo::file_name, "exp"), c.end_exp);
    EXPECT_EQ(on_disk(GoodsInfo::file_name, "gold_coin"), gold + plan.final_gold);
    EXPECT_EQ(on_disk(GoodsInfo::file_name, "suipian"), suipian + plan.final_suipian);

    EXPECT_TRUE(panel->shown());
    EXPECT_TRUE(panel->sweep_shown());
    EXPECT_FALSE(panel->close_enabled());
    EXPECT_TRUE(panel->run_num());
    EXPECT_EQ(panel->progress_max(), plan.max_num);
    // The count-up lasts max_num frames.
    for (std::int64_t i = 0; i < plan.max_num; ++i) frame();
    EXPECT_EQ(panel->progress_value(), plan.max_num);
    // The experience stage has not begun when the amounts have finished counting, so the level
    // texts are checked only after the close button opens.
    EXPECT_FALSE(panel->exp_shown());
    ASSERT_TRUE(until_closable());
    EXPECT_EQ(panel->amount_texts(), c.amounts) << c.exp;
    EXPECT_EQ(panel->percentage_text(), c.percentage);
    EXPECT_EQ(panel->level_text(), c.level_text);
    EXPECT_EQ(panel->level_up_shown(), c.level_up);
    // A level needs 120 times itself plus its cube: 121 for level 1, 248 for level 2 and 387 for
    // level 3.
    EXPECT_EQ(panel->exp_caption(),
              QStringLiteral("%1 / %2").arg(c.end_exp).arg(
                  120 * c.end_level + c.end_level * c.end_level * c.end_level));
    // The show paid nothing more.
    EXPECT_EQ(player().level, c.end_level);
    EXPECT_EQ(player().exp, c.end_exp);
    EXPECT_EQ(goods().gold_coin, gold + plan.final_gold);
    panel->close();
    EXPECT_FALSE(panel->shown());
  }
}

TEST_F(RewardFixture, EveryCardWonIsThePlayersAtOnceAndShownByTheLastTick) {
  // Gongji2Card is listed twice on purpose: a repeated card is neither merged nor dropped, and the
  // order is kept.
  const QStringList cards = {"Gongji2Card", "Gedang2Card", "Gongji1Card", "BrokeMpCard",
                             "Gongji2Card"};
  const qsizetype owned = player().hasCard.size();
  panel->run_saodang({}, Saodang::plan_from_totals(30, 3, 3, cards));
  EXPECT_EQ(player().hasCard.size(), owned + 5);
  EXPECT_EQ(player().hasCard.mid(owned), cards);
  // The cards already belong to the player here, but the panel's list of won cards fills only as
  // its ticks show them.
  EXPECT_TRUE(panel->won_card_ids().isEmpty());
  EXPECT_FALSE(panel->won_shown());
  while (panel->run_num()) frame();
  // The ticks may have shown some already; the last one shows the rest, in order.
  while (!panel->add_level()) frame();
  EXPECT_EQ(panel->won_card_ids(), cards);
  EXPECT_TRUE(panel->pending_cards().isEmpty());
  EXPECT_TRUE(panel->won_shown());
  ASSERT_TRUE(until_closable());
  panel->close();
  EXPECT_TRUE(panel->won_card_ids().isEmpty());
  EXPECT_TRUE(panel->sweep_cards().isEmpty());
}

TEST_F(RewardFixture, TheCloseButtonWaitsForThePayOutEvenBehindAPlainNotice) {
  panel->run_saodang({}, Saodang::plan_from_totals(40, 2, 2, {}));
  // Ten frames leave the sweep in the middle of its show, so the close() that follows has to be
  // ignored.
  for (int i = 0; i < 10; ++i) frame();
  panel->close();
  EXPECT_TRUE(panel->shown()) << "a sweep cannot be closed half shown";

  // The notice covers the sweep without ending it: the show goes on underneath and still decides
  // when the panel may close.
  panel->set_get_some_thing(QStringLiteral("恭喜获得卡牌碎片 × 3"), QString());
  EXPECT_TRUE(panel->text_shown());
  EXPECT_EQ(panel->text(), QStringLiteral("恭喜获得卡牌碎片 × 3"));
  EXPECT_EQ(panel->card(), nullptr);
  EXPECT_FALSE(panel->sweep_shown());
  EXPECT_FALSE(panel->close_enabled());
  ASSERT_TRUE(until_closable());
  EXPECT_EQ(panel->level_text(), QStringLiteral("LEVEL 1"));
  // 40 experience pays 41 at the plain rate, which stays below the 121 of level 1.
  EXPECT_EQ(panel->exp_caption(), QStringLiteral("41 / 121"));

  panel->close();
  panel->set_get_some_thing(QStringLiteral("恭喜获得卡牌"), QStringLiteral("Gongji2Card"));
  ASSERT_NE(panel->card(), nullptr);
  // With no sweep running, a notice can be closed at once.
  EXPECT_TRUE(panel->close_enabled());
}

TEST_F(RewardFixture, ASweepOverBeatenEnemiesPaysWhatItShowsEveryTime) {
  // The second round starts from the balance the first one raised, so a sweep that paid only once
  // would fail here.
  for (int round = 0; round < 2; ++round) {
    const std::int64_t gold = goods().gold_coin;
    const std::int64_t suipian = goods().suipian;
    panel->set_get_some_thing_from_saodang(
        {QStringLiteral("小工"), QStringLiteral("刀锯坊"), QStringLiteral("陈肥己")});
    ASSERT_EQ(panel->sweep_cards().size(), 2) << "only enemies are swept";
    // The plan is read anew in each round, because its figures belong to the sweep that has just
    // started.
    const Saodang::Plan& plan = panel->plan();
    EXPECT_GT(plan.add_exp, 0);
    EXPECT_EQ(goods().gold_coin, gold + plan.final_gold);
    EXPECT_EQ(goods().suipian, suipian + plan.final_suipian);
    ASSERT_TRUE(until_closable());
    const QStringList amounts = panel->amount_texts();
    EXPECT_EQ(amounts.at(0), QStringLiteral("%1(%2)").arg(plan.add_goid_icon).arg(plan.final_gold));
    panel->close();
  }
}

}  // namespace
}  // namespace wuxin
