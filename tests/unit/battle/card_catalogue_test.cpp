/*
 * Holds the cards of the game to a table of expected values, then checks the bags, the identifier
 * filter and the random draws. The table serves twice: its rows are compared with freshly built
 * cards, and its identifiers must match the draw pool. The draw tests hand chosen indexes to
 * ScriptedRandom, so their results rest on the order of the pool, and a change to the bags changes
 * the expected rewards as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/card_manager.h"
#include "foundation/random.h"
#include "unit/battle/qt_print.h"

namespace wuxin {
namespace {

// One row of expected values. The name on the card and the name get_card_name returns can differ:
// Gongji1Card is 打击 on its face and 攻击1 in the catalogue.
struct Catalogued {
  const char* id;
  const char* name;
  const char* catalogue_name;
  const char* type;
  const char* cost_key;
  CardValue cost;
  const char* effect_key;
  CardValue effect;
  bool can_delete, use_once, show_use_info, held;
  const char* info;
};

// Must stay above catalogue: both are built at start-up in the order they are written, and rows of
// the table copy this text as their cost and effect.
const QString x = QStringLiteral("x");

const std::vector<Catalogued> catalogue = {
    {"Gongji1Card", "打击", "攻击1", "攻击", "tili", 1, "shanghai", 1, true, true, true, false,
     "造成1点伤害\n"},
    {"Gongji2Card", "打击二", "攻击2", "攻击", "tili", 1, "shanghai", 2, true, true, true, false,
     "造成2点伤害\n"},
    {"FenliyijiCard", "奋力一击", "奋力一击", "攻击", "tili", x, "shanghai", x, true, true, true,
     false, "消耗全部x点体力造成x点伤害\n"},
    {"AddMp1Buff", "冥想", "冥想", "增益", "tili", 1, "addMp", 1, false, true, true, false,
     "增加1点精神\n"},
    {"Gedang1Card", "防御", "格挡1", "伺机", "jingshen", 1, "gedang", 1, true, true, true, true,
     "格挡1点伤害\n"},
    {"Gedang2Card", "防御二", "格挡2", "伺机", "jingshen", 1, "gedang", 2, true, true, true, true,
     "格挡2点伤害\n"},
    {"Zhuanzhufangyu", "防御专注", "防御专注", "伺机", "jingshen", x, "gedang", x, true, false,
     true, true, "消耗全部x点精神格挡x点伤害\n"},
    {"LessAp1Buff", "虚弱", "虚弱", "减益", "jingshen", 1, "lessAp", 1, true, true, true, true,
     "对方回合开始时其减少1点体力\n"},
    {"AddAp1Buff", "充盈", "充盈", "增益", "jingshen", 1, "addAp", 1, false, true, true, true,
     "回合开始时己方增加1点体力\n"},
    {"BrokeMpCard", "混乱", "混乱", "增益", "jingshen", 2, "brokeMp", 1, false, true, false, false,
     "随机破坏1张对方已打出的精神卡牌\n"},
};

TEST(CardCatalogue, EveryCardHasItsFaceCostEffectFlagsAndDescription) {
  for (const Catalogued& c : catalogue) {
    SCOPED_TRACE(c.id);
    // No owner is needed, as the card is only looked at and never played.
    const CardPtr card = CardManager::getCard(QString::fromLatin1(c.id), nullptr);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->identifier(), c.id);
    EXPECT_EQ(card->name_of_card, QString::fromUtf8(c.name));
    EXPECT_EQ(CardManager::get_card_name(QString::fromLatin1(c.id)),
              QString::fromUtf8(c.catalogue_name));
    EXPECT_EQ(card->card_type, QString::fromUtf8(c.type));
    EXPECT_EQ(card->need_type, QStringList{c.cost_key});
    // The whole map is compared, so a second cost that should not be there fails just like a wrong
    // amount.
    EXPECT_EQ(card->need_of_card, (std::map<QString, CardValue>{{c.cost_key, c.cost}}));
    EXPECT_EQ(card->result_of_card, (std::map<QString, CardValue>{{c.effect_key, c.effect}}));
    EXPECT_EQ(card->can_delete, c.can_delete);
    EXPECT_EQ(card->use_once, c.use_once);
    EXPECT_EQ(card->show_use_info, c.show_use_info);
    EXPECT_EQ(card->is_held_when_played(), c.held);
    EXPECT_EQ(card->card_info, QString::fromUtf8(c.info));
    EXPECT_FALSE(card->pic_of_card);
    EXPECT_TRUE(card->card_entry.isEmpty());
    EXPECT_EQ(card->card_level, 1);
  }
  // An identifier that does not exist gives a null card. Case counts as well: gongji1card differs
  // from a real identifier only in its capitals.
  EXPECT_FALSE(CardManager::getCard(QStringLiteral("Gongji3Card"), nullptr));
  EXPECT_FALSE(CardManager::is_card(QStringLiteral("gongji1card")));
}

TEST(CardCatalogue, TheTwoBagsHoldTheTenCardsOnceEachInBagOrder) {
  const auto& bags = CardManager::all_card_bag();
  ASSERT_EQ(bags.size(), 2u);
  EXPECT_EQ(bags[0].name, "基础卡包");
  EXPECT_EQ(bags[1].name, "增益卡包");
  EXPECT_EQ(bags[0].LEVEL, 1);
  EXPECT_EQ(bags[1].LEVEL, 1);
  QStringList ids;
  for (const Catalogued& c : catalogue) ids << c.id;
  QStringList pool = CardManager::draw_pool();
  // The order is part of the check because draws pick by index: 0 is Gongji1Card, 6 is Gedang2Card
  // and 9 is AddMp1Buff.
  EXPECT_EQ(pool, (QStringList{"Gongji1Card", "Gedang1Card", "FenliyijiCard", "Zhuanzhufangyu",
                               "BrokeMpCard", "Gongji2Card", "Gedang2Card", "LessAp1Buff",
                               "AddAp1Buff", "AddMp1Buff"}));
  // The table follows another order than the pool, so both copies are sorted before they are
  // compared. A missing or repeated card still shows.
  pool.sort();
  ids.sort();
  EXPECT_EQ(pool, ids);
  EXPECT_EQ(CardManager::level_1_card_bag().size(), 2u);
}

TEST(CardCatalogue, UnknownIdentifiersAreDroppedWhereTheyAreRead) {
  // The unknown name and the empty one are left out, and the known cards keep their order.
  EXPECT_EQ(CardManager::known_cards({"Gongji1Card", "Nothing", "Gedang1Card", ""},
                                     QStringLiteral("a test")),
            (QStringList{"Gongji1Card", "Gedang1Card"}));
}

TEST(CardDraws, FightRewardsMayRepeatAndShopRedrawsOnlyNeighbours) {
  struct Case {
    std::vector<std::int64_t> picks;
    QStringList (*draw)(Random&);
    QStringList expected;
    std::size_t draws;
  };
  // The shop draws i, j and k before it compares them. With 3, 3, 5, 5, 6 they start as 3, 3, 5; j
  // is drawn again as 5, which now equals k, so k becomes 6. With 1, 1, 8, 1 the new j is 1 again
  // and is kept, since each comparison is made once.
  const std::vector<Case> cases = {
      {{0, 0}, CardManager::get_fight_result_card, {"Gongji1Card", "Gongji1Card"}, 2},
      {{9, 7}, CardManager::get_fight_result_card, {"AddMp1Buff", "LessAp1Buff"}, 2},
      // i, j, k all different: no redraw.
      {{0, 1, 2},
       CardManager::get_shop_result_card,
       {"Gongji1Card", "Gedang1Card", "FenliyijiCard"},
       3},
      // i == j: j again; then j == k: k again.
      {{3, 3, 5, 5, 6},
       CardManager::get_shop_result_card,
       {"Zhuanzhufangyu", "Gongji2Card", "Gedang2Card"},
       5},
      // i == k is never tested, and a redraw may repeat.
      {{4, 2, 4},
       CardManager::get_shop_result_card,
       {"BrokeMpCard", "FenliyijiCard", "BrokeMpCard"},
       3},
      {{1, 1, 8, 1},
       CardManager::get_shop_result_card,
       {"Gedang1Card", "Gedang1Card", "AddAp1Buff"},
       4},
  };
  for (const Case& c : cases) {
    ScriptedRandom random;
    for (const auto v : c.picks) random.push(v);
    EXPECT_EQ(c.draw(random), c.expected);
    // The number of calls shows a missing or needless redraw even where the cards come out right.
    EXPECT_EQ(random.asked().size(), c.draws);
    // Both ends are included: the pool has ten cards, and 9 is a valid pick.
    for (const auto& [lo, hi] : random.asked()) EXPECT_EQ(std::pair(lo, hi), std::pair(0l, 9l));
    EXPECT_EQ(random.errors(), 0);
  }
  ScriptedRandom one{6};
  EXPECT_EQ(CardManager::get_one_card(one), "Gedang2Card");
}

}  // namespace
}  // namespace wuxin
