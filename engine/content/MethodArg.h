#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace engine {

// An argument of a method called from content: none, a flag, a number, a text or an object.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

} // namespace engine
