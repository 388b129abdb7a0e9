#pragma once
#include <string>

#include <glm/vec4.hpp>

namespace engine {

// One piece of parsed rich text: plain text in one style, a sprite, or a line break.
struct RichTextRun {
    // The text as shown (empty for a sprite or a line break).
    std::string text;
    // The sprite's name for a sprite run, else empty.
    std::string sprite;
    // True for a line break.
    bool lineBreak = false;
    // Colour of the run.
    glm::vec4 color{1.0f};
    // Font size of the run.
    float size = 0.0f;
    // Bold.
    bool bold = false;
    // Italic.
    bool italic = false;
};

} // namespace engine
