/*
 * Works a card furnace on a fresh game kept in a temporary folder: decomposing cards into
 * fragments, fusing a card out of a chosen bag, and raising the furnace's level. The tests set the
 * stock of goods and the player's cards directly, enter a mode with fenjie_mode() or
 * ronghe_mode(), and then press the same buttons a player would. Results are read back from the
 * goods, from the furnace's texts and slots, and from the notices and rewards caught on the signal
 * bus. A last test checks the arithmetic of the drag scrolling by itself.
 */
#include "screens/furnace/card_furnace.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/player_info.h"
#include "game/game.h"
#include "goods/furnace_levels.h"
#include "goods/goods_info.h"
#include "support/temp_dir.h"
#include "world/signal_bus.h"

namespace wuxin {
namespace {

// A furnace opened on a fresh game, its notices and reward notices kept.
struct CardFurnaceTest : ::testing::Test {
  // The order of these members matters, since they are destroyed in reverse: the furnace goes
  // before the game it was built on, and the game before the folder that holds its data.
  testing::TempDir dir;
  std::unique_ptr<Game> game;
  std::unique_ptr<CardFurnace> furnace;
  std::vector<std::pair<QString, QString>> notices, rewards;
  int hidden = 0;

  CardFurnaceTest() {
    GameOptions options;
    options.data_dir = dir.path();
    game = std::make_unique<Game>(std::move(options));
    SignalBus& bus = game->signal_bus();
    QObject::connect(&bus, &SignalBus::show_info_dia,
                     [this](const QString& i, const QString& t) { notices.emplace_back(i, t); });
    QObject::connect(&bus, &SignalBus::get_something_info,
                     [this](const QString& i, const QString& c) { rewards.emplace_back(i, c); });
    QObject::connect(&bus, &SignalBus::hide_kapai_ronglu, [this] { ++hidden; });
    // Comes after the connections, so a notice raised while the furnace is being built would be
    // caught too.
    reopen();
  }
  // Builds a new furnace on the same game, so whatever it shows afterwards comes from the game's
  // state and not from the old furnace.
  void reopen() { furnace = std::make_unique<CardFurnace>(*game); }
  GoodsInfo& goods() { return game->goods_info(); }
  PlayerInfo& player() { return game->player_info(); }
  SelectCardList& list() { return furnace->select_card_list(); }
  // The places, from 1 to 9, whose slot is shown. Which places are used depends on the level: 5
  // alone at level 1, 4 and 6 at level 2, and 4 to 6 at level 3.
  std::vector<int> shown_places() {
    std::vector<int> places;
    for (int p = 1; p <= 9; ++p)
      if (furnace->slot_at(p).shown()) places.push_back(p);
    return places;
  }
  // The button text of each entry, with a dash for a disabled one, so that one comparison covers
  // both the text and whether it can be pressed.
  QStringList buttons() {
    QStringList texts;
    for (const auto& e : list().entries())
      texts << (e->enabled() ? e->button_text() : QStringLiteral("-"));
    return texts;
  }
  // Gives an empty pair when there has been no notice, so a check on it fails cleanly instead of
  // reading past an empty list.
  std::pair<QString, QString> last_notice() {
    return notices.empty() ? std::pair<QString, QString>{} : notices.back();
  }
};

TEST_F(CardFurnaceTest, UpgradePricesFromLevelOneToNineFollowTheTable) {
  struct Row {
    std::int64_t level, price;
  };
  const Row table[] = {{1, 6}, {2, 7}, {3, 9}, {4, 11}, {5, 15}, {6, 21}, {7, 31}, {8, 47}};
  furnace->fenjie_mode();
  std::int64_t total = 0;
  for (const Row& r : table) {
    // The rows form a chain: the upgrade made in one row must leave the level the next row starts
    // from, and going on with a wrong level would only pile up errors.
    ASSERT_EQ(goods().ronglu_level, r.level);
    EXPECT_EQ(furnace_levels::upgrade_price(r.level), r.price);
    // Qt's arg() fills both places marked %1 with the level and %2 with the price, so level 1
    // reads 1, 1 and 6.
    EXPECT_EQ(furnace->info_text(),
              QStringLiteral("熔炉Level：%1\n可同时分解%1张卡牌\n升级下一级熔炉需要%2张熔炉碎片")
                  .arg(r.level)
                  .arg(r.price));
    EXPECT_TRUE(furnace->upgrade_visible());
    // Set to exactly the price, which shows that the price itself is enough; the check for zero
    // afterwards shows that no more and no less is taken.
    goods().ronglusuipian = r.price;
    furnace->upgrade();
    total += r.price;
    EXPECT_EQ(goods().ronglusuipian, 0);
    EXPECT_EQ(last_notice(),
              std::make_pair(QStringLiteral("消耗熔炉碎片 %1 ,熔炉等级已提升").arg(r.price),
                             QStringLiteral("T5")));
    EXPECT_EQ(shown_places().size(), static_cast<std::size_t>(r.level + 1))
        << "the slots follow an upgrade made in decompose mode";
  }
  EXPECT_EQ(total, 147);
  EXPECT_EQ(goods().ronglu_level, 9);
  EXPECT_FALSE(furnace->upgrade_visible());
  EXPECT_EQ(furnace->info_text(),
            QStringLiteral("熔炉Level：9\n可同时分解9张卡牌\n已升至满级,无法继续升级"));
  furnace->ronghe_mode();
  EXPECT_EQ(furnace->info_text(),
            QStringLiteral("熔炉Level：9\n可融合等级为9卡包中的卡牌\n已升至满级,无法继续升级"));

  // The new furnace starts at level 9 without being told, so the level is held outside the furnace
  // object.
  reopen();
  EXPECT_EQ(furnace->level_text(), QStringLiteral("LEVEL:9"))
      << "the level was saved with the goods";
}

TEST_F(CardFurnaceTest, AnUpgradeOneFragmentShortChangesNothing) {
  furnace->fenjie_mode();
  // The step from level 1 costs 6, so 5 is the largest stock that must be refused.
  goods().ronglusuipian = 5;
  furnace->upgrade();
  EXPECT_EQ(last_notice(),
            std::make_pair(QStringLiteral("提升熔炉等级所需碎片不足！当前拥有：5，共需要：6"),
                           QStringLiteral("T5")));
  EXPECT_EQ(goods().ronglusuipian, 5);
  EXPECT_EQ(goods().ronglu_level, 1);
  EXPECT_EQ(shown_places(), std::vector<int>{5});
}

TEST_F(CardFurnaceTest, TheStripShowsAPickedLevelWithoutTheUpgradeUntilThePictureIsTappedAgain) {
  EXPECT_FALSE(furnace->info_visible());
  furnace->press_picture();
  EXPECT_FALSE(furnace->strip_shown()) << "no strip before a mode is chosen";
  furnace->ronghe_mode();
  furnace->press_picture();
  ASSERT_TRUE(furnace->strip_shown());
  // Picks a level to look at, not to own: the text takes level 4 and its price of 11, while the
  // furnace itself stays at level 1, as the end of the test shows.
  furnace->change_ronglu("4");
  EXPECT_EQ(
      furnace->info_text(),
      QStringLiteral("熔炉Level：4\n可融合等级为4卡包中的卡牌\n升级下一级熔炉需要11张熔炉碎片"));
  EXPECT_FALSE(furnace->upgrade_visible());
  furnace->press_picture();
  EXPECT_FALSE(furnace->strip_shown());
  EXPECT_TRUE(furnace->upgrade_visible());
  EXPECT_TRUE(furnace->info_text().startsWith(QStringLiteral("熔炉Level：1\n")));
}

TEST_F(CardFurnaceTest, TheSelectionIsLimitedToTheLevelFirstComeFirstServed) {
  // The same card stands at places 0 and 2 on purpose. The selection holds card names, so the two
  // copies cannot be told apart once the list is opened again.
  player().hasCard = {"Gongji1Card", "Gedang1Card", "Gongji1Card"};
  goods().fenjiefu = 1;
  furnace->fenjie_mode();
  furnace->open_select();
  ASSERT_TRUE(list().shown());
  EXPECT_EQ(list().entries()[0]->line(), QStringLiteral("分解获得卡牌碎片：1"));
  // At level 1 this one choice fills the selection, so the other entries are disabled until it is
  // taken back.
  list().press(2);
  EXPECT_EQ(buttons(), (QStringList{"-", "-", "取消选择"}))
      << "level 1: one card, the rest disabled";
  list().press(0);
  EXPECT_EQ(furnace->selection(), QStringList{"Gongji1Card"}) << "a disabled entry does nothing";
  list().close();
  EXPECT_NE(furnace->slot_at(5).card_view(), nullptr);
  EXPECT_TRUE(furnace->slot_at(5).add_dimmed());

  // Reopened, the first listed copy of the selected card is the one marked.
  furnace->open_select();
  EXPECT_EQ(buttons(), (QStringList{"取消选择", "-", "-"}));
  list().press(0);
  EXPECT_EQ(buttons(), (QStringList{"选择", "选择", "选择"}));
  EXPECT_TRUE(furnace->selection().isEmpty());
  list().press(1);
  list().close();
  EXPECT_EQ(furnace->selection(), QStringList{"Gedang1Card"});

  // One card chosen out of one possible is a full selection, so there is no warning and no second
  // press.
  furnace->fenjie_confirm();
  EXPECT_TRUE(notices.empty()) << "a full selection decomposes at once";
  EXPECT_EQ(player().hasCard, (QStringList{"Gongji1Card", "Gongji1Card"}));
  EXPECT_EQ(goods().suipian, 1);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0], std::make_pair(QStringLiteral("恭喜获得卡牌碎片 × 1"), QString()));
  EXPECT_TRUE(furnace->selection().isEmpty());
  EXPECT_EQ(furnace->slot_at(5).card_view(), nullptr);
  EXPECT_FALSE(furnace->fenjie_confirm_enabled()) << "the only 分解符 is spent";
  EXPECT_EQ(furnace->fenjie_text(), QStringLiteral("分解需消耗一张分解符\n当前拥有分解符：0"));
}

