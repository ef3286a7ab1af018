/*
 * Checks the parser for script conditions and script integers. The table parses each text and
 * evaluates it against one fixed set of variables, so parsing and meaning are tested together. The
 * remaining tests cover input that must be refused, with an error text or with no value.
 */
#include <gtest/gtest.h>

#include "dialogue/condition_parser.h"

namespace wuxin {
namespace {

struct Case {
  const char* condition;
  bool expected;
};

// Against JHW = 2, MJG = 0, shendu = -3, the others 0.
class ConditionEval : public testing::TestWithParam<Case> {};

TEST_P(ConditionEval, MatchesTheWrittenMeaning) {
  // Variables not set here are 0, and the table relies on that, as in "MJG == npc_3".
  DiaVar vars;
  vars.JHW = 2;
  vars.shendu = -3;
  const auto parsed = parse_condition(QString::fromUtf8(GetParam().condition));
  // Stops this case before the empty result is dereferenced, and prints the parser's reason.
  ASSERT_TRUE(parsed.condition) << parsed.error.toStdString();
  EXPECT_EQ(parsed.condition->eval(vars), GetParam().expected) << GetParam().condition;
}

// A bare name is true when it is not 0, and a number or a name may stand on either side of a
// comparison. With JHW 2 and MJG 0, "JHW == 2 or MJG == 1 and npc_3 == 1" is true because the
// "and" part groups first; the brackets in the next case turn it false.
INSTANTIATE_TEST_SUITE_P(Table, ConditionEval,
                         testing::Values(Case{"JHW == 2", true}, Case{"JHW != 2", false},
                                         Case{"JHW < 2", false}, Case{"JHW <= 2", true},
                                         Case{"JHW > 1", true}, Case{"JHW >= 3", false},
                                         Case{"shendu < -2", true}, Case{"-3 == shendu", true},
                                         Case{"JHW > shendu", true}, Case{"MJG == npc_3", true},
                                         Case{"JHW", true}, Case{"MJG", false},
                                         Case{"not MJG", true}, Case{"not JHW == 2", false},
                                         // and binds tighter than or
                                         Case{"JHW == 2 or MJG == 1 and npc_3 == 1", true},
                                         Case{"(JHW == 2 or MJG == 1) and npc_3 == 1", false},
                                         Case{"not (MJG or npc_4) and yunshui == 0", true},
                                         Case{"bixumen or npc_4 or JHW > 5", false}));

TEST(ConditionParse, RejectsAnOverlongChainInsteadOfRecursingOnIt) {
  QString chain = "JHW";
  // Builds 101 operands joined by 100 "and"s.
  for (int i = 0; i < 100; ++i) chain += " and JHW";
  const auto parsed = parse_condition(chain);
  EXPECT_FALSE(parsed.condition);
  EXPECT_EQ(parsed.error, "bad condition: too long");
}

TEST(ScriptInt, TakesOnlyPlainDecimalWholeNumbersInRange) {
  EXPECT_EQ(parse_script_int(u"0"), 0);
  // Both ends of the int range are accepted, while 2147483648, one past the top, must be refused
  // rather than wrapped.
  EXPECT_EQ(parse_script_int(u"-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(parse_script_int(u"2147483647"), std::numeric_limits<int>::max());
  for (const char16_t* bad : {u"", u"-", u"+1", u" 1", u"1 ", u"0x10", u"2147483648", u"1e3"})
    EXPECT_FALSE(parse_script_int(bad)) << QString::fromUtf16(bad).toStdString();
}

}  // namespace
}  // namespace wuxin
