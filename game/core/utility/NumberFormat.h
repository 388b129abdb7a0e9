#pragma once
#include <string>

// How numbers are written: the symbols and grouping of one culture.
struct NumberFormat {
    // Between groups of thousands.
    std::string groupSeparator;
    // Before the decimals.
    std::string decimalSeparator;
    // Digits per group.
    int groupSize = 3;
    // Before a negative number.
    std::string negativeSign;
    // Not a number.
    std::string nanSymbol;
    // Infinity (the sign comes first when negative).
    std::string infinitySymbol;
};
