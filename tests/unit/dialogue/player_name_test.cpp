#include <gtest/gtest.h>

#include "dialogue/player_name.h"

namespace wuxin {
namespace {

struct NameCase {
  const char* typed;
  const char* stored;
};

class CleanPlayerName : public testing::TestWithParam<NameCase> {};

TEST_P(CleanPlayerName, DropsAsciiBlanksLineFeedsAndInvisibleControls) {
  EXPECT_EQ(clean_player_name(QString::fromUtf8(GetParam().typed)).toStdString(),
            GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CleanPlayerName,
    testing::Values(NameCase{"  沈 拾  ", "沈拾"}, NameCase{"\t沈\n  拾\n", "沈拾"},
                    NameCase{"沈\u3000拾", "沈\u3000拾"},  // full-width stays
                    NameCase{"a\rb", "ab"}, NameCase{"   ", ""}, NameCase{"", ""},
                    // A right-to-left override that is never closed
                    // would reorder the rest of every log line.
                    NameCase{"\u202e沈拾", "沈拾"}, NameCase{"沈\u2067拾\u2069\u200f", "沈拾"},
                    NameCase{"\u200b", ""}, NameCase{"\ufeff沈", "沈"},
                    // The joiner of an emoji stays.
                    NameCase{"👩\u200d🔥", "👩\u200d🔥"}));

TEST(PlayerName, OnlyANameThatDrawsSomethingIsVisible) {
  for (const char16_t* blank : {u"", u"\u3000\u3000", u"\u200d", u"\u0301", u"\u3164", u"\u2800"})
    EXPECT_FALSE(has_visible_character(blank)) << QString::fromUtf16(blank).toStdString();
  for (const char16_t* seen : {u"沈", u"\u3000沈", u"a", u"👩\u200d🔥", u"·"})
    EXPECT_TRUE(has_visible_character(seen)) << QString::fromUtf16(seen).toStdString();
}

TEST(PlayerName, LengthCountsWhatThePlayerSeesAsOneCharacter) {
  EXPECT_EQ(player_name_length(u"沈拾"), 2);
  EXPECT_EQ(player_name_length(u"e\u0301"), 1);    // a letter with its accent
  EXPECT_EQ(player_name_length(u"👩\u200d🔥😀"), 2);  // an emoji sequence, and one in two halves
}

TEST(PlayerName, ANameReadBackFromASaveIsCleanedAndCutToTheLimit) {
  EXPECT_EQ(stored_player_name(u"\u202e沈拾"), QString("沈拾"));
  EXPECT_EQ(stored_player_name(u"一二三四五六七八"), QString("一二三四五六"));
  EXPECT_EQ(stored_player_name(u"一二三四五e\u0301x"), QString("一二三四五e\u0301"));
  EXPECT_EQ(stored_player_name(u"\u200b"), std::nullopt);
  EXPECT_EQ(stored_player_name(u"\u3000"), std::nullopt);
}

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

  EXPECT_TRUE(name_entry_after_edit(u"一二三四五六").accept_enabled);
  const auto long_name = name_entry_after_edit(u"一二三四五六七");
  EXPECT_FALSE(long_name.accept_enabled);
  EXPECT_TRUE(long_name.hint_visible);
  EXPECT_TRUE(long_name.too_long);
  EXPECT_FALSE(long_name.preview_visible);  // a pasted page would push the button away
  EXPECT_TRUE(name_entry_after_edit(u"一 二 三 四 五 六\n").accept_enabled);  // blanks do not count
}

}  // namespace
}  // namespace wuxin
