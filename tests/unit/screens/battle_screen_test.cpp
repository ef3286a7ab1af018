/*
 * Plays fights on a battle screen by advancing the game's clock in small steps and checks what the
 * screen shows against what the fight itself holds. A test picks the enemy with meet(), then
 * builds the screen with open(); settings such as the speed or a mind state are changed before
 * open(). From there run() and run_until() move time on, and the test acts as the player by
 * calling the handlers of the fan, the end-turn button, the discard panel or the legend directly.
 * Nothing happens between two steps of the clock, so the checks can sit just before and just after
 * the moment a wait runs out.
 */
#include "screens/battle/battle_screen.h"

#include <gtest/gtest.h>

#include "battle/fight_records.h"
#include "battle/fight_replay.h"
#include "foundation/timer.h"
#include "screens/battle/ani_info_lebel.h"
#include "screens/battle/discard_panel.h"
#include "screens/battle/end_turn_button.h"
#include "screens/battle/enemy_fan.h"
#include "screens/battle/gauge_panel.h"
#include "screens/battle/initiative_panel.h"
#include "screens/battle/mind_state_legend.h"
#include "screens/battle/player_fan.h"
#include "support/plain_player.h"
#include "unit/screens/battle_fixture.h"

namespace wuxin {
namespace {

using testing::BattleFixture;

// The centre of card i of the player's fan, where a finger would press it.
QPointF centre(const PlayerFan& fan, std::size_t i) {
  return {fan.hand()[i]->x(), fan.hand()[i]->y()};
}

// Follows the opening from the first contest to the player's first turn. Each check comes in a
// pair around a moment of change, so a wait that is too short fails as surely as one that is too
// long.
TEST_F(BattleFixture, TheScreenStartsTheFightWithItsMusicAndGivesThePlayerTheFirstTurn) {
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  EXPECT_EQ(audio->music, BattleScreen::music);
  EXPECT_EQ(s.enemy_name(), QStringLiteral("小工"));
  EXPECT_EQ(s.enemy_pic(), QStringLiteral("art/pic/enemy/xiaogong.png"));
  EXPECT_EQ(s.message().text(), QStringLiteral("攻其不备！\n我方获得一点先手点数！\n"));
  EXPECT_EQ(s.enemy_gauges().hp_text(), QStringLiteral("HP：5/5"));
  EXPECT_EQ(s.player_gauges().ap_text(), QStringLiteral("AP：2/2"));
  EXPECT_EQ(s.player_fan().size(), 1u);
  EXPECT_EQ(s.enemy_fan().size(), 1u);
  EXPECT_TRUE(s.enemy_fan().hand()[0]->view().back_shown());
  EXPECT_FALSE(s.end_turn().shown()) << "hidden until the first turn is given";
  EXPECT_EQ(s.turn_text(), QStringLiteral("先手比拼"));

  // 1 point against 0: three count steps, then a 1.4 s clash.
  run(0.25);
  // The count takes 0.35 s in all. At 0.25 s the player's number already reads 1 but the clash has
  // not begun; at 0.35 s it has.
  EXPECT_EQ(s.initiative().player_number(), 1);
  EXPECT_FALSE(s.initiative().clashing());
  run(0.1);
  EXPECT_TRUE(s.initiative().clashing());
  run(1.3);
  // 0.35 s of count and 1.4 s of clash end at 1.75 s. This check stands at 1.65 s and the next one
  // at 1.75 s.
  EXPECT_FALSE(s.end_turn().shown());
  run(0.1);
  EXPECT_TRUE(s.end_turn().shown());
  EXPECT_TRUE(s.end_turn().enabled());
  EXPECT_EQ(s.end_turn().text(), QStringLiteral("结\n束\n回\n合"));
  EXPECT_EQ(s.turn_text(), QStringLiteral("我方回合"));
  EXPECT_TRUE(s.player_gauges().active());
  EXPECT_TRUE(s.initiative().icons_shown());
  EXPECT_TRUE(s.initiative().player_attacks());
  EXPECT_EQ(s.player_fan().size(), 2u) << "the player's turn draws";
  // The panel pulses down to half size, a tenth every 0.12 s.
  run(6 * InitiativePanel::pulse_step_seconds);
  EXPECT_EQ(s.initiative().panel_scale(), InitiativePanel::pulse_end);
}

TEST_F(BattleFixture, AtThreeTimesTheScreensWaitsTakeAThirdAndTheGameClockOutsideKeepsItsPace) {
  game->global().battle_speed = 3;
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  EXPECT_EQ(s.speed(), 3);
  int outside = 0;
  // This timer runs on the game's clock, not on the screen's. Were it sped up with the fight, it
  // would fire after a third of a second and the check for zero below would fail.
  Timer beyond(game->clock(), [&] { ++outside; });
  beyond.start_seconds(1.0, false);
  // The first contest's count and 1.4 s clash, over at 1.75 s at the normal pace.
  run(0.55);
  // A third of 1.75 s is about 0.583 s, so the button is still hidden at 0.55 s and shown at 0.6
  // s.
  EXPECT_FALSE(s.end_turn().shown());
  EXPECT_TRUE(s.message().shown());
  run(0.05);
  EXPECT_TRUE(s.end_turn().shown());
  EXPECT_EQ(s.turn_text(), QStringLiteral("我方回合"));
  run(0.2);  // the opening message's 2.4 s
  // The clock stands at 0.55 + 0.05 + 0.2 = 0.8 s, which is 2.4 s divided by three. The outside
  // timer needs another 0.2 s to reach its full second.
  EXPECT_FALSE(s.message().shown());
  EXPECT_EQ(outside, 0);
  run(0.2);
  EXPECT_EQ(outside, 1);
}

TEST_F(BattleFixture, WithTheMusicOffTheFightIsSilent) {
  game->global().open_music = false;
  meet(QStringLiteral("小工"));
  open();
  EXPECT_TRUE(audio->music.isEmpty());
  // The last call to the audio is a stop, so silence is asked for outright and does not rest on no
  // music having been started.
  EXPECT_EQ(audio->calls.back(), QStringLiteral("stop_music"));
}

TEST_F(BattleFixture, ASelectedCardFollowsThePointerAndIsPlayedOnlyFromEightHundredPixelsUp) {
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));
  PlayerFan& fan = s.player_fan();
  ASSERT_EQ(fan.size(), 2u);  // 打击, 防御

