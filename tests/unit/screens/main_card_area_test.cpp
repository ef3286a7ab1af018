/*
 * Tests the cards of the game scene as time is advanced step by step: the scene card that explores
 * in intervals, the rows of found events, the cards opened on top, and the area that holds them
 * with its music and log button. A test builds a MainCardFixture, opens a game, lets time run and
 * checks texts, event values, log lines, router and audio. Pressing a found card moves its event
 * from a row to the stack, and closing the top card puts it back. Bus signals pause and restart
 * the enemies, and an enemy whose countdown ends switches the router to the battle.
 */
#include <gtest/gtest.h>

#include "battle/fight_info.h"
#include "unit/screens/main_card_fixture.h"
#include "world/color_tool.h"

namespace wuxin {
namespace {

using testing::MainCardFixture;
// One frame, in the seconds that run takes. Adding or taking off a frame lets a test look just
// before or just after an edge.
constexpr double frame = MainCardFixture::frame;

TEST(SceneCard, ExploresOnTheClockWithAGrowingColouredGainLabel) {
  MainCardFixture f;
  f.new_game_past_opening();
  EventCard& card = f.scene_card();
  EXPECT_EQ(card.name(), "???");
  EXPECT_EQ(card.status_text(), "探索进度： 0 / 100");
  EXPECT_EQ(card.explore_text(), "▶");
  EXPECT_FALSE(card.panel_visible());

  card.explore();
  EXPECT_EQ(card.explore_text(), "■");
  EXPECT_EQ(f.log_lines().back(), "开始探索 ： 刀锯狱");
  f.run(frame);  // the interval starts with the first frame
  EXPECT_TRUE(card.panel_visible());
  EXPECT_EQ(card.interval_max(), 3);
  f.run(1.5);
  EXPECT_NEAR(card.interval_value(), 1.5, 0.02);
  // Three seconds have now passed since the press, but the interval began a frame later and stands
  // at 3 - frame, so there is no gain yet. The next frame completes it.
  f.run(1.5 - frame);
  EXPECT_EQ(card.gain_text(), "");
  f.run(frame);
  EXPECT_EQ(card.gain_text(), "+1");
  EXPECT_EQ(card.gain_color(), ColorTool::getColor(1).name());
  // The label has only just appeared and is close to zero in size; 60 frames later it is at full
  // size.
  EXPECT_LT(card.gain_scale(), 0.05);
  f.run(60 * frame);
  EXPECT_DOUBLE_EQ(card.gain_scale(), 1.0);
  EXPECT_EQ(card.status_text(), "探索进度： 1 / 100");

  // Taking off the 60 frames already run puts this 36 seconds and a frame after the press: 36 / 3
  // = 12 intervals. The label shows the sum since the start, not the last step.
  f.run(33 - 60 * frame);
  EXPECT_EQ(card.gain_text(), "+12");
  EXPECT_EQ(card.gain_color(), ColorTool::getColor(12).name());
  EXPECT_EQ(card.progress_value(), 12);
  EXPECT_EQ(card.name(), "???");

  // Revealed events stand in their rows in the order of revealing, scenes above.
  ASSERT_EQ(f.area->upper().size(), 1u);
  EXPECT_EQ(f.area->upper()[0]->event_name(), "天道棋壹");
  ASSERT_EQ(f.area->lower().size(), 2u);
  EXPECT_EQ(f.area->lower()[0]->event_name(), "刀锯坊");
  EXPECT_EQ(f.area->lower()[1]->event_name(), "志公商店");

  // Progress of 12 has not uncovered the name; this call does.
  f.global().show_main_card_name();
  EXPECT_EQ(card.name(), "刀锯狱");
}

TEST(SceneCard, StopTakesEffectAtTheNextFrameAndDropsThePartialInterval) {
  MainCardFixture f;
  f.new_game_past_opening();
  EventCard& card = f.scene_card();
  f.explore_ticks(2);
  // The stop comes 2.5 seconds into a third interval of 3. That part is lost: the closing line
  // says + 2 and the progress stays at 2.
  f.run(2.5);
  // explore works as a toggle. The button and is_start change at once, while the closing log line
  // and the hiding of the panel wait for the next frame, with stop_pending true until then.
  card.explore();
  EXPECT_EQ(card.explore_text(), "▶");
  EXPECT_FALSE(card.is_start());
  EXPECT_TRUE(card.stop_pending());
  EXPECT_EQ(f.log_lines().back(), "发现物品 —— 刀锯坊") << "nothing logged before the frame";

  f.run(frame);
  EXPECT_FALSE(card.stop_pending());
  EXPECT_FALSE(card.panel_visible());
  EXPECT_EQ(f.log_lines().back(), "刀锯狱——探索结束。\n探索进度 + 2");
  f.run(10);
  EXPECT_EQ(f.daojuyu().event_pro, 2);
}

// Between frames the window sleeps until the next timer, unless something asks for frames.
TEST(SceneCard, FramesAreAskedForOnlyWhileACardExploresOrACardAwaitsItsSweep) {
  MainCardFixture f;
  f.new_game_past_opening();
  Clock& clock = f.game->clock();
  f.run(1);
  EXPECT_FALSE(clock.wants_frames()) << "the countdowns of the rows tick on timers";
  EventCard& card = f.scene_card();
  card.explore();
  EXPECT_TRUE(clock.wants_frames());
  f.run(1);
  EXPECT_TRUE(clock.wants_frames()) << "the bar moves every frame";
  card.explore();
  f.run(frame);
  EXPECT_FALSE(card.stop_pending());
  EXPECT_FALSE(clock.wants_frames());

  f.global().change_main_event(QStringLiteral("刀锯坊"));  // the old cards are swept
  EXPECT_TRUE(clock.wants_frames());
  // Two frames are enough to remove the old cards, after which the window may sleep again.
  f.run(2 * frame);
  EXPECT_FALSE(clock.wants_frames());
}

TEST(SceneCard, OpeningAFoundCardPausesAndClosingResumesWithTheGainFromTheFirstStart) {
  MainCardFixture f;
  f.new_game_past_opening();
  EventCard& card = f.scene_card();
  f.explore_ticks(2);
  f.run(1);
  // is_start turns false but has_start stays true: the run is paused, not ended.
  f.found("刀锯坊").press();
  EXPECT_FALSE(card.is_start());
  EXPECT_TRUE(card.has_start());
  EXPECT_EQ(f.area->stack_cards().size(), 2u);
  EXPECT_EQ(f.area->found_card("刀锯坊"), nullptr) << "an opened event leaves its row";
  f.run(10);
  EXPECT_EQ(f.daojuyu().event_pro, 2);

  f.top_card().close();
  EXPECT_EQ(f.area->stack_cards().size(), 1u);
  EXPECT_NE(f.area->found_card("刀锯坊"), nullptr);
  EXPECT_EQ(card.explore_text(), "■");
  // The second spent before the pause is not kept. A frame to start and 2.9 seconds give nothing,
  // and 0.2 more passes the 3. The label still counts from the first start, so it reads +3 and not
  // +1.
  f.run(frame + 2.9);
  EXPECT_EQ(f.daojuyu().event_pro, 2) << "the resumed run begins a full interval";
  f.run(0.2);
  EXPECT_EQ(f.daojuyu().event_pro, 3);
  EXPECT_EQ(card.gain_text(), "+3");
}

TEST(SceneCard, ClosingACardWhileNotExploringLeavesItStopped) {
  MainCardFixture f;
  f.new_game_past_opening();
  EventCard& card = f.scene_card();
  f.explore_ticks(1);
  card.explore();
  // The stop is carried out in this frame, so when the other card opens there is no run left for
  // closing to resume.
  f.run(frame);
  f.found("刀锯坊").press();
  f.top_card().close();
  EXPECT_EQ(card.explore_text(), "▶");
  f.run(10);
  EXPECT_EQ(f.daojuyu().event_pro, 1);
}

TEST(FoundEventCard, GivesItsNoticeOnceAndKeepsTheNewMarkUntilPressed) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  // Asks for the rows again while the event is still unpressed. The count of 1 shows that the
  // notice belongs to the first find and not to the building of a card.
  emit f.bus().restart_main_card_has_event();
  EXPECT_EQ(f.notices.count("find|发现敌人 —— 小工"), 1);
  EXPECT_TRUE(f.found("小工").new_visible());
  EXPECT_EQ(f.found("小工").name(), "小工");

