/*
 * Checks how an EventInclude becomes JSON and is read back. The names are written twice: as a
 * table numbered by position, under a key that is their count, and as a plain list. Reading
 * prefers the table and falls back to the list; the last test goes round the whole circle.
 */
#include <gtest/gtest.h>

#include "world/event_include.h"

namespace wuxin {
namespace {

TEST(EventInclude, WrittenAsANumberedTableUnderItsCountAndAsAList) {
  EventInclude include;
  EXPECT_EQ(include.to_json(), Json::parse(R"({"all_event":{},"show_event":[],"hide_event":[]})"));
  include.add("刀锯坊");
  include.add("小工");
  include.add("志公商店");
  // Compared as text, so the order of the keys is checked too.
  EXPECT_EQ(dump_record(include.to_json()),
            R"({"all_event":{"3":{"0":"刀锯坊","1":"小工","2":"志公商店"}},)"
            R"("show_event":["刀锯坊","小工","志公商店"],"hide_event":[]})");
}

TEST(EventInclude, ReadsTextKeysInAnyOrderAndTakesTheCountFromTheKey) {
  const auto read = [](const char* text) {
    return EventInclude::from_json(Json::parse(text)).names;
  };
  // Positions out of order, the count from the key: a name past the count is not revealed.
  EXPECT_EQ(read(R"({"all_event":{"2":{"1":"小工","0":"刀锯坊","2":"x"}},"show_event":[]})"),
            (QStringList{"刀锯坊", "小工"}));
  // No numbered table: the plain list.
  EXPECT_EQ(read(R"({"show_event":["刀锯坊"]})"), QStringList{"刀锯坊"});
  // Nothing usable.
  EXPECT_TRUE(read(R"({"all_event":{"n":{}},"show_event":"x"})").isEmpty());
  EXPECT_TRUE(read("[]").isEmpty());
}

TEST(EventInclude, ReadBackThenExtendedWritesEveryKeyAsTextUnderTheNewCount) {
  const auto parsed = parse_record(R"({"all_event":{"2":{"0":"刀锯坊","1":"小工"}},)"
                                   R"("show_event":["刀锯坊","小工"],"hide_event":[]})");
  ASSERT_TRUE(parsed);
  EventInclude include = EventInclude::from_json(*parsed);
  include.add("陈肥己");
  const Json again = include.to_json();
  // Three names now, so the table lies under "3" alone; the "2" it was read from must not stay
  // beside it, or the count would be ambiguous.
  EXPECT_EQ(again["all_event"].size(), 1u);
  EXPECT_EQ(again["all_event"]["3"], Json::parse(R"({"0":"刀锯坊","1":"小工","2":"陈肥己"})"));
  EXPECT_EQ(EventInclude::from_json(again).at(2), "陈肥己");
}

}  // namespace
}  // namespace wuxin