  // Taken before the press, because selecting the card raises it by 150 px and the drag is
  // measured from where the finger went down.
  const QPointF press = centre(fan, 0);
  const double resting_y = fan.hand()[0]->y();
  fan.card_pressed_by(0, press);
  EXPECT_EQ(fan.selected(), 0);
  // Refers to the card itself, not to its place in the fan. After the card is played, place 0
  // holds another card, so the last checks go through fan.hand() again.
  const HandCard& card = *fan.hand()[0];
  EXPECT_EQ(card.scale(), 1.25);
  EXPECT_DOUBLE_EQ(card.y(), resting_y - 150);
  EXPECT_FALSE(card.view().buttons_disabled());
  EXPECT_TRUE(fan.hand()[1]->view().buttons_disabled());
  EXPECT_EQ(fan.hand()[1]->scale(), 0.65);

  // The card follows the pointer; 640 px up is not enough, and it goes back to being selected.
  const QPointF picked(card.x(), card.y());
  // The card moves by the pointer's own shift and does not jump to be centred under it. With 150
  // px of raise, less 2 px of arc, this drag lifts it 788 px, just short of 800; the 660 px drag
  // further down makes 808.
  fan.drag_to(press + QPointF(30, -640));
  EXPECT_TRUE(card.dragged());
  EXPECT_DOUBLE_EQ(card.x(), picked.x() + 30);
  EXPECT_DOUBLE_EQ(card.y(), picked.y() - 640);
  fan.release(press + QPointF(30, -640));
  EXPECT_EQ(fan.size(), 2u);
  EXPECT_EQ(fan.selected(), 0);
  EXPECT_FALSE(card.dragged());

  // From the selected place its top edge stands 150 px up, less 2 px of arc: 660 px more are
  // enough.
  const QPointF again = centre(fan, 0);
  fan.card_pressed_by(0, again);
  fan.drag_to(again + QPointF(0, -660));
  fan.release(again + QPointF(0, -660));
  EXPECT_EQ(fan.size(), 1u) << "打击 played";
  // The enemy began with 5 HP, so the drop to 4 shows that the release played the card and did not
  // merely take it out of the hand.
  EXPECT_EQ(s.enemy_gauges().hp(), 4);
  EXPECT_EQ(fan.selected(), -1);
  EXPECT_EQ(fan.hand()[0]->name(), QStringLiteral("hand_card_0")) << "renumbered";
}

TEST_F(BattleFixture, OutsideThePlayersTurnAReleasedCardStaysWithAMessage) {
  meet(QStringLiteral("小工"));
  BattleScreen& s = open(QStringLiteral("enemy"));  // 1 point against 0: the enemy begins
  ASSERT_TRUE(run_until([&] { return fight().round_current == u"enemy"; }));
  PlayerFan& fan = s.player_fan();
  const QPointF at = centre(fan, 0);
  fan.card_pressed_by(0, at);
  // 1200 px is far beyond the 800 needed, so the turn is what keeps the card in the hand here, not
  // the height of the drag.
  fan.drag_to(at + QPointF(0, -1200));
  fan.release(at + QPointF(0, -1200));
  EXPECT_EQ(fan.size(), 1u);
  EXPECT_EQ(s.message().text(), QStringLiteral("无法使用卡牌。\n当前处于敌方回合！"));
  EXPECT_FALSE(s.end_turn().enabled());
  EXPECT_EQ(s.end_turn().text(), QStringLiteral("敌\n方\n回\n合"));
}

