/*
 * Checks the fighting figures of the enemies: how they are first set, stored, restored and
 * affected by talismans. An enemy without a stored record splits its level over five mind states
 * with four random draws while it is being made, so tests that check the split queue those draws
 * before make_event(). The figures live in a record of their own, apart from the event's record
 * with the countdown. set_enemy_info() goes back to that record, which undoes what a fight changed
 * in memory.
 */
#include <gtest/gtest.h>

#include "unit/world/world_fixture.h"
#include "world/events/chenfeiji_event.h"
#include "world/events/fengpopo_event.h"
#include "world/events/xiaogong_event.h"
#include "world/events/zengyimin_event.h"

namespace wuxin {
namespace {

struct EnemyCombatTest : testing::WorldFixture {
  Json enemy_record(const QString& name) { return record(EnemyBase::enemy_record_path(name)); }
  // Queues the four draws of a mind-state split.
  void split(std::int64_t tanyu, std::int64_t chenfen, std::int64_t chinian, std::int64_t manao) {
    // There is no fifth draw: yizheng gets whatever the four leave over.
    for (const auto v : {tanyu, chenfen, chinian, manao}) random.push(v);
  }
};

// Keeps the keys in the order items() yields them, so comparing two lists checks the order as well
// as the names.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST_F(EnemyCombatTest, EachEnemyStartsWithItsOwnFiguresAndCardsOnFile) {
  struct Case {
    std::shared_ptr<EnemyBase> enemy;
    std::vector<std::int64_t> level_hp_ap_mp;
    QStringList cards;
  };
  std::vector<Case> cases;
  // Each enemy uses up its four draws inside make_event(), so every split is queued right before
  // the enemy it belongs to.
  split(0, 0, 0, 0);
  cases.push_back({make_event<XiaogongEvent>(), {1, 5, 2, 2}, {"Gongji1Card"}});
  split(0, 0, 0, 0);
  cases.push_back({make_event<ChenfeijiEvent>(), {3, 15, 3, 3}, {"Zhuanzhufangyu"}});
  split(0, 0, 0, 0);
  cases.push_back({make_event<FengpopoEvent>(),
                   {4, 15, 1, 5},
                   {"Gedang1Card", "Gedang2Card", "Gongji2Card", "Gedang2Card", "Zhuanzhufangyu"}});
  split(0, 0, 0, 0);
  cases.push_back({make_event<zengyiminEvent>(),
                   {4, 15, 4, 1},
                   {"Gongji1Card", "Gongji2Card", "FenliyijiCard", "AddAp1Buff", "Gongji1Card",
                    "Gongji2Card", "FenliyijiCard", "AddAp1Buff"}});
  EXPECT_EQ(random.errors(), 0);

  for (const Case& c : cases) {
    const EnemyBase& e = *c.enemy;
    SCOPED_TRACE(e.event_name.toStdString());
    EXPECT_EQ((std::vector<std::int64_t>{e.level, e.HP, e.AP, e.MP}), c.level_hp_ap_mp);
    // The order and the repeated cards are part of the deck, so the lists must match exactly.
    EXPECT_EQ(e.hasCard, c.cards);
    EXPECT_EQ(e.hasSkill.yizheng, e.level);  // every draw was 0: the rest goes to doubt
    const Json saved = enemy_record(e.event_name);
    EXPECT_EQ(keys_of(saved),
              (std::vector<std::string>{"level", "HP", "AP", "MP", "hasCard", "hasSkill"}));
    EXPECT_EQ(saved, e.enemy_info_json());
    EXPECT_EQ(keys_of(saved["hasSkill"]),
              (std::vector<std::string>{"tanyu", "chenfen", "chinian", "manao", "yizheng"}));
  }
}

TEST_F(EnemyCombatTest, MindStatePointsAreDrawnInOrderFromWhatRemainsAtMostTwentyAtATime) {
  split(1, 0, 2, 0);
  const auto popo = make_event<FengpopoEvent>();
  // At level 4, each draw may take up to what is left: 1 of 4 leaves 3, 0 leaves 3, 2 leaves 1 and
  // 0 leaves 1, which goes to yizheng.
  EXPECT_EQ(random.asked(),
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 4}, {0, 3}, {0, 3}, {0, 1}}));
  EXPECT_EQ(popo->hasSkill, (SkillLevels{1, 0, 2, 0, 1}));

  // A level past twenty: no single draw may exceed twenty, doubt takes all that remains.
  popo->level = 45;
  // 45 - 20 leaves 25, still capped at 20; 3 more leaves 22, capped again; 20 more leaves 2, which
  // is the last range. The final 0 leaves those 2 to yizheng.
  split(20, 3, 20, 0);
  popo->set_skill_of_enemy();
  EXPECT_EQ(
      std::vector(random.asked().begin() + 4, random.asked().end()),
      (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 20}, {0, 20}, {0, 20}, {0, 2}}));
  EXPECT_EQ(popo->hasSkill, (SkillLevels{20, 3, 20, 0, 2}));
  EXPECT_EQ(popo->hasSkill.total(), 45);
  EXPECT_EQ(random.errors(), 0);
}

