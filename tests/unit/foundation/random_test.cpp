#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "foundation/random.h"

namespace wuxin {
namespace {

TEST(SeededRandom, SameSeedSameDrawsAndPinnedValues) {
  SeededRandom a(42), b(42);
  std::vector<std::int64_t> da, db;
  for (int i = 0; i < 20; ++i) {
    da.push_back(a.range(1, 3));
    db.push_back(b.range(1, 3));
  }
  EXPECT_EQ(da, db);
  // Pinned so that a change of the mapping (which would change every seeded game) is noticed.
  SeededRandom c(7);
  std::vector<std::int64_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(c.range(0, 99));
  EXPECT_EQ(first, (std::vector<std::int64_t>{15, 50, 78, 46, 21, 28, 9, 18}));
}

TEST(SeededRandom, RangesAreInclusiveAndCoverBothEnds) {
  SeededRandom r(1);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const auto v = r.range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    const double x = r.real();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
}

TEST(ScriptedRandom, ReturnsQueuedValuesAndFlagsBadScripts) {
  ScriptedRandom r{2, 9, 1};
  EXPECT_EQ(r.range(1, 3), 2);
  EXPECT_EQ(r.range(1, 3), 1);  // 9 is outside the range: an error, the low end returned
  EXPECT_EQ(r.errors(), 1);
  EXPECT_EQ(r.range(1, 3), 1);
  EXPECT_EQ(r.range(1, 3), 1);  // nothing queued
  EXPECT_EQ(r.errors(), 2);
  ASSERT_EQ(r.asked().size(), 4u);
  EXPECT_EQ(r.asked()[0].first, 1);
  EXPECT_EQ(r.asked()[0].second, 3);
}

TEST(Random, ShuffleIsAPermutationDecidedByTheDraws) {
  ScriptedRandom r{0, 0, 0};  // each step swaps the last unplaced element with the first
  std::vector<int> v{1, 2, 3, 4};
  r.shuffle(v);
  EXPECT_EQ(v, (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(r.errors(), 0);
}

}  // namespace
}  // namespace wuxin