TEST_F(BattleFixture, EndingATurnWithMoreCardsThanMayBeKeptAsksForTheExcessFirst) {
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));
  s.end_turn().on_self_preed();  // two cards: kept
  ASSERT_EQ(fight().round_current, QStringLiteral("enemy"));
  ASSERT_TRUE(run_until([&] { return player_can_play(); }));
  // The two cards kept from the first turn and the one drawn for the second. Two may be kept,
  // which leaves an excess of one.
  ASSERT_EQ(s.player_fan().size(), 3u);

  s.end_turn().on_self_preed();
  DiscardPanel& d = s.discard();
  ASSERT_TRUE(d.shown());
  EXPECT_EQ(fight().round_current, QStringLiteral("player")) << "not yet ended";
  EXPECT_EQ(d.text(),
            QStringLiteral("总可保留手卡：2张\n当前拥有手卡：3张\n需选择丢弃手卡张数：1张"));
  ASSERT_EQ(d.entry_list().size(), 3u);
  EXPECT_EQ(d.entry_list()[2]->button_name(), QStringLiteral("diuqi_select_2"));
  EXPECT_FALSE(d.confirm_enabled());

  // Pressing a card's button toggles its choice. With an excess of one, a single choice is enough:
  // confirming becomes possible and the other buttons hide; taking the choice back undoes both.
  d.bu_pressed_by(1);
  EXPECT_EQ(d.entry_list()[1]->button_text(), QStringLiteral("取消选择"));
  EXPECT_FALSE(d.entry_list()[0]->button_shown()) << "enough chosen: the others hide";
  EXPECT_TRUE(d.confirm_enabled());
  d.bu_pressed_by(1);
  EXPECT_EQ(d.entry_list()[1]->button_text(), QStringLiteral("选择"));
  EXPECT_TRUE(d.entry_list()[0]->button_shown());
  EXPECT_FALSE(d.confirm_enabled());

  d.bu_pressed_by(2);
  // Remembered before the discard so that the same card object can be found at place 0 afterwards.
  // Place 2 was chosen, so a panel that dropped cards from the front would be caught.
  const CardPtr kept = core().player_hand().cards()[0];
  // Confirming does two things in order: it discards the chosen card and then lets the delayed end
  // of the turn go through.
  d.hide_button_pressed();
  EXPECT_FALSE(d.shown());
  EXPECT_EQ(s.player_fan().size(), 2u);
  EXPECT_EQ(core().player_hand().cards()[0], kept);
  EXPECT_EQ(fight().round_current, QStringLiteral("enemy")) << "and the turn ends";
}

TEST_F(BattleFixture, LeavingTheScreenStopsEverythingOfTheFight) {
  meet(QStringLiteral("小工"));
  // Counted before the screen opens, so that an equal count after leaving means that the screen
  // and its fight have given back the timers they started.
  const std::size_t timers_before = game->clock().active_timer_count();
  BattleScreen& s = open(QStringLiteral("enemy"));
  ASSERT_TRUE(run_until([&] { return fight().round_current == u"enemy"; }));
  run(3);  // the enemy's loop, its turn-start phase and the panel's pulse all running
  router.show_scene();
  EXPECT_TRUE(s.has_left());
  EXPECT_EQ(s.core(), nullptr);
  EXPECT_EQ(game->clock().active_timer_count(), timers_before);
  // HP and message serial are read after leaving, then 30 s pass. A timer still running for the
  // enemy would show up as lost HP or as a new message.
  const auto hp = player().HP;
  const int serial = s.message().serial();
  run(30);
  EXPECT_EQ(player().HP, hp);
  EXPECT_EQ(s.message().serial(), serial);
  EXPECT_EQ(s.turn_text(), QString());
  // Its views may still read it until they are torn down.
  EXPECT_EQ(s.player_fan().size(), 1u);
  // No check follows: the press just has to return, although core() is already null by now.
  s.end_turn().on_self_preed();
}