TEST_F(CardFurnaceTest, ASmallSelectionAtLevelThreeWarnsOnceThenDecomposes) {
  goods().ronglu_level = 3;
  goods().fenjiefu = 2;
  player().hasCard = {"Gongji1Card", "Gongji1Card", "Gongji1Card", "Gedang1Card"};
  furnace->fenjie_mode();
  EXPECT_EQ(shown_places(), (std::vector<int>{4, 5, 6}));
  // With nothing selected the press is refused outright with a T5 notice. The request to press
  // again is kept for a selection that is too small but not empty.
  furnace->fenjie_confirm();
  EXPECT_EQ(last_notice(),
            std::make_pair(QStringLiteral("未选择要分解的卡片,无法分解"), QStringLiteral("T5")));

  furnace->open_select();
  list().press(0);
  list().close();
  // Drops the refusal above, so that the count of one below stands for the warning alone.
  notices.clear();
  furnace->fenjie_confirm();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(
      notices[0],
      std::make_pair(
          QStringLiteral("当前选择分解数量小于当前熔炉总可分解数量，确认分解请再次点击该按钮"),
          QStringLiteral("BASE")));
  EXPECT_EQ(player().hasCard.size(), 4);
  furnace->fenjie_confirm();
  EXPECT_EQ(notices.size(), 1u) << "warned once";
  EXPECT_EQ(player().hasCard.size(), 3);
  EXPECT_EQ(goods().suipian, 1);

  // Three copies, two selected: one is left.
  furnace->open_select();
  list().press(0);
  list().press(1);
  list().close();
  furnace->fenjie_confirm();  // the warning again, since the mode was entered anew
  furnace->fenjie_confirm();
  EXPECT_EQ(player().hasCard, (QStringList{"Gedang1Card"}));
  // One fragment from the first card and two from the next two make 3.
  EXPECT_EQ(goods().suipian, 3);
  // A decomposition costs one of these however many cards it takes: two decompositions used up
  // both, though three cards went in.
  EXPECT_EQ(goods().fenjiefu, 0);
}

