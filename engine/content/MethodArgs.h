#pragma once
#include "engine/content/MethodArg.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace engine {

// Whether a method argument fits the parameter it is passed to.
class MethodArgs {
public:
    // True when the number converts to A without leaving A's range (an enum's underlying type's range).
    template <class A> static bool Fits(double number)
    {
        if constexpr (std::is_floating_point_v<A>) {
            return std::isfinite(number) && std::abs(number) <= std::numeric_limits<A>::max();
        } else {
            using I = typename std::conditional_t<std::is_enum_v<A>, std::underlying_type<A>, std::type_identity<A>>::type;
            return number == std::trunc(number) && number >= static_cast<double>(std::numeric_limits<I>::lowest()) &&
                   number <= static_cast<double>(std::numeric_limits<I>::max());
        }
    }

    // Empty when the argument fits a parameter of type A (an empty argument always does), else why it does not.
    template <class A> static std::string Misfit(const MethodArg& arg, std::size_t index)
    {
        if (std::holds_alternative<std::monostate>(arg)) return {};
        bool fits = false;
        if constexpr (std::is_same_v<A, std::string>) {
            fits = std::holds_alternative<std::string>(arg);
        } else if constexpr (std::is_same_v<A, bool>) {
            fits = std::holds_alternative<bool>(arg);
        } else if constexpr (std::is_arithmetic_v<A> || std::is_enum_v<A>) {
            double number = 0.0;
            if (auto* i = std::get_if<int>(&arg)) fits = true, number = *i;
            else if (auto* f = std::get_if<float>(&arg)) fits = true, number = *f;
            fits = fits && Fits<A>(number);
            if constexpr (std::is_enum_v<A>) {
                int named = 0;
                fits = (fits && IsEnumValue(typeid(A), static_cast<int>(number))) || EnumValueNamed(typeid(A), arg, named);
            }
        } else {
            fits = std::holds_alternative<Ref<engine::Object>>(arg);
        }
        if (fits) return {};
        return "argument " + std::to_string(index + 1) + " (" + Describe(arg) + ") does not fit a parameter of type " + ParameterName<A>();
    }

    // True when the argument is a text naming one of the enum's registered values, which it stores in value.
    static bool EnumValueNamed(std::type_index type, const MethodArg& arg, int& value);

private:
    template <class A> static std::string ParameterName()
    {
        if constexpr (std::is_same_v<A, std::string>) return "text";
        else if constexpr (std::is_same_v<A, bool>) return "flag";
        else if constexpr (std::is_floating_point_v<A>) return "number";
        else if constexpr (std::is_integral_v<A>) return "whole number";
        else if constexpr (std::is_enum_v<A>) return TypeName(typeid(A));
        else return "object";
    }
    static bool IsEnumValue(std::type_index type, int value);
    static std::string TypeName(std::type_index type);
    static std::string Describe(const MethodArg& arg);
};

} // namespace engine
