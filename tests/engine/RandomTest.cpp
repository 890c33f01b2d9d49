/*
 * Checks the random source through its raw output, its integer and float ranges, and the
 * process-wide current source. Each test seeds its own generator, so a failure repeats exactly.
 * The statistical tests compare a large seeded sample with a tolerance. The last test swaps the
 * current source and must put the fallback back, because that pointer outlives the test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

TEST(RandomTest, MatchesThePcg32ReferenceOutput) {
  // pcg32-demo: pcg32_srandom_r(&rng, 42u, 54u), first round.
  Random random(42, 54);
  const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t want : expected) EXPECT_EQ(random.NextUInt32(), want);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  Random a(7), b(8);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 1000));
  // Reseeding has to rewind the stream completely, although twenty draws have already been taken
  // from it.
  a.Seed(7);
  std::vector<int> again, other;
  for (int i = 0; i < 20; ++i) again.push_back(a.Range(0, 1000));
  for (int i = 0; i < 20; ++i) other.push_back(b.Range(0, 1000));
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Pinned so that a change of mapping, which would reshuffle every seeded
  // level and test, cannot go unnoticed.
  Random pinned(1);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(pinned.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{93, 69, 96, 64, 30, 76, 12, 51}));
}

TEST(RandomTest, IntegerRangeExcludesTheMaximum) {
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 1}, Case{-3, 3}, Case{10, 14}, Case{INT_MIN, INT_MAX},
                 Case{INT_MAX - 1, INT_MAX}}) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // The subtraction is widened first because INT_MAX - INT_MIN overflows int. Only spans of 6 or
    // less are checked for full coverage, where 2000 draws leave practically no chance of missing
    // a value.
    if (static_cast<int64_t>(c.max) - c.min <= 6) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
  }
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(RandomTest, LargeSpansHaveNoModuloBias) {
  // With a span of 3 * 2^30, reducing a 32-bit draw modulo the span would make
  // the lowest third twice as likely as it should be.
  Random random(11);
  const int min = INT_MIN;
  // This comes to -2^31 + 3 * 2^30 = 2^30, which fits an int although the span itself does not.
  const int max = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
  const int lowThird = static_cast<int>(int64_t{INT_MIN} + (int64_t{1} << 30));
  int low = 0;
  const int draws = 30000;
  // Each comparison adds 0 or 1. Plain modulo would put about half of the draws in the low third,
  // far outside the tolerance around 1/3.
  for (int i = 0; i < draws; ++i) low += random.Range(min, max) < lowThird;
  EXPECT_NEAR(low / static_cast<double>(draws), 1.0 / 3, 0.02);
}

TEST(RandomTest, SmallRangesAreEvenlySpread) {
  Random random(5);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
  // The standard deviation is about 91, so 400 allows more than four of them.
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

TEST(RandomTest, FloatsStayWithinBothBoundsInEitherOrder) {
  Random random(9);
  double sum = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = random.Range(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 3.0f);
    // The bounds are reversed here, and the result must still lie between them.
    float r = random.Range(1.0f, -1.0f);
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 1.0f);
    float u = random.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    sum += u;
  }
  EXPECT_NEAR(sum / 5000, 0.5, 0.02);
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, CurrentSourceCanBeReplacedAndRestored) {
  Random& fallback = Random::Current();
  Random mine(1);
  Random::SetCurrent(&mine);
  EXPECT_EQ(&Random::Current(), &mine);
  Random::SetCurrent(nullptr);
  EXPECT_EQ(&Random::Current(), &fallback);

  // Seeding the current source makes the game's draws reproducible.
  Random::Current().Seed(99);
  int first = Random::Current().Range(0, 1 << 30);
  Random::Current().Seed(99);
  EXPECT_EQ(Random::Current().Range(0, 1 << 30), first);
}

}  // namespace
}  // namespace engine
