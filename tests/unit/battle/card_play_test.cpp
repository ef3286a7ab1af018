/*
 * Plays single cards between two fake fighters and checks what they pay, cause and say. The
 * fixture joins the fighters to one FightInfo and writes the signals down in order, so a test
 * reads the outcome of a play from that list. Some tests call the card's own steps, on_card_used
 * for the cost and then on_card_work for the effect. Others go through card_play::card_used, which
 * also sends the card on its route. Gauges are set by hand before a play, as the cost depends on
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QObject>

#include "battle/card_manager.h"
#include "battle/card_play.h"
#include "unit/battle/fake_combatant.h"

namespace wuxin {
namespace {

using testing::FakeCombatant;

// Every gauge signal of the fight, as "signal amount".
struct CardPlayTest : ::testing::Test {
  // Must come before the fighters, whose initialisers take it.
  FightInfo fight;
  FakeCombatant player{fight, Side::player, 2, 2};
  FakeCombatant enemy{fight, Side::enemy, 2, 2};
  QStringList heard;

  CardPlayTest() {
    fight.player_combatant = &player;
    fight.enemy_combatant = &enemy;
    const auto hear = [this](auto signal, const char* name) {
      QObject::connect(&fight, signal, [this, name](std::int64_t n) {
        heard << QStringLiteral("%1 %2").arg(name).arg(n);
      });
    };
    // Hits are not in this list; tests read them from the hits of the fighter that was struck.
    hear(&FightInfo::less_player_ap, "less_player_ap");
    hear(&FightInfo::less_player_mp, "less_player_mp");
    hear(&FightInfo::less_enemy_ap, "less_enemy_ap");
    hear(&FightInfo::less_enemy_mp, "less_enemy_mp");
    hear(&FightInfo::add_player_ap, "add_player_ap");
    hear(&FightInfo::add_player_mp, "add_player_mp");
    hear(&FightInfo::add_enemy_ap, "add_enemy_ap");
    hear(&FightInfo::add_enemy_mp, "add_enemy_mp");
    hear(&FightInfo::remove_player_hold_card, "remove_player_hold_card");
    hear(&FightInfo::remove_enemy_hold_card, "remove_enemy_hold_card");
    // Texts go into the same list without an amount, so their place among the gauge signals is
    // kept.
    QObject::connect(&fight, &FightInfo::play_info_ani, [this](const QString& t) { heard << t; });
  }
  // The owner given here decides whose gauges pay and which side the effect falls on.
  CardPtr card(const char* id, FakeCombatant& owner) {
    return CardManager::getCard(QString::fromLatin1(id), &owner);
  }
};

// A card with two costs, which the catalogue does not have, for the two refusal texts.
class TwoCostCard final : public CardBase {
 public:
  explicit TwoCostCard(Combatant* owner) : CardBase(QStringLiteral("TwoCostCard"), owner) {
    need_of_card = {{CardKey::tili, std::int64_t{1}}, {CardKey::jingshen, std::int64_t{1}}};
    result_of_card = {{CardKey::shanghai, std::int64_t{1}}};
  }
};

TEST_F(CardPlayTest, CostsArePaidOrRefusedWithTheirTexts) {
  struct Case {
    const char* id;
    std::int64_t ap, mp;
    const char* result;
    QStringList paid;
  };
  // Costs are tried on both sides of the limit: BrokeMpCard needs 2 jingshen, so 1 is refused and
  // 2 is paid in full. An x card has no lower limit, so an empty gauge does not refuse it.
  const std::vector<Case> cases = {
      {"Gongji1Card", 1, 0, "over", {"less_player_ap 1"}},
      {"Gongji1Card", 0, 5, "体力不足", {}},
      {"Gedang1Card", 5, 0, "精神力不足", {}},
      {"BrokeMpCard", 0, 1, "精神力不足", {}},
      {"BrokeMpCard", 0, 2, "over", {"less_player_mp 2", "remove_enemy_hold_card 1"}},
      {"FenliyijiCard", 3, 0, "over", {"less_player_ap 3"}},
      {"FenliyijiCard", 0, 0, "over", {}},  // playable with nothing: pays nothing
      {"Zhuanzhufangyu", 0, 0, "over", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " AP " + std::to_string(c.ap) + " MP " + std::to_string(c.mp));
    heard.clear();
    player.set_gauge(Gauge::ap, c.ap);
    player.set_gauge(Gauge::mp, c.mp);
    const CardPtr k = card(c.id, player);
    // Asked before the play, while the gauges are untouched. It must agree with on_card_used: no
    // shortfall exactly when the answer is "over".
    const QString refusal = k->cost_shortfall();
    const QString result = k->on_card_used();
    EXPECT_EQ(result, QString::fromUtf8(c.result));
    EXPECT_EQ(refusal.isEmpty(), result == u"over");
    // The effect is a separate step and runs only once the cost has been accepted.
    if (result == u"over") k->on_card_work();
    QStringList paid = heard;
    // Drops gains and losses of the enemy's gauges so that the costs remain. The removal of a held
    // card is not filtered out, which is why the paid BrokeMpCard row lists it.
    paid.removeIf(
        [](const QString& s) { return s.startsWith("add_") || s.startsWith("less_enemy"); });
    EXPECT_EQ(paid, c.paid);
  }
  player.set_gauge(Gauge::ap, 0);
  player.set_gauge(Gauge::mp, 0);
  // With both gauges empty the two texts are joined, tili first, and nothing is entered as paid.
  TwoCostCard both(&player);
  EXPECT_EQ(both.on_card_used(), "体力不足精神力不足");
  EXPECT_TRUE(both.cost_of_card.empty());
}

TEST_F(CardPlayTest, AnXCardTakesAllItHasAndDescribesThatAmountAfterThePlay) {
  player.set_gauge(Gauge::ap, 3);
  const CardPtr strike = card("FenliyijiCard", player);
  EXPECT_EQ(strike->card_info, "消耗全部x点体力造成x点伤害\n");
  // The play takes the 3 AP there are, so x becomes 3 in the cost, in the hit and in the
  // description.
  EXPECT_TRUE(card_play::card_used(strike));
  EXPECT_EQ(strike->card_info, "造成3点伤害\n");
  // The gauge that was not asked is entered too, with 0.
  EXPECT_EQ(strike->cost_of_card, (std::map<QString, std::int64_t>{{"tili", 3}, {"jingshen", 0}}));
  EXPECT_EQ(strike->need_of_card.at("tili"),
            CardValue(QStringLiteral("x")));  // the face still asks x
  EXPECT_EQ(enemy.hits, (std::vector<std::int64_t>{3}));

  // With nothing left it is still played: a hit of 0 reaches the opponent.
  player.set_gauge(Gauge::ap, 0);
  // A new card is needed, as the first one now describes 3 points instead of x.
  const CardPtr empty = card("FenliyijiCard", player);
  EXPECT_TRUE(card_play::card_used(empty));
  EXPECT_EQ(empty->card_info, "造成0点伤害\n");
  EXPECT_EQ(enemy.hits, (std::vector<std::int64_t>{3, 0}));

  // The same rule with the other gauge and the other side: 4 MP make a block of 4. Here
  // on_card_used alone settles the text, before any effect has run.
  enemy.set_gauge(Gauge::mp, 4);
  const CardPtr guard = card("Zhuanzhufangyu", enemy);
  EXPECT_EQ(guard->on_card_used(), "over");
  EXPECT_EQ(guard->get_card_info(), "格挡4点伤害\n");
}

TEST_F(CardPlayTest, ABlockWearsDownOrIsUsedUpKeepingItsLastValue) {
  struct Case {
    std::int64_t block, hit;
    bool used_up;
    std::int64_t stored;
  };
  // A block of 5 hit for 2 goes on with 3. A hit equal to the block or larger uses it up, and then
  // the stored number stays as it was, 2 or 1, not 0. So callers must go by the returned flag to
  // know that a block is gone. A hit of 0 changes nothing.
  for (const Case& c :
       std::vector<Case>{{5, 2, false, 3}, {2, 2, true, 2}, {1, 3, true, 1}, {3, 0, false, 3}}) {
    const CardPtr guard = card("Zhuanzhufangyu", player);
    // This card's block is x until it is played, so a number is put in directly.
    guard->result_of_card[CardKey::gedang] = c.block;
    EXPECT_EQ(guard->gedang_shanghai(c.hit), c.used_up) << c.block << " " << c.hit;
    EXPECT_EQ(guard->effect(CardKey::gedang), c.stored);
  }
  // A card without a block answers false too, so false alone does not mean that a block still
  // stands.
  EXPECT_FALSE(card("Gongji1Card", player)->gedang_shanghai(3));
}

TEST_F(CardPlayTest, BuffsAndDebuffsPickTheirSideByTheOwner) {
  struct Case {
    const char* id;
    Side owner;
    bool buff, debuff;
    QStringList heard;
  };
  // A buff raises a gauge of the owner and a debuff lowers one of the opponent, so the same card
  // gives a different signal for each owner. The block card is neither and stays silent.
  const std::vector<Case> cases = {
      {"AddAp1Buff", Side::player, true, false, {"add_player_ap 1"}},
      {"AddAp1Buff", Side::enemy, true, false, {"add_enemy_ap 1"}},
      {"LessAp1Buff", Side::player, false, true, {"less_enemy_ap 1"}},
      {"LessAp1Buff", Side::enemy, false, true, {"less_player_ap 1"}},
      {"Gedang1Card", Side::player, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    heard.clear();
    const CardPtr k = card(c.id, c.owner == Side::player ? player : enemy);
    // Both calls are made on each card. The one that does not fit its kind must answer false and
    // emit nothing, or a second entry would appear in the list.
    EXPECT_EQ(k->work_buff(), c.buff);
    EXPECT_EQ(k->work_debuff(), c.debuff);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(CardPlayTest, APlayedCardGoesWhereItsKindSendsIt) {
  // Routes are kept apart from the effects, so each list can be checked by itself.
  QStringList routes;
  QObject::connect(&fight, &FightInfo::on_player_use_jish_card,
                   [&](const CardPtr& c) { routes << "player held " + c->identifier(); });
  QObject::connect(&fight, &FightInfo::on_player_use_tili_card,
                   [&](const CardPtr& c) { routes << "player at once " + c->identifier(); });
  QObject::connect(&fight, &FightInfo::on_enemy_use_jish_card,
                   [&](const CardPtr& c) { routes << "enemy held " + c->identifier(); });
  QObject::connect(&fight, &FightInfo::on_enemy_use_tili_card,
                   [&](const CardPtr& c) { routes << "enemy reveal " + c->identifier(); });
  // The three cards below cost 1 tili and 3 jingshen together, so 5 of each lets both sides play
  // them all without a refill.
  player.set_gauge(Gauge::ap, 5);
  player.set_gauge(Gauge::mp, 5);
  enemy.set_gauge(Gauge::ap, 5);
  enemy.set_gauge(Gauge::mp, 5);
  for (const char* id : {"Gedang2Card", "BrokeMpCard", "AddMp1Buff"}) {
    card_play::card_used(card(id, player));
    card_play::card_used(card(id, enemy));
  }
  EXPECT_EQ(routes, (QStringList{"player held Gedang2Card", "enemy held Gedang2Card",
                                 "player at once BrokeMpCard", "enemy reveal BrokeMpCard",
                                 "player at once AddMp1Buff", "enemy reveal AddMp1Buff"}));
  // The player's own cards acted at once; the enemy's wait for their reveal.
  EXPECT_TRUE(heard.contains("remove_enemy_hold_card 1"));
  EXPECT_TRUE(heard.contains("add_player_mp 1"));
  EXPECT_FALSE(heard.contains("remove_player_hold_card 1"));
  EXPECT_FALSE(heard.contains("add_enemy_mp 1"));

  // A player's failure is said; an enemy's is not.
  heard.clear();
  // Gongji2Card costs 1 tili, so an empty gauge refuses it on both sides. Both plays answer false,
  // and only the text tells them apart.
  player.set_gauge(Gauge::ap, 0);
  enemy.set_gauge(Gauge::ap, 0);
  EXPECT_FALSE(card_play::card_used(card("Gongji2Card", player)));
  EXPECT_FALSE(card_play::card_used(card("Gongji2Card", enemy)));
  EXPECT_EQ(heard, QStringList{"体力不足"});
}

}  // namespace
}  // namespace wuxin
