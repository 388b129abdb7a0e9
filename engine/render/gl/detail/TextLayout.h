#pragma once
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

class FontAtlas;

// One quad of laid-out text: a glyph from the atlas or an embedded sprite. Places are pixels from
// the text box's upper-left corner, x right and y up (so lines go to negative y).
struct LaidQuad {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    glm::vec4 color{1.0f};
    // Name of the sprite for a sprite quad; empty for a glyph.
    std::string sprite;
};

// Lays rich-text runs out in a box, wrapping words at the box width; each line is 1.2 times its
// largest size high. The anchor places each line left, centre or right and the block of lines at
// the top, middle or bottom of the box.
class TextLayout {
public:
    // Lays out runs (sizes in canvas units, times scale for pixels) into quads in a box of width by height pixels.
    static void Layout(FontAtlas& font, const std::vector<RichTextRun>& runs, glm::vec2 box, float scale, TextAnchor anchor,
                       std::vector<LaidQuad>& out);
};

} // namespace engine::gl