TEST_F(CardFurnaceTest, AnUpgradeInDecomposeModeRaisesTheLimitAndTheWarningThreshold) {
  goods().fenjiefu = 1;
  goods().ronglusuipian = 6;
  furnace->fenjie_mode();
  // The player's cards are left as the fresh game gives them; the checks below count two.
  furnace->open_select();
  list().press(0);
  list().close();
  // The selection was full at level 1 but is one card out of two after this upgrade. The confirm
  // below therefore has to warn and leave both cards in place, even though the choice was made
  // before the upgrade.
  furnace->upgrade();
  EXPECT_EQ(shown_places(), (std::vector<int>{4, 6}));
  EXPECT_NE(furnace->slot_at(4).card_view(), nullptr) << "the selection stays in the first slot";
  furnace->open_select();
  EXPECT_EQ(buttons(), (QStringList{"取消选择", "选择"})) << "a second card may now be chosen";
  list().close();
  furnace->fenjie_confirm();
  EXPECT_EQ(last_notice().second, QStringLiteral("BASE"));
  EXPECT_EQ(player().hasCard.size(), 2);
}

TEST_F(CardFurnaceTest, TheBagChooserUnlocksAtExactlyThePriceAndChoosesForTheFusion) {
  BagChooser& chooser = furnace->chooser();
  furnace->ronghe_mode();
  EXPECT_FALSE(furnace->ronghe_confirm_enabled());
  goods().ronghefu = 1;
  // The mode is entered again because the stock was changed behind the furnace's back, and the
  // text and the confirm button are checked against the new count.
  furnace->ronghe_mode();
  EXPECT_EQ(furnace->ronghe_text(), QStringLiteral("融合需消耗一张融合符\n当前拥有融合符：1"));
  furnace->ronghe_confirm();
  EXPECT_EQ(last_notice().first, QStringLiteral("未选择要融合的卡包,无法融合"));

  furnace->open_bag_chooser();
  ASSERT_EQ(chooser.entries().size(), 2u);
  EXPECT_EQ(chooser.entries()[0]->text(),
            QStringLiteral("LEVEL:1\n已解锁\n每次融合新卡片需卡牌碎片 5 张"));
  EXPECT_EQ(chooser.entries()[0]->action_text(), QStringLiteral("选择"));
  EXPECT_EQ(chooser.entries()[1]->text(),
            QStringLiteral("LEVEL:1\n未解锁\n解锁该卡包需卡包碎片 10 张"));
  chooser.show_preview(1);
  EXPECT_EQ(chooser.preview().size(), 3u);

  goods().kabaosuipian = 9;
  // The same action means two things: on a locked bag it tries to unlock it, on an unlocked one it
  // chooses it. With 9 fragments of 10 it fails and the bag stays locked; with 10 it unlocks, and
  // it takes one more press to choose it.
  chooser.action(1);
  EXPECT_EQ(last_notice(),
            std::make_pair(QStringLiteral("解锁卡包：“增益卡包”所需卡包碎片不足，当前拥有 9 / 10"),
                           QStringLiteral("T5")));
  EXPECT_EQ(chooser.entries()[1]->action_text(), QStringLiteral("兑换"));
  goods().kabaosuipian = 10;
  chooser.action(1);
  EXPECT_EQ(last_notice(),
            std::make_pair(QStringLiteral("已花费卡包碎片： 10 ，成功解锁卡包： 增益卡包"),
                           QStringLiteral("T5")));
  EXPECT_EQ(goods().kabaosuipian, 0);
  EXPECT_EQ(chooser.entries()[1]->action_text(), QStringLiteral("选择"));
  EXPECT_TRUE(chooser.shown()) << "unlocking does not choose";
  chooser.action(1);
  EXPECT_FALSE(chooser.shown());
  ASSERT_TRUE(furnace->chosen_bag().has_value());
  EXPECT_EQ(
      furnace->bag_row_text(),
      QStringLiteral("当前选择卡包：增益卡包\n当前卡包需要熔炉等级：1\n当前卡包融合需卡牌碎片：5"));
  EXPECT_TRUE(furnace->bag_button_dimmed());

  // One fragment short of the 5 this bag needs: the refusal names both numbers, and no card is
  // added.
  goods().suipian = 4;
  furnace->ronghe_confirm();
  EXPECT_EQ(last_notice().first, QStringLiteral("卡牌碎片不足，无法融合！\n4/5"));
  EXPECT_EQ(player().hasCard.size(), 2);
  goods().suipian = 5;
  furnace->ronghe_confirm();
  EXPECT_EQ(goods().suipian, 0);
  EXPECT_EQ(goods().ronghefu, 0);
  ASSERT_EQ(player().hasCard.size(), 3);
  // Which card comes out is left open; it just has to be one of the chosen bag's cards. The size
  // is asserted first, so last() never reads an empty list.
  EXPECT_TRUE(furnace->chosen_bag()->cards.contains(player().hasCard.last()));
  EXPECT_FALSE(furnace->ronghe_confirm_enabled());
  EXPECT_TRUE(furnace->chosen_bag().has_value()) << "the bag stays chosen";
}