  f.found("小工").press();
  EXPECT_EQ(f.log_lines().back(), "查看 —— 小工");
  EXPECT_EQ(f.top_card().kind(), "enemy");
  EXPECT_TRUE(f.audio.calls.contains("play_once art/sound/xiaogong.mp3"));
  f.top_card().close();
  // The card is looked up again instead of being held in a reference, because an opened event
  // leaves its row and returns on closing.
  EXPECT_FALSE(f.found("小工").new_visible());
  EXPECT_EQ(f.notices.count("find|发现敌人 —— 小工"), 1);
  EXPECT_FALSE(f.global().get_event_by_name("小工")->event_is_first_find);
}

// A row of cards scrolls under the finger: only a tap opens a card.
TEST(FoundEventCard, OpensOnATapButNotOnADragOrACancelledTouch) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  FoundEventCard& card = f.found("小工");
  // Three touches that must not open the card: one lifted a unit beyond tap_slop, one cancelled
  // before it is lifted, and a lift with no touch before it. event_num stays 1, the scene alone.
  card.touch_down(80, 100);
  card.touch_up(80 + FoundEventCard::tap_slop + 1, 100);
  card.touch_down(80, 100);
  card.touch_cancel();  // the row took the touch
  card.touch_up(80, 100);
  card.touch_up(80, 100);  // no touch began on the card
  EXPECT_EQ(f.global().event_num(), 1);
  card.touch_down(80, 100);
  // Eight units off along both axes is still a tap.
  card.touch_up(88, 108);
  ASSERT_EQ(f.global().event_num(), 2);
  EXPECT_EQ(f.top_card().name(), "小工");
}