TEST_F(BattleFixture, AFightOnTheScreenIsRecordedAndItsReplayEndsAsItEnded) {
  meet(QStringLiteral("小工"));
  open(QStringLiteral("enemy"));
  // The plain player, moving every 20 frames: its actions fall between whole timer steps.
  for (int i = 0; i < 100000 && !core().is_over(); ++i) {
    if (i % 20 == 0) testing::plain_move(core(), fight());
    run(frame);
  }
  ASSERT_TRUE(core().is_over());
  const QString winner =
      core().winner() == Side::player ? QStringLiteral("player") : QStringLiteral("enemy");
  const auto hp = player().HP;
  ASSERT_EQ(game->fight_records().fights().size(), 1u);
  // A copy, so the replay works from its own record and not from one inside the game's list.
  const FightRecord kept = game->fight_records().fights().back();
  EXPECT_EQ(kept.winner, winner);
  EXPECT_EQ(kept.enemy_name, QStringLiteral("小工"));
  EXPECT_FALSE(kept.steps.empty());
  ASSERT_TRUE(game->records().flush());
  EXPECT_TRUE(game->records().exists(FightRecords::file_name));

  // The replay gets a clock of its own, so running it for up to 3000 s does not advance the live
  // game, its timers or its fight.
  Clock replay_clock;
  FightReplay replay(kept, replay_clock, game->global().context());
  replay.start();
  replay.run_to_end(seconds(3000));
  EXPECT_TRUE(replay.ended_as_recorded());
  EXPECT_FALSE(replay.diverged());
  // Read-only: the game's player, fight and records are as the live fight left them.
  EXPECT_EQ(player().HP, hp);
  EXPECT_EQ(game->fight_records().fights().size(), 1u);
  EXPECT_TRUE(core().is_over());
}

TEST_F(BattleFixture, TheLegendSelectsOneMindStateAndPutsTheHandsBeneathIt) {
  meet(QStringLiteral("小工"));
  player().hasSkill.tanyu = 3;
  BattleScreen& s = open();
  MindStateLegend& legend = s.legend();
  // Opening the legend puts the hands beneath it and closing it brings them back on top; both
  // directions are checked, here and at the end.
  EXPECT_TRUE(s.hands_on_top());
  legend.open();
  EXPECT_FALSE(s.hands_on_top());
  const LegendEntry& tanyu = legend.entry(MindState::tanyu);
  const LegendEntry& yizheng = legend.entry(MindState::yizheng);
  EXPECT_EQ(tanyu.name(), QStringLiteral("贪欲"));
  EXPECT_TRUE(
      tanyu.text().endsWith(QStringLiteral("\n我方：LEVEL 3  增加3点先手点数\n敌方：LEVEL 0  无")));
  EXPECT_TRUE(yizheng.text().endsWith(
      QStringLiteral("\n我方：LEVEL 0  无\n敌方：LEVEL 1  战斗胜利额外获得10%经验值")));

  // Selecting an entry hides the rows of the others. Pressing another entry moves the selection to
  // it, and pressing the selected one again clears it and brings the rows back.
  legend.press(QStringLiteral("chenfen"));
  EXPECT_TRUE(legend.entry(MindState::chenfen).selected());
  EXPECT_TRUE(legend.entry(MindState::chenfen).row_shown());
  EXPECT_FALSE(tanyu.row_shown());
  legend.press(QStringLiteral("tanyu"));
  EXPECT_TRUE(tanyu.selected());
  EXPECT_FALSE(legend.entry(MindState::chenfen).selected());
  legend.press(QStringLiteral("tanyu"));
  EXPECT_FALSE(tanyu.selected());
  EXPECT_TRUE(legend.entry(MindState::chenfen).row_shown()) << "all five again";
  legend.close();
  EXPECT_TRUE(s.hands_on_top());
}

TEST_F(BattleFixture, NoticesTakeTheirColourAndBattleMessagesKeepTheLastOne) {
  meet(QStringLiteral("小工"));
  BattleScreen& s = open();
  AniInfoLebel& label = s.message();
  EXPECT_EQ(label.color(), AniInfoLebel::first_color);
  EXPECT_TRUE(label.shown());
  emit game->signal_bus().show_info_dia(QStringLiteral("非安卓系统已添加广告币"),
                                        QStringLiteral("T9"));
  EXPECT_EQ(label.text(), QStringLiteral("非安卓系统已添加广告币"));
  EXPECT_EQ(label.color(), QStringLiteral("#ff0000"));
  const int serial = label.serial();
  // This message carries no colour of its own, so the red set by the T9 notice stays. The serial
  // still goes up by one, which tells a new message from the old one.
  emit fight().play_info_ani(QStringLiteral("体力不足"));
  EXPECT_EQ(label.color(), QStringLiteral("#ff0000"));
  EXPECT_EQ(label.serial(), serial + 1);
  // No time passes between the messages above, so the wait is counted from here: 0.05 s before its
  // end the label is still shown, and 0.05 s after it the label is gone.
  run(AniInfoLebel::shown_seconds - 0.05);
  EXPECT_TRUE(label.shown());
  run(0.1);
  EXPECT_FALSE(label.shown());
}

}  // namespace
}  // namespace wuxin
