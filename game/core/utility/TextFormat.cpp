/*
 * Rounds an amount, writes its digits with fmt and inserts the separators; the int form goes
 * through the double one.
 */
#include "game/core/utility/TextFormat.h"

#include <cmath>

#include <fmt/format.h>

NumberFormat TextFormat::GetNumberFormat() { return NumberFormat{".", ",", 3, "-", "NaN", "∞"}; }

std::string TextFormat::Format(double value)
{
    const NumberFormat format = GetNumberFormat();
    if (std::isnan(value)) return format.nanSymbol;
    if (std::isinf(value)) return value < 0 ? format.negativeSign + format.infinitySymbol : format.infinitySymbol;
    const double rounded = std::round(value);
    // Catches negative zero too: -0.3 gives 0 without a sign.
    if (rounded == 0.0) return "0";
    const std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    const std::size_t group = static_cast<std::size_t>(format.groupSize);
    std::string out = rounded < 0 ? format.negativeSign : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 has 6 left at i = 1 and 3 at i = 4, giving
        // 1.234.567.
        if (i > 0 && (digits.size() - i) % group == 0) out += format.groupSeparator;
        out += digits[i];
    }
    return out;
}

// A double holds every 32-bit int exactly, so no digit is lost.
std::string TextFormat::Format(int value) { return Format(static_cast<double>(value)); }
