/*
 * Seeds engine::Random and checks that its sequences repeat and that its values keep to their
 * bounds. The generator's state is shared by the whole program, so the tests that depend on a
 * sequence call InitState first.
 */
#include "engine/core/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Random;

// Mixes int, float and point draws so that each kind takes part in the repeat check. A double
// holds every int and float exactly, so the lists can be compared with ==.
std::vector<double> Draw(std::uint32_t seed)
{
    Random::InitState(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-1.0f, 1.0f));
        out.push_back(Random::Value());
        out.push_back(Random::InsideUnitSphere().x);
    }
    return out;
}

TEST(RandomTest, SameSeedRepeatsTheSequence)
{
    const auto first = Draw(42);
    EXPECT_EQ(Draw(42), first);
    EXPECT_NE(Draw(43), first);
}

struct IntRange {
    int min;
    int max;
};

class RandomRangeTest : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomRangeTest, IntRangeExcludesMaxAndCoversSmallSpans)
{
    const auto [min, max] = GetParam();
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        seen.insert(v);
    }
    // Widened before subtracting, since INT_MAX - INT_MIN does not fit an int. Only spans up to 16
    // are checked for full coverage, which 20000 draws reach with near certainty.
    const long long span = static_cast<long long>(max) - min;
    if (span <= 16) {
        EXPECT_EQ(static_cast<long long>(seen.size()), span);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(IntRange{0, 10}, IntRange{-5, 5}, IntRange{0, 1}, IntRange{-3, -1}, IntRange{INT_MIN, INT_MAX},
                                           IntRange{INT_MAX - 2, INT_MAX}));

TEST(RandomTest, EmptyIntRangeGivesMin)
{
    // An empty or reversed range returns its first argument, so Range(5, 3) is 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(RandomTest, FloatsAndPointsStayInBounds)
{
    Random::InitState(3);
    for (int i = 0; i < 5000; ++i) {
        float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // The float range may return its upper end, unlike the int range.
        ASSERT_LE(f, 3.0f);
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
}

} // namespace
