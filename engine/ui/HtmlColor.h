#pragma once
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// Colours written as in HTML.
class HtmlColor {
public:
    // #RGB, #RRGGBB, #RGBA, #RRGGBBAA or a colour name ("red", "white", ...); nullopt for anything else.
    static std::optional<glm::vec4> Parse(std::string_view text);
};

} // namespace engine
