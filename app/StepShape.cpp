/*
 * Checks the keys and value types of a step's JSON before the step is used, stopping at the first
 * mismatch and putting it into words for the script's writer. Keys settles which keys are there;
 * the other checks then look at one value each and rely on the object being a JSON object.
 */
#include "StepShape.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {
std::string List(std::initializer_list<const char*> keys)
{
    std::string text;
    for (const char* key : keys) text += (text.empty() ? "\"" : ", \"") + std::string(key) + "\"";
    return text;
}
} // namespace

bool StepShape::Keys(const nlohmann::json& object, std::initializer_list<const char*> required, std::initializer_list<const char*> optional,
                     std::string& error)
{
    if (!object.is_object()) {
        error = "expected an object with " + List(required);
        return false;
    }
    for (const char* key : required) {
        if (object.contains(key)) continue;
        error = "\"" + std::string(key) + "\" is missing";
        return false;
    }
    // Required keys are all present by now, so what is left to catch is a key in neither list,
    // such as a misspelled optional one.
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        auto named = [&key](const char* k) { return key == k; };
        if (std::any_of(required.begin(), required.end(), named) || std::any_of(optional.begin(), optional.end(), named)) continue;
        error = "unknown key \"" + key + "\"";
        return false;
    }
    return true;
}

bool StepShape::Text(const nlohmann::json& object, const char* key, std::string& error)
{
    // The key must be present, since a const json cannot add a missing one on access; listing it
    // as required in Keys ensures that.
    if (object[key].is_string()) return true;
    error = "\"" + std::string(key) + "\" takes a text";
    return false;
}

bool StepShape::Number(const nlohmann::json& object, const char* key, double min, double max, std::string& error)
{
    if (!object.contains(key)) return true;
    const nlohmann::json& value = object[key];
    // Both ends are allowed: from 0 to 1, the values 0 and 1 pass and 1.5 fails.
    if (value.is_number() && value.get<double>() >= min && value.get<double>() <= max) return true;
    std::ostringstream text;
    text << "\"" << key << "\" takes a number from " << min << " to " << max;
    error = text.str();
    return false;
}

bool StepShape::Numbers(const nlohmann::json& object, const char* key, std::initializer_list<std::size_t> counts, std::string& error)
{
    if (!object.contains(key)) return true;
    const nlohmann::json& value = object[key];
    const bool sized = value.is_array() && std::find(counts.begin(), counts.end(), value.size()) != counts.end();
    if (sized && std::all_of(value.begin(), value.end(), [](const nlohmann::json& n) { return n.is_number(); })) return true;
    std::string sizes;
    // Counts 2 and 3 read "2 or 3" in the message.
    for (std::size_t n : counts) sizes += (sizes.empty() ? "" : " or ") + std::to_string(n);
    error = "\"" + std::string(key) + "\" takes a list of " + sizes + " numbers";
    return false;
}