TEST_F(EnemyCombatTest, TheRecordIsReadBackWholeAndTheSplitIsNeverDrawnAgain) {
  split(0, 1, 0, 0);
  {
    const auto xiaogong = make_event<XiaogongEvent>();
    EXPECT_EQ(xiaogong->hasSkill, (SkillLevels{0, 1, 0, 0, 0}));
  }
  restart();
  const auto again = make_event<XiaogongEvent>();
  // The list of draws carries on across restart(), so a total of four means that the second object
  // drew nothing.
  EXPECT_EQ(random.asked().size(), 4u) << "no new draws for a stored enemy";
  EXPECT_EQ(again->hasSkill, (SkillLevels{0, 1, 0, 0, 0}));

  // A fight changes the figures in memory only; the next fight starts from the record.
  again->HP = 0;
  again->AP = 7;
  again->set_enemy_info();
  EXPECT_EQ(again->HP, 5);
  EXPECT_EQ(again->AP, 2);

  // Whole numbers stored as reals, as an older build wrote them.
  write_raw("enemy/陈肥己.sav", R"({"level": 3.0, "HP": 15.0, "AP": 3.0, "MP": 3.0,
      "hasCard": ["Zhuanzhufangyu"],
      "hasSkill": {"tanyu": 2.0, "chenfen": 0.0, "chinian": 0.0, "manao": 1.0, "yizheng": 0.0}})");
  const auto chen = make_event<ChenfeijiEvent>();
  // Still four: a split stored as reals counts as a stored split and is not drawn anew.
  EXPECT_EQ(random.asked().size(), 4u);
  EXPECT_EQ((std::vector<std::int64_t>{chen->level, chen->HP, chen->AP, chen->MP}),
            (std::vector<std::int64_t>{3, 15, 3, 3}));
  EXPECT_EQ(chen->hasSkill, (SkillLevels{2, 0, 0, 1, 0}));
  EXPECT_EQ(chen->hasCard, QStringList{"Zhuanzhufangyu"});
}

TEST_F(EnemyCombatTest, ARecordLostMidRunIsRewrittenWithTheSplitAlreadyDrawn) {
  split(1, 0, 0, 0);
  const auto xiaogong = make_event<XiaogongEvent>();
  // The object stays alive with its split while its file disappears. HP is then lowered, to show
  // that the new record gets the starting 5 and not the current 1.
  store->remove(EnemyBase::enemy_record_path("小工"));
  xiaogong->HP = 1;
  xiaogong->set_enemy_info();
  // A fresh split would have needed four more draws and could have given the enemy a different
  // character in the middle of a run.
  EXPECT_EQ(random.asked().size(), 4u);
  EXPECT_EQ(xiaogong->HP, 5);
  EXPECT_EQ(enemy_record("小工")["hasSkill"]["tanyu"], 1);
}

TEST_F(EnemyCombatTest, TalismansRevealDelayOrFreezeAndAreOnFileAtOnce) {
  const auto enemy = make_event<XiaogongEvent>();
  enemy->use_fu(EnemyFu::tancha);
  EXPECT_TRUE(enemy->show_event_refer);
  EXPECT_EQ(record("小工.sav")["show_event_refer"], true);

  // The talisman adds 300 to the countdown and to its maximum alike: 10 becomes 310 and 200
  // becomes 500, so the value stays within its range.
  enemy->event_pro = 10;
  enemy->use_fu(EnemyFu::qusan);
  EXPECT_EQ(enemy->event_pro, 310);
  EXPECT_EQ(enemy->event_max_pro, 500);
  EXPECT_EQ(record("小工.sav")["event_pro"], 310);
  EXPECT_FALSE(enemy->is_frozen());

  // Freezing replaces both numbers with the frozen mark, and the 310 seconds are gone;
  // arm_countdown() then refuses to start.
  enemy->use_fu(EnemyFu::zhenhun);
  EXPECT_TRUE(enemy->is_frozen());
  EXPECT_EQ(enemy->event_max_pro, EnemyBase::frozen);
  EXPECT_EQ(record("小工.sav")["event_pro"], EnemyBase::frozen);
  EXPECT_FALSE(enemy->arm_countdown());
}

}  // namespace
}  // namespace wuxin
