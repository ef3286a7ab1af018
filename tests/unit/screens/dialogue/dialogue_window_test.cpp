/*
 * Drives a DialogueWindow with short scripts and checks its typing, presses, response menu, timed
 * lines, box hiding and closing fault. Script text goes through the parser, while the actions go
 * to a fake that records calls and can be told to fail. Tests advance the fixture's clock by hand,
 * so the state just before and just after a timer can both be checked. Each test calls start
 * first, because the window does not exist until then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/script_parser.h"
#include "screens/dialogue/dialogue_window.h"
#include "unit/dialogue/fake_dialogue_actions.h"

namespace wuxin {
namespace {

class DialogueWindowTest : public testing::Test {
 protected:
  // Parses text, builds a fresh window and enters the script at title "a", so every script here
  // begins with "~ a". The closed signal is connected before the dialogue starts, so even a close
  // during start lands in the list. ASSERT_TRUE returns from the function it stands in, which
  // therefore has to return void.
  void start(const char* text) {
    auto parsed = parse_dialogue_script(QString::fromUtf8(text), "t.dialogue");
    ASSERT_TRUE(parsed.ok()) << parsed.error_text().toStdString();
    window = std::make_unique<DialogueWindow>(clock, actions, vars);
    QObject::connect(window.get(), &DialogueWindow::closed,
                     [this](const QString& fault) { closed << fault; });
    window->start(parsed.script, "a");
  }
  // Lets n characters of typing pass.
  void type(int n) { clock.advance(DialogueWindow::kTypingInterval * n); }
  QVariantMap response(int i) const { return window->responses()[i].toMap(); }

  Clock clock;
  DiaVar vars;
  test::FakeDialogueActions actions;
  QStringList closed;
  // Declared last so that it is destroyed first, while the clock, actions and variables it was
  // built with, and the list its signal writes to, still exist.
  std::unique_ptr<DialogueWindow> window;
};

TEST_F(DialogueWindowTest, TypesTheLineOutThenWaitsForAPressOnTheBox) {
  start("~ a\n狱卒: 醒了？\n: 二\n");
  EXPECT_TRUE(window->box_visible());
  EXPECT_EQ(window->text(), "醒了？");
  EXPECT_EQ(window->shown_text(), "");
  type(2);
  EXPECT_EQ(window->shown_text(), "醒了");
  EXPECT_FALSE(window->waiting());
  window->accept();  // the box has no focus while typing; accept only finishes the typing
  EXPECT_EQ(window->shown_text(), "醒了？");
  EXPECT_TRUE(window->waiting());
  EXPECT_TRUE(window->box_has_focus());
  window->press_box();
  EXPECT_EQ(window->text(), "二");
  // The line is one character long, so a single interval types it out. The accept after it
  // therefore moves on instead of finishing the typing, and with no line left the window closes.
  type(1);
  window->accept();
  EXPECT_FALSE(window->open());
  // Comparing the whole list also proves that closed was emitted exactly once.
  EXPECT_EQ(closed, QStringList({""}));
}

TEST_F(DialogueWindowTest, APressWhileTypingShowsTheWholeLineWithoutMovingOn) {
  start("~ a\n: 一二三四\n: 五\n");
  type(1);
  window->press_box();
  EXPECT_EQ(window->shown_text(), "一二三四");
  EXPECT_FALSE(window->typing());
  EXPECT_TRUE(window->waiting());
}

TEST_F(DialogueWindowTest, AnEmptyLineWaitsAtOnce) {
  // No time is advanced here: with no characters to type, the line is waiting as soon as start
  // returns.
  start("~ a\n狱卒:\n");
  EXPECT_TRUE(window->waiting());
  EXPECT_FALSE(window->typing());
}

struct PortraitCase {
  const char* speaker_line;
  bool caption;
  const char* portrait;
  bool right_to_left;
};

class DialogueWindowPortrait : public DialogueWindowTest,
                               public testing::WithParamInterface<PortraitCase> {};

TEST_P(DialogueWindowPortrait, FollowsTheSpeaker) {
  // The player's name equals the literal speaker in the third row of the table, which must still
  // get the "other" portrait. Only a line written with {player_name} counts as the player's.
  actions.name = "沈拾";
  start((std::string("~ a\n") + GetParam().speaker_line + "\n").c_str());
  EXPECT_EQ(window->speaker_visible(), GetParam().caption);
  EXPECT_EQ(window->portrait().toStdString(), GetParam().portrait);
  EXPECT_EQ(window->speaker_right_to_left(), GetParam().right_to_left);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogueWindowPortrait,
                         testing::Values(PortraitCase{": 风声。", false, "", false},
                                         PortraitCase{"{player_name}: 我。", true, "player", false},
                                         // Only the script says who speaks, never the name.
                                         PortraitCase{"沈拾: 也是我？", true, "other", true},
                                         PortraitCase{"老狱卒: 醒了？", true, "other", true},
                                         PortraitCase{"疯婆婆: 嘻。", true, "other", true}));

TEST_F(DialogueWindowTest, APlayerNamedLikeACharacterKeepsTheirOwnPortraitAndNotTheirs) {
  actions.name = "老狱卒";
  start("~ a\n老狱卒: 你叫什么？\n{player_name}: 老狱卒。\n");
  EXPECT_EQ(window->speaker(), "老狱卒");
  EXPECT_EQ(window->portrait(), "other");
  // The first press only completes the typing; the second moves on to the player's line.
  window->press_box();
  window->press_box();
  EXPECT_EQ(window->speaker(), "老狱卒");
  EXPECT_EQ(window->portrait(), "player");
  EXPECT_FALSE(window->speaker_right_to_left());
}

// No variable is set before the script runs, so the three conditions fail: responses 0, 2 and 4
// are disallowed, while 1 and 3 can be chosen.
constexpr const char* kMenu =
    "~ a\n"
    ": 选\n"
    "- [if JHW] 甲 => END\n"
    "- 乙 => b\n"
    "- [if MJG] 丙 => END\n"
    "- 丁 => c\n"
    "- [if npc_3] 戊 => END\n"
    "~ b\n: 乙\n"
    "~ c\n: 丁\n";

TEST_F(DialogueWindowTest, TheMenuShowsAfterTypingWithDisallowedResponsesDimmedAndSkipped) {
  start(kMenu);
  EXPECT_FALSE(window->menu_visible());
  EXPECT_EQ(window->focused_response(), -1);
  // The line has one character, so one interval ends the typing and brings up the menu, which
  // takes the focus from the box.
  type(1);
  ASSERT_TRUE(window->menu_visible());
  EXPECT_FALSE(window->box_has_focus());
  EXPECT_FALSE(window->waiting());
  ASSERT_EQ(window->responses().size(), 5);
  EXPECT_EQ(response(0)["text"], "甲");
  EXPECT_EQ(response(0)["opacity"].toDouble(), 0.4);
  EXPECT_FALSE(response(0)["allowed"].toBool());
  EXPECT_EQ(response(1)["opacity"].toDouble(), 1.0);

  EXPECT_EQ(window->focused_response(), 1);  // the first allowed one
  window->focus_previous();
  EXPECT_EQ(window->focused_response(), 1);  // its own up
  window->focus_next();
  EXPECT_EQ(window->focused_response(), 3);  // 丙 is skipped
  window->focus_next();
  EXPECT_EQ(window->focused_response(), 3);  // its own down: 戊 is disallowed
  window->point_at_response(2);
  window->point_at_response(4);
  EXPECT_EQ(window->focused_response(), 3);
  // Response 0 leads to END, so the window would have closed had a disallowed press been obeyed.
  window->press_response(0);
  EXPECT_TRUE(window->open());
  window->point_at_response(1);
  EXPECT_EQ(window->focused_response(), 1);
  window->accept();
  EXPECT_EQ(window->text(), "乙");
  EXPECT_FALSE(window->menu_visible());
  EXPECT_EQ(window->responses().size(), 0);
}

TEST_F(DialogueWindowTest, ATimedAutoLineOfFiftyCharactersMovesOnOneSecondAfterItsTyping) {
  start(
      "~ a\n: "
      "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六"
      "七八九十 [wait auto]\n: 下\n");
  // Exactly enough time for all fifty characters, so the one-second wait is measured from this
  // moment.
  type(50);
  EXPECT_EQ(window->shown_text().size(), 50);
  EXPECT_FALSE(window->waiting());  // a timed line takes no press
  window->press_box();
  // Stops one clock unit short of the second. The line must still be there, which also shows that
  // the press above did nothing.
  clock.advance(seconds(1.0) - 1);
  EXPECT_NE(window->text(), "下");
  clock.advance(1);
  EXPECT_EQ(window->text(), "下");
}

TEST_F(DialogueWindowTest, TheBoxHidesOnlyWhenAnActionOutlastsATenthOfASecond) {
  start("~ a\n: 一\ndo set_force 锯匠\n: 二\ndo input_name\n{player_name}: 三\n");
  type(1);
  window->press_box();  // set_force, then 二 at once
  // Two delays also give 二 time to be typed out, so the single press below moves on to input_name
  // instead of finishing the line.
  clock.advance(DialogueWindow::kActionHideDelay * 2);
  EXPECT_TRUE(window->box_visible());
  EXPECT_EQ(window->text(), "二");

  window->press_box();  // input_name: no line until the name is confirmed
  EXPECT_FALSE(window->waiting());
  // The delay is checked on both sides: one unit before it the box is still shown, and at the full
  // delay it is gone.
  clock.advance(DialogueWindow::kActionHideDelay - 1);
  EXPECT_TRUE(window->box_visible());
  clock.advance(1);
  EXPECT_FALSE(window->box_visible());

  window->name_confirmed();
  EXPECT_TRUE(window->box_visible());
  EXPECT_EQ(window->speaker(), "沈拾");
  EXPECT_EQ(window->portrait(), "player");
}

TEST_F(DialogueWindowTest, AFaultClosesTheWindowAndSaysWhy) {
  actions.fail_on = "set_event_over";
  start("~ a\n: 碑\ndo set_event_over\n: 不该\n");
  type(1);
  window->press_box();
  EXPECT_FALSE(window->open());
  EXPECT_FALSE(window->box_visible());
  EXPECT_EQ(closed, QStringList({"t.dialogue:3: set_event_over failed: 栈顶不是事件"}));
  EXPECT_EQ(actions.calls.back(), "hide_cover_layer");
  // A window closed by a fault must leave no timer behind, or it could still fire after the close.
  EXPECT_EQ(clock.active_timer_count(), 0u);
}

}  // namespace
}  // namespace wuxin
