#pragma once
#include "engine/ui/RichTextRun.h"

#include <cstddef>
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
    // Where the text can be cut so that each cut shows one more character than the one before: 0 first,
    // then the end of each character as read (a sprite and a line break count as one, a tag is never cut
    // and a style tag goes with the character before it).
    static std::vector<std::size_t> RevealPoints(std::string_view text);
};

} // namespace engine
