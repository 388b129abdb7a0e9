#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

#include <string>

#include <glm/vec4.hpp>

namespace engine {

// A sprite named by its content path ("Icons/Coin"); empty for none. Content writes the path as a
// text (null for none), or {"path": ..., "border": [left, bottom, right, top]} for a sprite drawn
// nine-sliced (the border, in image pixels, keeps its size; the middle stretches); a path that is
// absolute or climbs out with ".." is refused.
class Sprite {
public:
    Sprite() = default;
    // The sprite at this content path (not checked; use content for outside input).
    explicit Sprite(std::string path, glm::vec4 border = glm::vec4(0.0f)) : path_(std::move(path)), border_(border) {}
    // The content path, empty for none.
    const std::string& path() const { return path_; }
    // The last part of the path, as rich-text sprite tags name it.
    std::string name() const;
    // Nine-slice border in image pixels: left, bottom, right, top (all 0: drawn stretched).
    glm::vec4 border() const { return border_; }
    // True for no sprite.
    bool empty() const { return path_.empty(); }
    // True when both name the same path with the same border.
    bool operator==(const Sprite& other) const = default;

private:
    std::string path_;
    glm::vec4 border_{0.0f};
};

// Reads a sprite from content: its path as a text, or null.
void ReadField(Sprite& out, const ContentValue& j, LoadContext& c);

} // namespace engine
