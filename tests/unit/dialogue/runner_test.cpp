/*
 * Runs a DialogueRunner over short scripts written in the tests and compares what it delivered
 * with what was expected. The fixture parses a script, builds a runner on a clock that only the
 * tests advance, and starts it; a test then plays the user through next, choose, name_confirmed
 * and line_presented. What happened is read back from the listener's log, the variables and the
 * fake actions' call list. Two tables cover timed lines and faults, and the last tests call into
 * the runner, or destroy it, from inside its own callbacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/runner.h"
#include "dialogue/script_parser.h"
#include "unit/dialogue/fake_dialogue_actions.h"

namespace wuxin {
namespace {

class RunnerTest : public testing::Test {
 protected:
  // A failed assertion leaves only this helper, with runner still null, so the script given here
  // must parse. Whatever the actions should do has to be set up before the call, because start
  // already runs the script up to its first line.
  void start(const char* text, const QString& title = "a") {
    auto parsed = parse_dialogue_script(QString::fromUtf8(text), "t.dialogue");
    ASSERT_TRUE(parsed.ok()) << parsed.error_text().toStdString();
    runner = std::make_unique<DialogueRunner>(clock, actions, vars);
    // The first line is delivered during start, so a listener set afterwards would miss it.
    runner->set_listener(&listener);
    runner->start(parsed.script, title);
  }
  QStringList log() const { return listener.log; }

  Clock clock;
  DiaVar vars;
  test::FakeDialogueActions actions;
  test::RecordingListener listener;
  // Declared last and so destroyed first, while the clock, variables, actions and listener handed
  // to it still exist.
  std::unique_ptr<DialogueRunner> runner;
};

TEST_F(RunnerTest, DeliversLinesOneByOneAndWaitsForTheNameBeforeUsingIt) {
  start(
      "~ a\n"
      "狱卒: 醒了？\n"
      "do input_name\n"
      "{player_name}: 我是{player_name}。\n"
      "- 走 => END\n"
      "- [if JHW > 0] 留下\n");
  EXPECT_EQ(log(), QStringList({"line 狱卒|醒了？|"}));
  EXPECT_FALSE(runner->choose(0));  // a line without responses only goes on

  // This step runs the action and stops. The line after it needs the name both as speaker and in
  // its text, so it must not be built until the name is confirmed.
  ASSERT_TRUE(runner->next());
  EXPECT_EQ(runner->state(), DialogueRunner::State::waiting_for_name);
  EXPECT_FALSE(runner->next());
  EXPECT_EQ(log().size(), 2);  // the action, and no line yet

  ASSERT_TRUE(runner->name_confirmed());
  EXPECT_FALSE(runner->name_confirmed());
  // A log entry reads speaker, text, then the responses, with a disallowed one in parentheses. JHW
  // starts at 0, so the second response fails its condition but is still listed and keeps its
  // index.
  EXPECT_EQ(log(), QStringList({"line 狱卒|醒了？|", "action input_name",
                                "line 沈拾|我是沈拾。|走,(留下)"}));
  EXPECT_FALSE(actions.name_read_before_entry);
  EXPECT_FALSE(runner->next());     // responses must be chosen
  EXPECT_FALSE(runner->choose(1));  // disallowed
  EXPECT_FALSE(runner->choose(2));  // out of range
  ASSERT_TRUE(runner->choose(0));
  EXPECT_EQ(log().back(), "end");
  EXPECT_EQ(runner->state(), DialogueRunner::State::ended);
  EXPECT_TRUE(runner->fault().isEmpty());
  EXPECT_FALSE(runner->next());
}

TEST_F(RunnerTest, NameConfirmedInsideTheEntryCallGoesStraightOn) {
  // The confirmation arrives while the runner is still inside the action call. It must count, or
  // the runner would go on to wait for a name that was already given.
  actions.on_input_name = [this] { runner->name_confirmed(); };
  start("~ a\ndo input_name\n{player_name}: 到。\n");
  EXPECT_EQ(log(), QStringList({"action input_name", "line 沈拾|到。|"}));
  EXPECT_EQ(runner->state(), DialogueRunner::State::line);
}

// Taking the second response falls through to the assignment, shows the line for JHW == 2, and
// jumps over title b to c. Taking the first goes to b, which ends where c begins.
constexpr const char* kBranches =
    "~ a\n"
    ": 选\n"
    "- 甲 => b\n"
    "- 乙\n"
    "set JHW += 2\n"
    "[if JHW == 2] : 乙之后\n"
    "[if JHW != 2] : 不该\n"
    "=> c\n"
    "~ b\n"
    ": 甲\n"
    "~ c\n"
    "set JHW -= 5\n"
    "[if JHW < 0] : 负\n"
    "do set_force 散人\n";

TEST_F(RunnerTest, AResponseWithoutTargetGoesOnPastItsLineAndConditionsSeeTheVariables) {
  start(kBranches);
  ASSERT_TRUE(runner->choose(1));
  ASSERT_TRUE(runner->next());
  ASSERT_TRUE(runner->next());
  EXPECT_EQ(log(), QStringList({"line |选|甲,乙", "line |乙之后|", "line |负|", "action set_force",
                                "end"}));
  // 0 + 2 - 5 = -3, which is also why the line for JHW < 0 was shown.
  EXPECT_EQ(vars.JHW, -3);
  EXPECT_EQ(actions.calls, QStringList({"set_force 散人"}));
}

TEST_F(RunnerTest, RunningPastTheEndOfATitleEndsTheDialogue) {
  start(kBranches);
  ASSERT_TRUE(runner->choose(0));
  // The step leaves the last line of b. It must not slide into c, which follows in the text, or
  // set_force would be called.
  ASSERT_TRUE(runner->next());
  EXPECT_EQ(log(), QStringList({"line |选|甲,乙", "line |甲|", "end"}));
  EXPECT_TRUE(actions.calls.isEmpty());
}

struct TimedCase {
  const char* line;
  Micros wait;
};

class RunnerTiming : public RunnerTest, public testing::WithParamInterface<TimedCase> {};

TEST_P(RunnerTiming, ATimedLineMovesOnAfterItsWaitCountedFromWhenItIsShown) {
  const QString text =
      QStringLiteral("~ a\n%1\n: 下一句\n").arg(QString::fromUtf8(GetParam().line));
  // The temporary byte array lives until start returns, and the script has been parsed by then.
  start(text.toUtf8().constData());
  ASSERT_EQ(listener.lines.size(), 1u);
  EXPECT_EQ(listener.lines[0].display_time(), GetParam().wait);

  clock.advance(seconds(60));  // still typing: the wait has not begun
  ASSERT_EQ(listener.lines.size(), 1u);
  runner->line_presented();
  // For a wait of 1.5 s the clock moves 1,499,999 microseconds and the line must still stand; the
  // one microsecond after that brings the next line. A wait of 0 has no moment before its end to
  // check.
  if (GetParam().wait > 0) {
    clock.advance(GetParam().wait - 1);
    EXPECT_EQ(listener.lines.size(), 1u);
    EXPECT_TRUE(runner->waiting_out_line());
  }
  clock.advance(1);
  ASSERT_EQ(listener.lines.size(), 2u);
  EXPECT_EQ(listener.lines[1].text, "下一句");
  EXPECT_FALSE(runner->waiting_out_line());
}

// The emoji row has two characters in four UTF-16 units: 2 x 0.02 s is 40 ms, where counting units
// would give 80.
INSTANTIATE_TEST_SUITE_P(Table, RunnerTiming,
                         testing::Values(
                             // 50 characters at 0.02 s each
                             TimedCase{": "
                                       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九"
                                       "十一二三四五六七八九十一二三四五六七八九十 [wait auto]",
                                       seconds(1.0)},
                             TimedCase{"狱卒: 嗯 [wait 1.5]", seconds(1.5)},
                             TimedCase{": \xF0\x9F\x94\xA5\xF0\x9F\x94\xA5 [wait auto]",
                                       millis(40)},  // a pair counts once
                             TimedCase{": [wait auto]", 0}));

TEST_F(RunnerTest, GoingOnByHandStopsTheWaitOfATimedLine) {
  start("~ a\n: 慢 [wait 2]\n: 二\n: 三\n");
  runner->line_presented();
  clock.advance(seconds(1));
  // One second of the two is left here. A timer still running would fire during the next advance
  // and deliver the third line.
  ASSERT_TRUE(runner->next());
  clock.advance(seconds(5));
  ASSERT_EQ(listener.lines.size(), 2u);  // the old timer did not skip 二
  EXPECT_EQ(clock.active_timer_count(), 0u);
}

// The hides count takes in the script's own call as well as the runner's. It is 1 where the fault
// comes before the script hides the cover, where the script already hid it, and where the hiding
// itself fails and is not tried again.
struct FaultCase {
  const char* what;
  const char* script;
  const char* title;
  const char* fail_on;
  const char* throw_on;
  const char* fault;
  int hides;  // hide_cover_layer calls in all
};

class RunnerFaults : public RunnerTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(RunnerFaults, EndTheDialogueWithTheFaultAndTheCoverDown) {
  const FaultCase& c = GetParam();
  actions.fail_on = c.fail_on;
  actions.throw_on = c.throw_on;
  start(c.script, c.title);
  // Rows that show a line first need one step to reach the fault; the others have already ended
  // inside start.
  if (runner->state() == DialogueRunner::State::line) runner->next();
  EXPECT_EQ(runner->state(), DialogueRunner::State::ended);
  EXPECT_EQ(runner->fault().toStdString(), c.fault);
  EXPECT_EQ(listener.log.back().toStdString(), std::string("fault ") + c.fault);
  EXPECT_EQ(actions.count("hide_cover_layer"), c.hides);
  EXPECT_FALSE(runner->next());
  EXPECT_FALSE(runner->name_confirmed());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RunnerFaults, testing::Values(
  FaultCase{"action_fails", "~ a\n: 碑\ndo set_event_over\ndo hide_cover_layer\n", "a", "set_event_over", "",
            "t.dialogue:3: set_event_over failed: 栈顶不是事件", 1},
  FaultCase{"action_throws", "~ a\ndo input_name\n: 不该\n", "a", "", "input_name",
            "t.dialogue:2: input_name failed: boom", 1},
  FaultCase{"cover_already_down", "~ a\ndo hide_cover_layer\ndo first_load_game_over\n", "a",
            "first_load_game_over", "", "t.dialogue:3: first_load_game_over failed: 栈顶不是事件", 1},
  FaultCase{"hiding_fails", "~ a\ndo hide_cover_layer\n", "a", "hide_cover_layer", "",
            "t.dialogue:2: hide_cover_layer failed: 栈顶不是事件", 1},
  FaultCase{"missing_title", "~ a\n: x\n", "find_daojufang", "", "",
            "t.dialogue: no title 'find_daojufang'", 1},
  FaultCase{"loop_without_line", "~ a\n: x\n=> b\n~ b\nset JHW += 1\n=> b\n", "a", "", "",
            "t.dialogue:6: the script loops without a line", 1},
  FaultCase{"overflow", "~ a\nset JHW = 2147483647\nset JHW += 1\n", "a", "", "",
            "t.dialogue:3: JHW leaves the whole-number range", 1},
  FaultCase{"no_allowed_response", "~ a\n: x\n- [if JHW] y\n- [if MJG] z\n", "a", "", "",
            "t.dialogue:2: no response of this line is allowed", 1}
), [](const auto& c) { return std::string(c.param.what); });
// clang-format on

TEST_F(RunnerTest, AListenerThatGoesOnFromInsideTheDeliveryDoesNotDeepenTheStack) {
  // Each delivery asks for the next line from within the callback. If next delivered on the spot,
  // 200,000 calls would nest; instead it accepts the request and the delivery follows once the
  // callback has returned. The last callback does not ask, so the runner stays on a line.
  int delivered = 0;
  listener.on_line = [&](const DialogueLine&) {
    if (++delivered < 200'000) {
      EXPECT_TRUE(runner->next());
    }
  };
  start("~ a\n: 又一句\n=> a\n");
  EXPECT_EQ(delivered, 200'000);
  EXPECT_EQ(runner->state(), DialogueRunner::State::line);
}

// Destroys the runner from inside the runner's own report, so the runner must not touch its
// members after making that call. The base class records the end first.
class DestroyingListener : public test::RecordingListener {
 public:
  std::unique_ptr<DialogueRunner>* owner = nullptr;
  void dialogue_ended(const QString& why) override {
    RecordingListener::dialogue_ended(why);
    owner->reset();
  }
};

TEST_F(RunnerTest, TheRunnerMayBeDestroyedWhenItReportsTheEnd) {
  DestroyingListener dying;
  dying.owner = &runner;
  auto parsed = parse_dialogue_script(u"~ a\n: x\ndo set_event_over\n", "t.dialogue");
  runner = std::make_unique<DialogueRunner>(clock, actions, vars);
  runner->set_listener(&dying);
  actions.fail_on = "set_event_over";
  runner->start(parsed.script, "a");
  runner->line_presented();
  // The failing action ends the dialogue within this call, so the runner is already gone when it
  // returns.
  runner->next();
  EXPECT_FALSE(runner);
  EXPECT_TRUE(dying.ended);
}

}  // namespace
}  // namespace wuxin
