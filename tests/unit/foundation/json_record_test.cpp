/*
 * Exercises the JSON layer from text to typed values and back. Records go through dump_record and
 * parse_record, whose result is empty on refused input. The as_ readers then yield an empty
 * optional for an unsuitable value, while the get_ readers look up a key and return the caller's
 * fallback instead.
 */
#include "foundation/json_record.h"

#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace wuxin {
namespace {

TEST(JsonRecord, KeyWrittenTwiceKeepsLaterValueAtFirstPlace) {
  const auto v = parse_record(R"({"3":"a","4":"b","3":"c","t":{"x":1,"x":2}})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->size(), 3u);
  // Key "3" comes twice: "c" replaces "a", yet the entry stays ahead of "4", so three keys remain
  // in order 3, 4, t. The nested object follows the same rule.
  EXPECT_EQ(v->at("3"), "c");
  EXPECT_EQ(v->begin().key(), "3");
  EXPECT_EQ(v->at("t").at("x"), 2);
}

TEST(JsonRecord, WholeNumbersWrittenAsRealsReadBackWhole) {
  Json written;
  written["HP"] = 249.0;
  written["level"] = 3;
  written["ratio"] = 0.5;
  const std::string text = dump_record(written);
  EXPECT_EQ(text, R"({"HP":249.0,"level":3,"ratio":0.5})");
  const auto v = parse_record(text);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->at("HP").is_number_float());
  // The value is stored as the real 249.0; get_whole converts it because nothing is lost, whereas
  // 0.5 below yields the fallback -1.
  EXPECT_EQ(get_whole(*v, "HP", -1), 249);
  EXPECT_EQ(get_whole(*v, "level", -1), 3);
  EXPECT_EQ(get_whole(*v, "ratio", -1), -1);  // not whole
  EXPECT_DOUBLE_EQ(get_real(*v, "level", 0), 3.0);
}

TEST(JsonRecord, IntegerKeysComeBackAsTextAndConvert) {
  Json table = Json::object();
  // Multiplying by 10.0 makes the values reals, so the loop below must convert both the text keys
  // and the real values to whole numbers.
  for (int i = 0; i < 3; ++i) table[std::to_string(i)] = i * 10.0;
  const auto v = parse_record(dump_record(table));
  ASSERT_TRUE(v);
  std::map<std::int64_t, std::int64_t> back;
  for (const auto& [key, value] : v->items()) {
    const auto k = parse_whole_key(key);
    ASSERT_TRUE(k) << key;
    // No expected value is -1, so a failed conversion shows up in the map comparison.
    back[*k] = as_whole(value).value_or(-1);
  }
  EXPECT_EQ(back, (std::map<std::int64_t, std::int64_t>{{0, 0}, {1, 10}, {2, 20}}));
}

TEST(JsonRecord, ParseWholeKeyTakesOnlyTheDecimalTextOfAWholeNumber) {
  const struct {
    const char* key;
    std::optional<std::int64_t> want;
  } cases[] = {
      {"12", 12}, {"0", 0},   {"-3", -3}, {"9223372036854775807", INT64_MAX},
      {"07", {}}, {"+1", {}}, {"-0", {}}, {"1.0", {}},
      {"", {}},   {"x", {}},  {" 1", {}}, {"9223372036854775808", {}},
  };
  // Each accepted key is the one spelling its number has, so two different keys cannot convert to
  // the same number: "07" and "+1" are refused. The last case is INT64_MAX plus one, refused for
  // overflow.
  for (const auto& c : cases) EXPECT_EQ(parse_whole_key(c.key), c.want) << '"' << c.key << '"';
}

TEST(JsonRecord, TolerantReadersRefuseWrongKindsAndLossyConversions) {
  const auto v = parse_record(
      R"({"r":2.0,"neg":-7.0,"half":2.5,"big":1e300,"u":18446744073709551615,
          "s":"12","b":true,"n":null})");
  ASSERT_TRUE(v);
  EXPECT_EQ(as_whole(v->at("r")), 2);
  EXPECT_EQ(as_whole(v->at("neg")), -7);
  EXPECT_FALSE(as_whole(v->at("half")));
  EXPECT_FALSE(as_whole(v->at("big")));
  EXPECT_FALSE(as_whole(v->at("u")));
  EXPECT_FALSE(as_whole(v->at("s")));
  EXPECT_FALSE(as_whole(v->at("b")));
  // This is 2^64 - 1, too big for int64_t, so as_whole refuses it. As a real it rounds to 2^64,
  // and the literal here rounds the same way, so the two compare equal.
  EXPECT_EQ(as_real(v->at("u")), 18446744073709551615.0);
  EXPECT_FALSE(as_real(v->at("s")));
  EXPECT_EQ(as_text(v->at("s")), "12");
  EXPECT_FALSE(as_text(v->at("n")));
  EXPECT_EQ(as_bool(v->at("b")), true);
  EXPECT_FALSE(as_bool(v->at("r")));

