/*
 * Feeds script text to the parser and checks either the statements it built or the errors it
 * reported. One valid script goes through the result piece by piece: titles own ranges of one flat
 * statement list, and jumps refer to titles by index. A table of broken scripts then pins the
 * wording and line of the first error. The remaining tests cover how parsing carries on after a
 * broken line, raw bytes that need decoding, and a file that cannot be opened.
 */
#include <gtest/gtest.h>

#include "dialogue/script_parser.h"

namespace wuxin {
namespace {

// Every error expected from this helper starts with the fixed file name. QString::fromUtf8
// replaces invalid bytes, so a test about bad encoding has to call the UTF-8 entry point with raw
// bytes instead.
ParseResult parse(const char* text) {
  return parse_dialogue_script(QString::fromUtf8(text), "t.dialogue");
}

TEST(ScriptParser, ReadsEveryKindOfStatementIntoItsTitle) {
  // The doubled backslash puts a backslash and an n into the script, two characters which the
  // parser itself must turn into a line break.
  const auto r = parse(
      "# comment\n"
      "~ start\n"
      "狱卒: 醒了？ [wait auto]\n"
      ":   风声。  [wait 1.5]\n"
      "{player_name}: 我在哪\\n这是哪\n"
      "  - 问路 => other\n"
      "  - [if JHW >= 2 and not MJG] 沉默\n"
      "  - 离开 => END\n"
      "[if shendu == 1] do set_force 守 门 人\n"
      "set JHW += 3\n"
      "set MJG = -4\n"
      "=> END\n"
      "~ other\n"
      "do hide_cover_layer\n");
  ASSERT_TRUE(r.ok()) << r.error_text().toStdString();
  const DialogueScript& s = *r.script;
  // The first title has seven statements, 0 to 6: two plain lines, the menu, the action, two
  // assignments and the jump. Responses are stored inside their line and take no index of their
  // own. The end is one past the last statement, so it equals the first index of the next title.
  ASSERT_EQ(s.titles.size(), 2u);
  EXPECT_EQ(s.titles[0].name, "start");
  EXPECT_EQ(s.titles[0].first, 0);
  EXPECT_EQ(s.titles[0].end, 7);
  EXPECT_EQ(s.titles[1].first, 7);
  EXPECT_EQ(s.find_title(u"other"), 1);
  // A missing title gives -1, which is never a valid index.
  EXPECT_EQ(s.find_title(u"nowhere"), -1);

  // std::get throws when the statement is of another kind, so each of these reads also checks the
  // kind.
  const auto& first = std::get<SayLine>(s.statements[0].body);
  EXPECT_EQ(first.speaker, "狱卒");
  EXPECT_EQ(first.text, "醒了？");
  EXPECT_EQ(first.timing.kind, LineTiming::Kind::automatic);
  // Source lines count from 1 and include the comment and the title, though neither makes a
  // statement.
  EXPECT_EQ(s.statements[0].source_line, 3);

  const auto& wind = std::get<SayLine>(s.statements[1].body);
  EXPECT_EQ(wind.speaker, "");
  // The blanks after the colon and those before the bracket are both dropped, and the bracket
  // itself is not part of the text.
  EXPECT_EQ(wind.text, "风声。");
  EXPECT_EQ(wind.timing.kind, LineTiming::Kind::seconds);
  EXPECT_DOUBLE_EQ(wind.timing.seconds, 1.5);

  const auto& menu = std::get<SayLine>(s.statements[2].body);
  EXPECT_EQ(menu.text, QString::fromUtf8("我在哪\n这是哪"));
  ASSERT_EQ(menu.responses.size(), 3u);
  EXPECT_EQ(menu.responses[0].target.kind, Target::Kind::title);
  // The target title comes later in the script than the response naming it, so names can be turned
  // into indexes only once all titles are known.
  EXPECT_EQ(menu.responses[0].target.title, 1);
  EXPECT_EQ(menu.responses[1].text, "沉默");
  // Without an arrow a response has the target kind next: play continues after the menu. END has a
  // kind of its own and is not looked up as a title.
  EXPECT_EQ(menu.responses[1].target.kind, Target::Kind::next);
  EXPECT_TRUE(menu.responses[1].condition.has_value());
  EXPECT_EQ(menu.responses[2].target.kind, Target::Kind::end);

  const auto& force = std::get<RunAction>(s.statements[3].body);
  EXPECT_EQ(force.kind, ActionKind::set_force);
  // The argument is the rest of the line, so blanks within it survive.
  EXPECT_EQ(force.argument, "守 门 人");
  EXPECT_TRUE(s.statements[3].condition.has_value());

  const auto& add = std::get<AssignVar>(s.statements[4].body);
  EXPECT_EQ(add.var, DiaVarId::JHW);
  EXPECT_EQ(add.op, AssignVar::Op::add);
  EXPECT_EQ(add.value, 3);
  // The minus sign belongs to the number; this is a plain assignment of -4, not a subtraction.
  EXPECT_EQ(std::get<AssignVar>(s.statements[5].body).value, -4);
  EXPECT_EQ(std::get<Jump>(s.statements[6].body).target.kind, Target::Kind::end);
}

TEST(ScriptParser, AcceptsCrLfAByteOrderMarkAndTitlesNamedInChinese) {
  // A byte order mark left in place would stand before the '~' and hide the title. A carriage
  // return left in place would end up in the title name and in the text.
  const auto r =
      parse_dialogue_script_utf8("\xEF\xBB\xBF~ \xE5\x9B\x9E\xE5\xBF\x86\r\n: a\r\n", "t");
  ASSERT_TRUE(r.ok()) << r.error_text().toStdString();
  EXPECT_EQ(r.script->titles[0].name, "回忆");
  EXPECT_EQ(std::get<SayLine>(r.script->statements[0].body).text, "a");
}

// Only the first error is compared, so a row's script may cause more. The what field becomes part
// of the test name and must therefore be unique and made of letters, digits and underscores.
struct BadCase {
  const char* what;
  const char* text;
  const char* error;  // the first error, as file:line: message
};

class ScriptParserErrors : public testing::TestWithParam<BadCase> {};

// The line reported is the one that breaks the rule: for a timed menu it is the first response,
// not the line with the wait. Unreachable text is reported at its own line and also names the line
// that closed the path, which can be a jump or a menu whose responses all lead elsewhere.
TEST_P(ScriptParserErrors, ReportsFileLineAndAClearMessage) {
  const auto r = parse(GetParam().text);
  ASSERT_FALSE(r.ok());
  // A script with errors yields no script at all, not a partial one.
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.errors.front().to_string().toStdString(), GetParam().error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ScriptParserErrors, testing::Values(
  BadCase{"unknown_action", "~ a\n: x\ndo fly away\n", "t.dialogue:3: unknown action 'fly away'"},
  BadCase{"action_glued", "~ a\ndo input_name!\n", "t.dialogue:2: unknown action 'input_name!'"},
  BadCase{"do_alone", "~ a\ndo\n", "t.dialogue:2: expected an action after 'do'"},
  BadCase{"force_without_name", "~ a\ndo set_force\n", "t.dialogue:2: set_force needs a force name"},
  BadCase{"argument_not_taken", "~ a\ndo input_name now\n", "t.dialogue:2: input_name takes no argument"},
  BadCase{"unknown_variable_set", "~ a\nset jhw = 1\n", "t.dialogue:2: unknown variable 'jhw'"},
  BadCase{"unknown_variable_if", "~ a\n[if npc_5 > 0] : x\n", "t.dialogue:2: unknown variable 'npc_5'"},
  BadCase{"bad_assign_op", "~ a\nset JHW == 1\n", "t.dialogue:2: expected '=', '+=' or '-=' after JHW"},
  BadCase{"bad_assign_value", "~ a\nset JHW = 1.5\n", "t.dialogue:2: expected a whole number, found '1.5'"},
  BadCase{"assign_out_of_range", "~ a\nset JHW = 9999999999\n", "t.dialogue:2: expected a whole number, found '9999999999'"},
  BadCase{"missing_jump_title", "~ a\n=> b\n", "t.dialogue:2: jump to missing title 'b'"},
  BadCase{"missing_response_title", "~ a\n: x\n- go => nowhere\n", "t.dialogue:3: jump to missing title 'nowhere'"},
  BadCase{"bad_target", "~ a\n=> two words\n", "t.dialogue:2: bad target 'two words' (a title name or END)"},
  BadCase{"duplicate_title", "~ a\n: x\n~ b\n~ a\n", "t.dialogue:4: duplicate title 'a' (first at line 1)"},
  BadCase{"title_end", "~ END\n", "t.dialogue:1: 'END' is reserved and cannot be a title"},
  BadCase{"title_two_words", "~ a b\n", "t.dialogue:1: bad title name 'a b' (one word: letters, digits, '_')"},
  BadCase{"title_conditional", "[if JHW] ~ a\n", "t.dialogue:1: a title cannot have a condition"},
  BadCase{"no_title", "# nothing\n", "t.dialogue:1: the script has no title (a line '~ name')"},
  BadCase{"before_title", ": x\n~ a\n", "t.dialogue:1: statement before the first title"},
  BadCase{"response_first", "~ a\n- go => END\n", "t.dialogue:2: response outside a line"},
  BadCase{"response_after_action", "~ a\n: x\ndo input_name\n- go => END\n", "t.dialogue:4: response outside a line"},
  BadCase{"response_after_title", "~ a\n: x\n~ b\n- go\n", "t.dialogue:4: response outside a line"},
  BadCase{"response_condition_in_front", "~ a\n: x\n[if JHW] - go\n", "t.dialogue:3: a response's condition goes after the '-'"},
  BadCase{"response_no_text", "~ a\n: x\n- => END\n", "t.dialogue:3: a response needs a text"},
  BadCase{"timed_menu", "~ a\n: x [wait 2]\n- go\n", "t.dialogue:3: a line with responses cannot have a wait time"},
  BadCase{"bad_condition_op", "~ a\n[if JHW = 1] : x\n", "t.dialogue:2: bad condition: unknown operator '=' (== != < <= > >=)"},
  BadCase{"bad_condition_end", "~ a\n[if JHW >] : x\n", "t.dialogue:2: bad condition: expected a variable or a number at the end"},
  BadCase{"bad_condition_paren", "~ a\n[if (JHW > 1] : x\n", "t.dialogue:2: bad condition: missing ')'"},
  BadCase{"bad_condition_trailing", "~ a\n[if JHW 1] : x\n", "t.dialogue:2: bad condition: unexpected '1'"},
  BadCase{"bad_condition_char", "~ a\n[if JHW > 1 && MJG] : x\n", "t.dialogue:2: bad condition: unexpected '&'"},
  BadCase{"empty_condition", "~ a\n[if ] : x\n", "t.dialogue:2: bad condition: it is empty"},
  BadCase{"unclosed_condition", "~ a\n[if JHW : x\n", "t.dialogue:2: bad condition: missing ']'"},
  BadCase{"condition_alone", "~ a\n[if JHW]\n", "t.dialogue:2: a condition needs something after it"},
  BadCase{"other_bracket", "~ a\n[wait 2] : x\n", "t.dialogue:2: expected '[if CONDITION]'"},
  BadCase{"deep_condition", "~ a\n[if not not not not not not not not not not not not not not not not not JHW] : x\n", "t.dialogue:2: bad condition: nested too deeply"},
  BadCase{"no_colon", "~ a\n狱卒 醒了\n", "t.dialogue:2: expected 'speaker: text' (start with ':' for no speaker)"},
  BadCase{"wide_colon", "~ a\n狱卒：醒了\n", "t.dialogue:2: expected 'speaker: text' with an ASCII ':' after the speaker"},
  BadCase{"bad_wait", "~ a\n: x [wait soon]\n", "t.dialogue:2: bad wait time 'soon' (a number of seconds or auto)"},
  BadCase{"zero_wait", "~ a\n: x [wait 0]\n", "t.dialogue:2: bad wait time '0' (a number of seconds or auto)"},
  BadCase{"unknown_placeholder", "~ a\n: 你好，{name}\n", "t.dialogue:2: unknown placeholder '{name}' (only {player_name})"},
  BadCase{"unreachable_after_jump", "~ a\n=> END\n: lost\n", "t.dialogue:3: unreachable: nothing leads past line 2"},
  BadCase{"unreachable_after_menu", "~ a\n: x\n- go => END\n: lost\n", "t.dialogue:4: unreachable: nothing leads past line 2"}
), [](const auto& c) { return std::string(c.param.what); });
// clang-format on

TEST(ScriptParser, ListsEveryErrorButNotTheEchoesOfABrokenLine) {
  const auto r = parse(
      "~ a\n"
      "狱卒 醒了\n"  // broken line: its responses are not reported again
      "- go => nowhere\n"
      "do fly\n"
      "=> missing\n");
  ASSERT_EQ(r.errors.size(), 3u) << r.error_text().toStdString();
  EXPECT_EQ(r.errors[0].line, 2);
  EXPECT_EQ(r.errors[1].line, 4);
  EXPECT_EQ(r.errors[2].line, 5);
}

TEST(ScriptParser, AcceptsLiteralBracesAndAConditionalJumpBeforeMoreText) {
  // A conditional jump may not be taken, so the line after it can be reached; the same jump
  // without its condition would make that line an error. Neither brace here forms a placeholder,
  // the second because it is never closed.
  const auto r = parse(
      "~ a\n"
      ": {不是占位} {player_name\n"
      "[if JHW] => END\n"
      ": 还在\n");
  EXPECT_TRUE(r.ok()) << r.error_text().toStdString();
}

TEST(ScriptParser, ReportsInvalidUtf8OnItsLine) {
  const auto r = parse_dialogue_script_utf8("~ a\n: ok\n: \xff\xfe\n", "bad.dialogue");
  // Two bad bytes on the same line make one error, not two.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].to_string(), "bad.dialogue:3: not valid UTF-8");
}

TEST(ScriptParser, ReportsAFileThatCannotBeRead) {
  // The first argument is the path to open, the second the name shown in errors. No line number is
  // given, and only the start of the message is compared.
  const auto r = load_dialogue_script("/nonexistent/x.dialogue", "dialogue_res/x.dialogue");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_TRUE(r.errors[0].to_string().startsWith("dialogue_res/x.dialogue: cannot read"));
}

}  // namespace
}  // namespace wuxin
