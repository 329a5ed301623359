/*
 * Checks two numeric helpers. clampToRange keeps a value within a minimum and a maximum.
 * roundToWhole adds one half, drops the fraction toward zero and keeps the result within the
 * 32-bit integer range.
 */
#include "components/numberrules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ClampToRange, EndsWithinMinAndMax) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {5, 5}, {-10, -10}, {10, 10}, {-11, -10}, {11, 10}, {kInfinity, 10}, {kNaN, -10},
    };
    // NaN is expected to come out as the minimum, -10, and infinity as the maximum, 10.
    for (const auto& c : cases)
        EXPECT_EQ(clampToRange(c.value, -10, 10), c.expected) << "value " << c.value;
}

TEST(RoundToWhole, HalvesUpTruncatedWithinInt32) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {2.5, 3},
        {2.4, 2},
        {-2.3, -1},
        {-2.5, -2},
        {-2.6, -2},
        {-3, -2},
        {2147483646.7, 2147483647},
        {3e9, 2147483647},
        {kInfinity, 2147483647},
        {-3e9, -2147483648.0},
        {-kInfinity, -2147483648.0},
    };
    // Traced: -2.3 + 0.5 = -1.8, truncated to -1; -2.6 + 0.5 = -2.1, truncated to -2; 2147483646.7
    // + 0.5 = 2147483647.2, truncated to the int32 maximum.
    for (const auto& c : cases)
        EXPECT_EQ(roundToWhole(c.value), c.expected) << "value " << c.value;
}

} // namespace
