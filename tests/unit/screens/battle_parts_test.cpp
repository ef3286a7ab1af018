/*
 * Checks single parts of the battle screen: the card view, the flight of an enemy's spirit card
 * and the surrender button. The card view needs only a clock moved by hand. The other tests open a
 * whole battle through BattleFixture and move game time frame by frame until the state they wait
 * for appears, so the order of their waits follows the order of the fight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/card_manager.h"
#include "battle/enemy_hold_row.h"
#include "foundation/clock.h"
#include "screens/battle/battle_layout.h"
#include "screens/battle/card_main.h"
#include "screens/battle/end_turn_button.h"
#include "screens/battle/hold_card_bc.h"
#include "screens/battle/result_panel.h"
#include "screens/battle/surrender_button.h"
#include "unit/screens/battle_fixture.h"

namespace wuxin {
namespace {

TEST(CardMain, ShowsTheCostsItHasAndTheFlagsOfASpiritCard) {
  struct Row {
    const char* id;
    // An "x" is a cost that takes all the points left, and it is shown as a label like any number.
    const char* ap;  // empty: no AP label
    const char* mp;
    bool flags;
    const char* first;  // can_delete false is drawn as the card's own
    const char* second;
    const char* description;
  };
  const Row rows[] = {
      {"Gongji1Card", "1", "", false, "", "", "造成1点伤害\n"},
      {"FenliyijiCard", "x", "", false, "", "", "消耗全部x点体力造成x点伤害\n"},
      {"Zhuanzhufangyu", "", "x", true, "not_has_this", "has_this", "消耗全部x点精神格挡x点伤害\n"},
      {"AddAp1Buff", "", "1", true, "has_this", "not_has_this", "回合开始时己方增加1点体力\n"},
      {"BrokeMpCard", "", "2", false, "", "", "随机破坏1张对方已打出的精神卡牌\n"},
  };
  Clock clock;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    CardMain view(clock);
    view.set_card_res(CardManager::getCard(QString::fromLatin1(r.id), nullptr));
    // An empty string begins with its terminating zero, so testing the first character tells
    // whether a label is expected.
    EXPECT_EQ(view.ap_cost_visible(), *r.ap != 0);
    EXPECT_EQ(view.ap_cost(), QString::fromUtf8(r.ap));
    EXPECT_EQ(view.mp_cost_visible(), *r.mp != 0);
    EXPECT_EQ(view.mp_cost(), QString::fromUtf8(r.mp));
    EXPECT_EQ(view.flags_visible(), r.flags);
    // The styles are compared only for cards that show flags; the other rows leave them empty.
    if (r.flags) {
      EXPECT_EQ(view.first_flag_style(), QString::fromUtf8(r.first));
      EXPECT_EQ(view.second_flag_style(), QString::fromUtf8(r.second));
    }
    EXPECT_EQ(view.description(), QString::fromUtf8(r.description));
    EXPECT_FALSE(view.back_shown()) << "no owner, no back";
  }
}

TEST(CardMain, AFlagButtonExplainsTheFlagsForOneAndAHalfSeconds) {
  Clock clock;
  CardMain view(clock);
  view.set_card_res(CardManager::getCard(QStringLiteral("Zhuanzhufangyu"), nullptr));
  EXPECT_EQ(view.explanation(),
            QStringLiteral("该卡片将在下一个己方回合自行删除\n该卡片如果仍可使用则不会自行删除"));
  // A disabled button ignores the press and starts no explanation; the same press counts once it
  // is enabled.
  view.set_buuton_disabled(true);
  view.on_shou_button_pressed();
  EXPECT_FALSE(view.explanation_shown()) << "disabled";
  view.set_buuton_disabled(false);
  view.on_shou_button_pressed();
  EXPECT_TRUE(view.explanation_shown());
  // 1.49 s and then 1.51 s lie on either side of the limit, so the test does not hang on the exact
  // instant.
  clock.advance(seconds(1.49));
  EXPECT_TRUE(view.explanation_shown());
  clock.advance(seconds(0.02));
  EXPECT_FALSE(view.explanation_shown());
}

using testing::BattleFixture;

TEST_F(BattleFixture, AnEnemysSpiritCardFliesFromItsHandToTwentyFivePixelsShortOfItsTile) {
  meet(QStringLiteral("疯婆婆"));  // 防御 first in her pile
  BattleScreen& s = open();
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));
  s.end_turn().on_self_preed();
  HoldCardBc& row = s.enemy_row();
  ASSERT_TRUE(run_until([&] { return row.flying(); }));
  // Sampled on the first frame in flight, since the start depends on the card's place in the hand.
  // All later positions are worked out from this point.
  const QPointF from(row.flight_x(), row.flight_y());
  EXPECT_NEAR(from.y(), battle_layout::enemy_hand_y, 30) << "from its place in the hand";
  EXPECT_EQ(row.flight_scale(), battle_layout::enemy_card_scale);
  // The tile already exists at take-off but stays hidden until the card has almost arrived.
  ASSERT_EQ(row.tile_views().size(), 1u);
  EXPECT_FALSE(row.tile_views()[0]->tile_visible());

  const QPointF tile = battle_layout::held_slot(true, 0);
  const QPointF way = tile - from;
  // Steps back from the tile along the line of flight by aim_short. On a way 250 long, a stop 25
  // short lies nine tenths of the way along.
  const QPointF aim = tile - way * (HoldCardBc::aim_short / std::hypot(way.x(), way.y()));
  const EnemyHoldRow& rules = core().enemy_row();
  // The core's row counts the steps and the screen's row tells where the card is drawn. Step 4 of
  // 8 is halfway in position and at half the starting scale. The waits must go up in order,
  // because time cannot run back to a step already passed.
  ASSERT_TRUE(run_until([&] { return rules.flight_step() == 4; }));
  EXPECT_NEAR(row.flight_x(), (from.x() + aim.x()) / 2, 1e-9);
  EXPECT_NEAR(row.flight_y(), (from.y() + aim.y()) / 2, 1e-9);
  EXPECT_NEAR(row.flight_scale(), battle_layout::enemy_card_scale / 2, 1e-9);
  ASSERT_TRUE(run_until([&] { return rules.flight_step() == 7; }));
  // The tile appears at step 7, one step before the flying card reaches its aim and two before the
  // flight ends.
  EXPECT_TRUE(row.tile_views()[0]->tile_visible());
  ASSERT_TRUE(run_until([&] { return rules.flight_step() == 8; }));
  EXPECT_NEAR(row.flight_x(), aim.x(), 1e-9);
  EXPECT_NEAR(row.flight_y(), aim.y(), 1e-9);
  ASSERT_TRUE(run_until([&] { return rules.flight_step() == 9; }));
  EXPECT_FALSE(row.flying()) << "in its tile";
  EXPECT_FALSE(row.tile_views()[0]->face_up()) << "face down until it first acts";
  EXPECT_EQ(row.tile_views()[0]->name(), QStringLiteral("held_enemy_0"));
}

// The surrender button asks before it gives the fight up, and only on the player's turn.
TEST_F(BattleFixture, SurrenderAsksFirstAndEndsTheFightAsALoss) {
  meet(QStringLiteral("陈肥己"));
  BattleScreen& s = open();
  SurrenderButton& button = s.surrender();
  EXPECT_FALSE(button.shown()) << "before the first turn";
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));
  ASSERT_TRUE(button.enabled());
  button.press();
  EXPECT_TRUE(button.asking());
  // Cancelling takes back the question alone; the fight goes on.
  button.cancel();
  EXPECT_FALSE(button.asking());
  EXPECT_FALSE(core().is_over());

  // A question left open when the turn passes is dropped, and cannot be answered.
  button.press();
  s.end_turn().on_self_preed();
  EXPECT_FALSE(button.asking());
  EXPECT_FALSE(button.enabled());
  // During the enemy's turn neither the press nor the confirmation has any effect.
  button.press();
  button.confirm();
  EXPECT_FALSE(core().is_over());

  // Once the turn is the player's again the button answers as before: the earlier refusal leaves
  // nothing behind.
  ASSERT_TRUE(run_until([&] { return fight().round_current == u"player"; }));
  button.press();
  button.confirm();
  ASSERT_TRUE(core().is_over());
  EXPECT_EQ(core().winner(), Side::enemy);
  EXPECT_FALSE(button.shown());
  // The way out appears on the result panel only some time after the fight is over, so it has to
  // be waited for.
  ASSERT_TRUE(run_until([&] { return s.result().retreat_shown(); }));
  s.result().press_retreat();
  // After a surrender the player leaves with 1 HP, not 0.
  EXPECT_EQ(player().HP, 1);
}

}  // namespace
}  // namespace wuxin
