/*
 * Clamps a number to a range and rounds it to a whole number within the int32 bounds. The
 * comparisons are negated so that NaN lands on the lower bound.
 */
#include "components/numberrules.h"

#include <cmath>
#include <cstdint>
#include <limits>

double clampToRange(double value, double min, double max) {
    if (!(value >= min))
        return min;
    return value > max ? max : value;
}

double roundToWhole(double value) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // Adding 0.5 and truncating turns 2.5 into 3 and 2.4 into 2; results saturate at the int32
    // limits.
    const double shifted = value + 0.5;
    if (!(shifted > kLowest))
        return kLowest;
    return shifted < kHighest ? std::trunc(shifted) : kHighest;
}
