/*
 * Walks two JSON trees together, calling itself for list items and object members; numbers at any
 * depth may differ by up to the tolerance, so 5 matches 5.0.
 */
#include "JsonMatch.h"

#include <cmath>

#include <nlohmann/json.hpp>

bool JsonMatch::Matches(const nlohmann::json& expected, const nlohmann::json& found, double tolerance)
{
    if (expected.is_number() && found.is_number()) return std::abs(expected.get<double>() - found.get<double>()) <= tolerance;
    if (expected.type() != found.type() || expected.size() != found.size()) return false;
    if (expected.is_array()) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!Matches(expected[i], found[i], tolerance)) return false;
        return true;
    }
    // Sizes are already equal, so finding each expected key also rules out extra ones.
    if (expected.is_object()) {
        for (const auto& [key, value] : expected.items())
            if (!found.contains(key) || !Matches(value, found[key], tolerance)) return false;
        return true;
    }
    return expected == found;
}
