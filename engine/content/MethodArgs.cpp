/*
 * Backs the argument checks in the header with what needs the type registry, matching enum numbers
 * and names, and words an argument for the misfit message.
 */
#include "engine/content/MethodArgs.h"

#include "engine/content/TypeRegistry.h"

#include <sstream>

namespace engine {

bool MethodArgs::IsEnumValue(std::type_index type, int value)
{
    const auto* values = TypeRegistry::EnumValues(type);
    // With no registered values there is nothing to check against, so any number passes.
    if (!values) return true;
    for (const auto& [name, number] : *values)
        if (number == value) return true;
    return false;
}

bool MethodArgs::EnumValueNamed(std::type_index type, const MethodArg& arg, int& value)
{
    const auto* text = std::get_if<std::string>(&arg);
    const auto* values = text ? TypeRegistry::EnumValues(type) : nullptr;
    if (!values) return false;
    for (const auto& [name, number] : *values)
        if (name == *text) {
            value = number;
            return true;
        }
    return false;
}

std::string MethodArgs::TypeName(std::type_index type) { return TypeRegistry::NameOf(type); }

std::string MethodArgs::Describe(const MethodArg& arg)
{
    if (auto* s = std::get_if<std::string>(&arg)) return "the text \"" + *s + "\"";
    if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) {
        std::ostringstream text;
        text << *f;
        return text.str();
    }
    // Only an object or an empty argument gets here, and Misfit returns before describing an empty
    // one.
    return "an object";
}

} // namespace engine
