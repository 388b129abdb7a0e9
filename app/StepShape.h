#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Checks of the shape of a play script step; each gives false with the reason in error.
class StepShape {
public:
    // An object with every required key and no keys beyond the optional ones.
    static bool Keys(const nlohmann::json& object, std::initializer_list<const char*> required, std::initializer_list<const char*> optional,
                     std::string& error);
    // The key holds a text.
    static bool Text(const nlohmann::json& object, const char* key, std::string& error);
    // The key, when present, holds a number from min to max.
    static bool Number(const nlohmann::json& object, const char* key, double min, double max, std::string& error);
    // The key, when present, holds a list of count numbers (or of one of the counts).
    static bool Numbers(const nlohmann::json& object, const char* key, std::initializer_list<std::size_t> counts, std::string& error);
};
