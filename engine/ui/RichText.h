#pragma once
#include "engine/ui/RichTextRun.h"

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// Rich-text markup of labels. Tags: <br> (also "\n"), <color=#RGB|#RRGGBB|#RRGGBBAA|name>...</color>,
// <size=N|N%>...</size>, <b>, <i>, <sprite name=X> (or name="X"), and <noparse>...</noparse>, whose
// content is shown as written. Anything else in angle brackets, and a '<' without a closing '>',
// is ordinary text.
class RichText {
public:
    // The runs of a text in the given base style.
    static std::vector<RichTextRun> Parse(std::string_view text, float baseSize, glm::vec4 baseColor);
    // The text as the player reads it: tags removed, line breaks as "\n", sprites left out.
    static std::string Strip(std::string_view text);
};

} // namespace engine
