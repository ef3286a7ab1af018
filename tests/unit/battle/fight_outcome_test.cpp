/*
 * Checks what follows a finished fight: spoils, experience, revival and retreat. The fixture
 * starts a fight without running it, then builds a FightOutcome whose purse callbacks write into
 * plain fields. Random draws are queued in the order the outcome asks for them, and results are
 * read from the player, the global event lists and the saved file. Several cases repeat a call to
 * show that a reward or settlement happens once.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/enemy_combat.h"
#include "battle/fight_outcome.h"
#include "unit/battle/fight_fixture.h"
#include "world/events/xiaogong_event.h"
#include "world/events/zengyimin_event.h"

namespace wuxin {
namespace {

// A won or lost fight against 小工, on top of the main-event stack as an attack leaves it,
// with a purse that writes down what it is asked.
struct FightOutcomeTest : testing::FightFixture {
  // The purse's side of the test: ad_coin is a balance that tests set, while the other two add up
  // what is paid, so a double payment would show as a doubled sum.
  std::int64_t ad_coin = 0, suipian = 0, gold = 0;
  std::vector<std::pair<QString, bool>> settled;
  std::unique_ptr<FightOutcome> outcome;

  FightOutcomeTest() {
    global->add_main_event(std::make_shared<zengyiminEvent>(ctx()));  // stands in for the scene
    meet<XiaogongEvent>();
    global->add_main_event(enemy);
    fight.begin_fight(enemy, QStringLiteral("enemy"));
    make_outcome();
  }
  // Builds a fresh outcome for the same fight, with nothing drawn or settled yet. The purse
  // lambdas capture this, so they use the fixture's current fields.
  void make_outcome() {
    outcome = std::make_unique<FightOutcome>(
        fight, *player, *global, random,
        FightPurse{[this](std::int64_t s, std::int64_t g) {
                     suipian += s;
                     gold += g;
                   },
                   [this] { return ad_coin; }, [this] { --ad_coin; },
                   [this](const QString& e, bool won) { settled.emplace_back(e, won); }});
  }
  // Steps the count to its end and returns the level-ups, including one reported by the last step.
  // The cap turns an endless count into a failure instead of a hang.
  int count_all() {
    int level_ups = 0;
    for (int i = 0; i < 10000; ++i) {
      const auto step = outcome->count_exp_step();
      level_ups += step.level_up;
      if (step.done) return level_ups;
    }
    ADD_FAILURE() << "the count never ends";
    return level_ups;
  }
};

TEST_F(FightOutcomeTest, SpoilsOfALevelOneEnemyAreDrawnInTheirRanges) {
  // The gold draw of 3 comes out as 4, so the amount is not the raw draw.
  random.queue = {74, 3, 9, 0};  // experience, gold, the two cards
  const ResultInfo& r = outcome->result_info();
  EXPECT_EQ(r.add_exp, (ExpReward{74, 100}));
  EXPECT_EQ(r.add_suipian, 1);
  EXPECT_EQ(r.add_goid_icon, 4);
  EXPECT_EQ(r.card_get, (QStringList{"AddMp1Buff", "Gongji1Card"}));
  EXPECT_TRUE(random.queue.empty());
  EXPECT_EQ(&outcome->result_info(), &r);  // drawn once
  outcome->pay_goods();
  outcome->pay_goods();
  EXPECT_EQ(suipian, 1);
  EXPECT_EQ(gold, 4);
}

TEST_F(FightOutcomeTest, OneRewardCardIsChosenAndSaved) {
  // The last two draws pick the cards offered, and index 1 is the one drawn with 7. The refused
  // index 2 does not use up the choice, but the accepted one does.
  random.queue = {36, 0, 2, 7};
  EXPECT_FALSE(outcome->choose_card(2));
  EXPECT_TRUE(outcome->choose_card(1));
  EXPECT_FALSE(outcome->choose_card(0));
  EXPECT_EQ(player->hasCard, (QStringList{"Gongji1Card", "Gedang1Card", "LessAp1Buff"}));
  EXPECT_EQ(store->read(PlayerInfo::file_name).value["hasCard"].size(), 3u);
}

TEST_F(FightOutcomeTest, ExperienceCountsPointByPointIntoLevelUpsAndThenEndsTheEnemy) {
  player->exp = 94;
  random.queue = {36};  // 27 of them reach the 121 of level 1, 9 go on into level 2
  EXPECT_EQ(count_all(), 1);
  EXPECT_EQ(player->level, 2);
  EXPECT_EQ(player->exp, 9);
  EXPECT_EQ(player->HP, player->max_hp);
  EXPECT_EQ(global->over_event().size(), 1u);
  EXPECT_EQ(global->over_event().begin()->second, "小工");
  EXPECT_EQ(store->read(PlayerInfo::file_name).value["exp"], 9);
  EXPECT_TRUE(outcome->count_exp_step().done);  // and only once
  EXPECT_EQ(global->over_event().size(), 1u);
}

TEST_F(FightOutcomeTest, ABigRewardLevelsUpSeveralTimesAtTheExactNeeds) {
  // A queued value outside the asked range fails the test, so the enemy needs a level whose
  // experience range includes 450. The two needs add up to 369, and 450 - 369 leaves 81.
  enemy->level = 10;
  random.queue = {450};  // 121 for level 1, 248 for level 2, 81 left
  EXPECT_EQ(count_all(), 2);
  EXPECT_EQ(player->level, 3);
  EXPECT_EQ(player->exp, 81);
}

TEST_F(FightOutcomeTest, ARewardWithAFractionCountsItsStartedPoint) {
  // 45 with 10% more is 49.5: whole() drops the half, while the count goes on to a fiftieth point.
  player->hasSkill.yizheng = 1;  // +10%
  random.queue = {45};
  EXPECT_EQ(outcome->result_info().add_exp.whole(), 49);
  EXPECT_EQ(count_all(), 0);
  EXPECT_EQ(player->exp, 50);
}

TEST_F(FightOutcomeTest, RevivalCostsOneAdCoinRefillsHpAndDelaysTheEnemy) {
  // The first attempt has no coin and must leave HP and countdown as they were. The paid one adds
  // 30 to the countdown and keeps the enemy out of the finished events.
  player->HP = -1;
  const std::int64_t countdown = enemy->event_pro;
  EXPECT_EQ(outcome->fuhuo(), FightOutcome::Revival::no_ad_coin);
  EXPECT_EQ(player->HP, -1);
  EXPECT_EQ(enemy->event_pro, countdown);
  ad_coin = 1;
  EXPECT_EQ(outcome->fuhuo(), FightOutcome::Revival::revived);
  EXPECT_EQ(ad_coin, 0);
  EXPECT_EQ(player->HP, player->max_hp);
  EXPECT_EQ(enemy->event_pro, countdown + 30);
  EXPECT_EQ(store->read(PlayerInfo::file_name).value["HP"], player->max_hp);
  EXPECT_TRUE(global->over_event().empty());
}

TEST_F(FightOutcomeTest, ARetreatLeavesOneHpWhateverTheMaximum) {
  // A large maximum shows that the 1 HP is a fixed figure and not a share of max_hp.
  player->max_hp = 30;
  player->HP = -4;
  outcome->retreat();
  EXPECT_EQ(player->HP, 1);
  EXPECT_EQ(store->read(PlayerInfo::file_name).value["HP"], 1);
}

// What a fight's end tells the statistics: once, when the outcome is paid, never for a
// result only looked at.
TEST_F(FightOutcomeTest, AFightIsSettledOnceWhenItsOutcomeIsPaid) {
  using Settled = std::vector<std::pair<QString, bool>>;
  // Looking at the result, choosing a card and counting all the experience must leave the
  // settlement open; pay_goods() is what reports the win.
  outcome->result_info();
  outcome->choose_card(0);
  while (!outcome->count_exp_step().done) {
  }
  EXPECT_TRUE(settled.empty()) << "nothing paid yet";
  outcome->pay_goods();
  outcome->pay_goods();
  EXPECT_EQ(settled, (Settled{{QStringLiteral("小工"), true}}));

  settled.clear();
  // The previous outcome has already reported a win, so the losing side needs its own. Here the
  // revival reports the loss and the retreat after it adds no second entry.
  make_outcome();
  ad_coin = 0;
  EXPECT_EQ(outcome->fuhuo(), FightOutcome::Revival::no_ad_coin);
  EXPECT_TRUE(settled.empty()) << "a revival refused ends nothing";
  ad_coin = 1;
  outcome->fuhuo();
  outcome->retreat();
  EXPECT_EQ(settled, (Settled{{QStringLiteral("小工"), false}}));
}

}  // namespace
}  // namespace wuxin