TEST(FoundEventCard, AnEnemyAttacksWhenItsCountdownRunsOutAndAgainTenSecondsAfterTheFight) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  f.daojuyu().add_event_inscene("陈肥己");
  // The text gives minutes and then seconds, so 200 seconds read 3"20'.
  EXPECT_EQ(f.found("小工").countdown_text(), "3\"20'");
  f.run(199);
  EXPECT_EQ(f.found("小工").countdown_text(), "0\"1'");
  EXPECT_EQ(f.router.current(), SceneRouter::scene);

  f.run(1);
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
  ASSERT_TRUE(f.game->fight_info().enemy_current);
  EXPECT_EQ(f.game->fight_info().enemy_current->event_name, "小工");
  EXPECT_EQ(f.game->fight_info().start_by, "enemy");
  EXPECT_EQ(f.global().top_event()->event_name, "小工") << "a won fight ends the top event";
  EXPECT_TRUE(f.area->has_left());
  EXPECT_TRUE(f.audio.music.isEmpty()) << "the scene's music stops for the fight";

  // Nothing of the game scene runs under the battle.
  const EventPtr chen = f.global().get_event_by_name("陈肥己");
  const auto chen_left = chen->event_pro;
  const auto lines = f.log_lines().size();
  f.run(30);
  EXPECT_EQ(chen->event_pro, chen_left);
  EXPECT_EQ(f.log_lines().size(), lines);

  f.router.show_scene();  // the fight is left
  f.open_scene();
  // The attack put the enemy on the stack and the end of the fight took it off. Its next countdown
  // is 10 seconds, not the 200 it began with.
  EXPECT_EQ(f.area->stack_cards().size(), 1u);
  EXPECT_EQ(f.found("小工").countdown_text(), "0\"10'");
  f.run(10);
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
}

TEST(FoundEventCard, AFrozenEnemyShowsFrozenAndNeverAttacks) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  const EventPtr xiaogong = f.global().get_event_by_name("小工");
  // frozen is a marker and not a number of seconds to count down. With both fields set to it, the
  // value equals the maximum and the bar stands full.
  xiaogong->event_pro = xiaogong->event_max_pro = EnemyBase::frozen;
  emit f.bus().restart_main_card_has_event();
  EXPECT_EQ(f.found("小工").countdown_text(), "冻结");
  EXPECT_TRUE(f.found("小工").frozen());
  EXPECT_EQ(f.found("小工").countdown_value(), f.found("小工").countdown_max());
  EXPECT_FALSE(f.found("小工").countdown_running());
  f.found("小工").press();
  EXPECT_EQ(f.top_card().countdown_text(), "当前敌人行动已被冻结");
  // Twice the 200 seconds after which 小工 would otherwise attack.
  f.run(400);
  EXPECT_EQ(f.router.current(), SceneRouter::scene);
  EXPECT_EQ(xiaogong->event_pro, EnemyBase::frozen);
}

