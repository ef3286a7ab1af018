#include <gtest/gtest.h>

#include "dialogue/player_name.h"

namespace wuxin {
namespace {

struct NameCase {
  const char* typed;
  const char* stored;
};

class CleanPlayerName : public testing::TestWithParam<NameCase> {};

TEST_P(CleanPlayerName, DropsAsciiBlanksAndLineFeedsOnly) {
  EXPECT_EQ(clean_player_name(QString::fromUtf8(GetParam().typed)).toStdString(),
            GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, CleanPlayerName,
                         testing::Values(NameCase{"  沈 拾  ", "沈拾"},
                                         NameCase{"\t沈\n  拾\n", "沈拾"},
                                         NameCase{"沈\u3000拾", "沈\u3000拾"},  // full-width stays
                                         NameCase{"a\rb", "a\rb"}, NameCase{"   ", ""},
                                         NameCase{"", ""}));

TEST(RemoveCommonIndent, RemovesOnlyTheSharedPrefixOfLinesWithText) {
  EXPECT_EQ(remove_common_indent(u"    甲\n  乙\n"), u"  甲\n乙\n");
  EXPECT_EQ(remove_common_indent(u"  甲\n\n    \n  乙"), u"甲\n\n    \n乙");
  EXPECT_EQ(remove_common_indent(u"\t甲\n  乙"), u"\t甲\n  乙");  // a tab is not two spaces
  EXPECT_EQ(remove_common_indent(u"   "), u"   ");
}

TEST(NameEntryAfterEdit, EnablesAcceptAndPreviewsTheCleanedNameOnceAnythingIsTyped) {
  const auto empty = name_entry_after_edit(u"");
  EXPECT_FALSE(empty.accept_enabled);
  EXPECT_TRUE(empty.hint_visible);
  EXPECT_FALSE(empty.preview_visible);

  const auto named = name_entry_after_edit(u" 沈 拾 ");
  EXPECT_TRUE(named.accept_enabled);
  EXPECT_FALSE(named.hint_visible);
  EXPECT_TRUE(named.preview_visible);
  EXPECT_EQ(named.preview, u"沈拾");

  // Blanks alone can still be pressed; the press then finds the cleaned name empty.
  const auto blanks = name_entry_after_edit(u"   ");
  EXPECT_TRUE(blanks.accept_enabled);
  EXPECT_EQ(blanks.preview, u"");
}

}  // namespace
}  // namespace wuxin
