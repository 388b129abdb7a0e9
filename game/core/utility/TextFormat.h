#pragma once
#include "game/core/utility/NumberFormat.h"

#include <string>

// The number format every player-facing amount uses: whole numbers, thousands grouped with '.'.
class TextFormat {
public:
    // The value rounded to a whole number (halves away from zero), grouped as 1.234.567.
    static std::string Format(double value);
    // The value grouped as 1.234.567.
    static std::string Format(int value);
    // A new copy of the game's number format (the Indonesian one: '.' groups thousands, ',' marks decimals).
    static NumberFormat GetNumberFormat();
};
