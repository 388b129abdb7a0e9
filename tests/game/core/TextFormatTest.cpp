/*
 * Checks the text TextFormat::Format gives for doubles and ints, with grouping, rounding, NaN and
 * infinity.
 */
#include "game/core/utility/TextFormat.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(TextFormatTest, GroupsThousandsWithPointsAndRoundsHalvesAwayFromZero)
{
    // -1234.5 goes away from zero to -1235, hence "-1.235"; -0.4 becomes zero and has to lose its
    // minus sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {-1234.5, "-1.235"},
        {1e9, "1.000.000.000"},
        {0.5, "1"},
        {2.5, "3"},
        {12.6, "13"},
        {1234567, "1.234.567"},
        {-0.4, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.value), c.text) << c.value;
}

TEST(TextFormatTest, FormatsWholeNumbersIncludingTheSmallest)
{
    EXPECT_EQ(TextFormat::Format(2500000), "2.500.000");
    // The smallest int has no positive int counterpart, so dropping its sign by plain int negation
    // would overflow.
    EXPECT_EQ(TextFormat::Format(std::numeric_limits<int>::min()), "-2.147.483.648");
}

} // namespace