TEST(FoundEventCard, EnemyCountdownsStopAndRestartTogether) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  f.daojuyu().add_event_inscene("陈肥己");
  const EventPtr xiaogong = f.global().get_event_by_name("小工");
  const EventPtr chen = f.global().get_event_by_name("陈肥己");
  f.run(5);
  // Each enemy counts from its own start, 200 for 小工 and 250 for 陈肥己, and loses one a second.
  EXPECT_EQ(xiaogong->event_pro, 195);
  EXPECT_EQ(chen->event_pro, 245);

  emit f.bus().pause_enemy();
  emit f.bus().pause_enemy();
  f.run(10);
  EXPECT_EQ(xiaogong->event_pro, 195);
  EXPECT_EQ(chen->event_pro, 245);
  // Cards built during the pause (the rows rebuilt for a reveal) wait with the others.
  f.daojuyu().add_event_inscene("曾亦民");
  const EventPtr zeng = f.global().get_event_by_name("曾亦民");
  const auto zeng_left = zeng->event_pro;
  f.run(10);
  EXPECT_FALSE(f.found("小工").countdown_running());
  EXPECT_EQ(xiaogong->event_pro, 195);
  EXPECT_EQ(zeng->event_pro, zeng_left);
  emit f.bus().re_start_enemy();  // the pauses are not counted
  f.run(5);
  EXPECT_EQ(xiaogong->event_pro, 190);
  EXPECT_EQ(chen->event_pro, 240);
  EXPECT_EQ(zeng->event_pro, zeng_left - 5);
  // 240 seconds, with the ten paused seconds and the ten after the reveal left out.
  EXPECT_EQ(f.found("陈肥己").countdown_text(), "4\"0'");
}

TEST(FoundEventCard, TheShopLabelFollowsItsCycleUnderPausesToo) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("志公商店");
  // The shop's value runs from 250 down to 0 while it is open, then jumps to -250 and climbs to 0
  // while it restocks, so the sign tells the two phases apart. pause_enemy does not hold it, and
  // this test sends no restart.
  FoundEventCard& shop = f.found("志公商店");
  EXPECT_EQ(shop.shop_label(), "正在营业");
  EXPECT_TRUE(shop.shop_open());
  EXPECT_EQ(shop.shop_value(), 250);
  EXPECT_EQ(shop.shop_max(), 250);

  emit f.bus().pause_enemy();
  f.run(10);
  EXPECT_EQ(shop.shop_value(), 240);
  emit f.global().save_total_game();  // the ticks themselves write nothing
  // The save has to be flushed before the record is read back on the next line. The value kept is
  // the 240 seconds still to go, so the cycle can go on from there.
  f.game->records().flush();
  EXPECT_EQ(f.game->records().read("志公商店.sav").value.at("event_pro"), 240);

  // Together with the 10 seconds already run this uses up the 250.
  f.run(240);
  EXPECT_EQ(shop.shop_label(), "补货中");
  EXPECT_FALSE(shop.shop_open());
  EXPECT_EQ(shop.shop_value(), -250);
  EXPECT_EQ(shop.shop_min(), -250);
  EXPECT_EQ(shop.shop_max(), 0);
  f.run(250);
  EXPECT_EQ(shop.shop_label(), "正在营业");
  EXPECT_EQ(shop.shop_value(), 250);

  shop.press();
  // The opened card follows the same cycle as the one in the row. 250 seconds read 4"10', and
  // after 250 more the other phase begins with its full 250 again.
  EXPECT_EQ(f.top_card().status_text(), "4\"10'后补货");
  f.run(250);
  EXPECT_EQ(f.top_card().shop_label(), "补货中...");
  EXPECT_EQ(f.top_card().status_text(), "4\"10'后营业");
}

TEST(OpenedCard, AnEnemyCountsDownOnceASecondAcrossRebuildsThenAttacks) {
  MainCardFixture f;
  f.new_game_past_opening();
  f.daojuyu().add_event_inscene("小工");
  // 65 seconds read 1"5', which puts the change of the minute a few ticks away.
  f.global().get_event_by_name("小工")->event_pro = 65;
  f.found("小工").press();
  EventCard& card = f.top_card();
  EXPECT_EQ(card.countdown_text(), "1\"5'后进入战斗");
  f.run(1);
  EXPECT_EQ(card.countdown_text(), "1\"4'后进入战斗");

  emit f.bus().show_dialogue("dialogue_res/daoju.dialogue", "x");
  emit f.bus().hide_cover_layer();
  // The cover is hidden twice though it was shown once. If the extra signal started a second
  // countdown, the next second would take two; the text goes from 1"4' to 1"3' only.
  emit f.bus().hide_cover_layer();
  f.run(1);
  EXPECT_EQ(card.countdown_text(), "1\"3'后进入战斗");
  emit f.bus().pause_enemy();
  f.run(5);
  EXPECT_EQ(card.countdown_text(), "1\"3'后进入战斗");
  emit f.bus().re_start_enemy();

  // 63 seconds are left, since neither the dialogue nor the five paused seconds took any.
  f.run(63);
  EXPECT_EQ(f.router.current(), SceneRouter::battle);
  EXPECT_EQ(f.game->fight_info().start_by, "enemy");
  EXPECT_EQ(f.global().event_num(), 2) << "already on the stack, not pushed again";
}

