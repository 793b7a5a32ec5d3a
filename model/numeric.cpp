#include "model/numeric.h"

#include <cmath>
#include <limits>

int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

float NarrowToFloat(double value) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Halfway between the largest float and the next power of two: magnitudes from it on
    // round to infinity, smaller ones beyond the largest float round down to it.
    constexpr double overflow = 0x1.ffffffp127;
    if (std::fabs(value) >= overflow)
        return value > 0 ? infinity : -infinity;
    if (std::fabs(value) > largest)
        return value > 0 ? largest : -largest;
    return static_cast<float>(value);
}
