/*
 * Turns numbers into whole-number text with a dot between groups of three digits.
 */
#include "game/core/TextFormat.h"

#include <cmath>

#include <fmt/format.h>

std::string TextFormat::Format(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    // Halves round away from zero, so -1234.5 becomes "-1.235".
    const double rounded = std::round(value);
    // Catches negative zero too: -0.4 gives "0", not "-0".
    if (rounded == 0.0) return "0";
    const std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    std::string out = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: 1234567 becomes
        // "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

std::string TextFormat::Format(int value) { return Format(static_cast<double>(value)); }