TEST(OpenedCard, ScenesAreEnteredAndArticlesViewedButNotDuringADialogue) {
  MainCardFixture f;
  f.new_game_past_opening();
  // Ten ticks are enough to reveal both 刀锯坊 and 天道棋壹, which are opened below.
  f.explore_ticks(10);
  f.found("刀锯坊").press();
  EventCard& article = f.top_card();
  EXPECT_TRUE(article.view_visible());
  EXPECT_EQ(article.view_text(), "查看");
  EXPECT_FALSE(article.enter_visible());
  emit f.bus().show_dialogue("dialogue_res/x.dialogue", "x");
  EXPECT_FALSE(article.view_visible());
  EXPECT_FALSE(article.detail_visible());
  emit f.bus().hide_cover_layer();
  EXPECT_TRUE(article.view_visible());
  article.view();
  EXPECT_EQ(f.dialogues.back(), "dialogue_res/daoju.dialogue find_daojufang");
  article.close();

  f.found("天道棋壹").press();
  EventCard& scene = f.top_card();
  EXPECT_TRUE(scene.enter_visible());
  EXPECT_EQ(scene.detail_text(), "经天纬地，纵横乾坤。");
  // Entering makes the opened scene the one card on the stack and sends the scene left behind to
  // the upper row. The new card is therefore asked for through scene_card and not through the
  // reference taken before.
  scene.enter();
  EXPECT_EQ(f.area->stack_cards().size(), 1u);
  EXPECT_EQ(f.scene_card().event()->event_name, "天道棋壹");
  EXPECT_EQ(f.scene_card().status_text(), "体力剩余： 100 / 100");
  EXPECT_EQ(f.scene_card().explore_text(), "▶");
  ASSERT_EQ(f.area->upper().size(), 1u);
  EXPECT_EQ(f.area->upper()[0]->event_name(), "刀锯狱");
}

TEST(MainCardArea, MusicFollowsTheSceneTheShortSoundsAndTheSetting) {
  MainCardFixture f;
  f.new_game_past_opening();
  // calls records what was asked of the audio, in order. It is cleared between steps so that a
  // comparison covers one step.
  EXPECT_EQ(f.audio.calls, QStringList({"play_music art/sound/daoju_bgm.wav"}));
  f.audio.calls.clear();

  f.daojuyu().add_event_inscene("刀锯坊");
  EXPECT_EQ(f.audio.calls, QStringList({"play_once art/sound/wind.mp3", "pause_music"}));
  f.audio.finish_once();
  EXPECT_EQ(f.audio.calls.back(), "play_music art/sound/daoju_bgm.wav") << "from its start";

  f.audio.calls.clear();
  f.global().open_music = false;
  emit f.global().change_music_state();
  f.daojuyu().add_event_inscene("志公商店");
  // The reveal of 志公商店 adds nothing here: with the setting off, both stops come from the change of
  // the setting and no short sound is played.
  EXPECT_EQ(f.audio.calls, QStringList({"stop_music", "stop_once"}));
  f.global().open_music = true;
  emit f.global().change_music_state();
  EXPECT_EQ(f.audio.calls.back(), "play_music art/sound/daoju_bgm.wav");

  f.audio.calls.clear();
  // The two things that started the music again above, the end of a short sound and a change of
  // the setting, are repeated after leave.
  f.area->leave();
  f.audio.finish_once();
  emit f.global().change_music_state();
  EXPECT_TRUE(f.audio.calls.isEmpty()) << "the next screen owns the sound";
}

TEST(MainCardArea, TheLogButtonWaitsForTheEndOfTheOpening) {
  MainCardFixture f;
  // The scene is opened without new_game_past_opening, so the first dialogue is still going on and
  // the log button must stay hidden.
  f.open_scene();
  EXPECT_EQ(f.log_lines().back(), "进入场景——刀锯狱.");
  EXPECT_TRUE(f.log_lines().contains("游戏开始."));
  EXPECT_EQ(f.dialogues, QStringList({"dialogue_res/game_start.dialogue game_start"}));
  EXPECT_FALSE(f.area->log_button_visible());
  f.global().first_load_game_over();
  EXPECT_TRUE(f.area->log_button_visible());
  int opened = 0;
  QObject::connect(f.area.get(), &MainCardArea::open_log_screen, [&] { ++opened; });
  f.area->press_log_button();
  EXPECT_EQ(opened, 1);

  // The opening is over by now, so the button shows at once and 游戏开始. is not logged a second time.
  f.open_scene();  // a continued game
  EXPECT_TRUE(f.area->log_button_visible());
  EXPECT_EQ(f.log_lines().count("游戏开始."), 1);
}

}  // namespace
}  // namespace wuxin