TEST_F(CardFurnaceTest, ABagAboveTheFurnaceLevelIsRefused) {
  goods().ronghefu = 1;
  // Fragments and the fusion item are in good supply, so the level of the bag is the one reason
  // left for a refusal.
  goods().suipian = 10;
  furnace->ronghe_mode();
  furnace->open_bag_chooser();
  furnace->chooser().action(0);
  // A level-2 bag, as a later bag would be.
  CardBag high = *furnace->chosen_bag();
  high.LEVEL = 2;
  // Sends the altered copy by the signal that reports a chosen bag, since both bags in the chooser
  // are of level 1. The furnace has to compare the level again when confirming.
  emit furnace->chooser().chack_card_bag(high);
  furnace->ronghe_confirm();
  EXPECT_EQ(last_notice().first, QStringLiteral("熔炉等级不足，无法融合卡牌"));
  EXPECT_EQ(goods().suipian, 10);
}

TEST_F(CardFurnaceTest, ClosingRaisesHideKapaiRongluOnce) {
  furnace->close();
  // A second close must stay silent, or listeners would be told twice that the furnace is gone.
  furnace->close();
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace wuxin

namespace wuxin {
namespace {

TEST(DragScrollTest, TheContentFollowsThePointerWithinItsEndsAndAStillPressIsATap) {
  DragScroll scroll;
  // 1000 of content in a view of 400 leaves offsets from 0 to 600.
  scroll.set_extent(1000, 400);
  scroll.press(300);
  scroll.move(100);
  EXPECT_EQ(scroll.offset(), 200) << "one to one";
  // From the press at 300 this would be an offset of 1200, so it is held at 600. Releasing after
  // such a move is not a tap.
  scroll.move(-900);
  EXPECT_EQ(scroll.offset(), 600) << "held at the far end";
  EXPECT_FALSE(scroll.release(-900));
  scroll.press(50);
  // 750 px back from an offset of 600 would give -150, so it is held at 0.
  scroll.move(800);
  EXPECT_EQ(scroll.offset(), 0) << "held at the near end";
  EXPECT_FALSE(scroll.release(800));
  scroll.press(120);
  // A shift of 3 px still counts as holding still, so a slightly unsteady finger can tap.
  EXPECT_TRUE(scroll.release(123));
  // If the press at 120 were still in force, this move would scroll to 120.
  scroll.move(0);
  EXPECT_EQ(scroll.offset(), 0) << "no drag without a press";
}

}  // namespace
}  // namespace wuxin