  EXPECT_EQ(get_text(*v, "s", "-"), "12");
  EXPECT_EQ(get_text(*v, "r", "-"), "-");
  EXPECT_EQ(get_text(*v, "absent", "-"), "-");
  EXPECT_EQ(get_bool(*v, "n", false), false);
  // Looking up a key in an array gives the fallback 5 rather than throwing.
  EXPECT_EQ(get_whole(Json::array({1}), "r", 5), 5);  // not an object
}

TEST(JsonRecord, ACountIsAWholeNumberFromZeroToWhatARealHoldsExactly) {
  const auto v =
      parse_record(R"({"a":3.0,"zero":0,"top":9007199254740992,"past":9007199254740993,"neg":-1,)"
                   R"("max":9223372036854775807,"big":1e300,"half":2.5,"text":"4"})");
  ASSERT_TRUE(v);
  EXPECT_EQ(get_count(*v, "a", -1), 3);
  EXPECT_EQ(get_count(*v, "zero", -1), 0);
  // The top value is 2^53. One more, 2^53 + 1, has no double of its own and would round back to
  // 2^53, so "past" is refused below though it fits an int64_t.
  EXPECT_EQ(get_count(*v, "top", -1), max_count);
  for (const char* key : {"past", "neg", "max", "big", "half", "text", "absent"})
    EXPECT_EQ(get_count(*v, key, -1), -1) << key;
}

TEST(JsonRecord, TextIsKeptAsUtf8AndBadUtf8NeverFailsTheDump) {
  Json v;
  v["event_name"] = "刀锯狱";
  EXPECT_EQ(dump_record(v), "{\"event_name\":\"刀锯狱\"}");
  v["bad"] = std::string("a\xff", 2);
  const auto back = parse_record(dump_record(v));
  ASSERT_TRUE(back);
  // The byte 0xff can occur nowhere in UTF-8; the dump puts U+FFFD, the bytes EF BF BD, in its
  // place and keeps the "a".
  EXPECT_EQ(back->at("bad"), "a\xEF\xBF\xBD");
}

TEST(JsonRecord, RejectsWhatIsNotJsonOrPastTheLimits) {
  const auto nested = [](int depth) {
    // A depth of 3 gives "[[[]]]": balanced and valid, so depth alone decides the result.
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  EXPECT_TRUE(parse_record(nested(max_record_depth)));
  EXPECT_FALSE(parse_record(nested(max_record_depth + 1)));
  // Hostile nesting is refused before any tree is built, unbalanced or not.
  EXPECT_FALSE(parse_record(std::string(10'000'000, '[')));
  EXPECT_FALSE(parse_record(std::string(5'000'000, '{') + "\"a\":"));
  // Brackets inside text do not nest.
  EXPECT_TRUE(parse_record("[\"" + std::string(1000, '[') + "\\\"[\"]"));

  // With its two quotes the text is max_record_bytes + 2 long; it is otherwise valid JSON, so only
  // the size limit can refuse it.
  EXPECT_FALSE(parse_record("\"" + std::string(max_record_bytes, 'a') + "\""));

  // In the last entry 0xc3 opens a two-byte sequence but 0x28 is no continuation byte: parsing
  // refuses bad UTF-8, while dumping repairs it.
  for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "\"\xc3\x28\""}) {
    EXPECT_FALSE(parse_record(text)) << text;
  }
}

}  // namespace
}  // namespace wuxin
