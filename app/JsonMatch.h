#pragma once
#include <nlohmann/json_fwd.hpp>

// Compares an expected JSON value with a found one: numbers within a tolerance, lists item by item, objects key by key.
class JsonMatch {
public:
    // True when found matches expected.
    static bool Matches(const nlohmann::json& expected, const nlohmann::json& found, double tolerance);
};
