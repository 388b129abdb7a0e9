#pragma once
#include "engine/content/LoadContext.h"

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A sprite named by its content path ("Icons/Coin"); empty for none. Content writes the path as a
// text (null for none); a path that is absolute or climbs out with ".." is refused.
class Sprite {
public:
    Sprite() = default;
    // The sprite at this content path (not checked; use content for outside input).
    explicit Sprite(std::string path) : path_(std::move(path)) {}
    // The content path, empty for none.
    const std::string& path() const { return path_; }
    // The last part of the path, as rich-text sprite tags name it.
    std::string name() const;
    // True for no sprite.
    bool empty() const { return path_.empty(); }
    // True when both name the same path.
    bool operator==(const Sprite& other) const = default;

private:
    std::string path_;
};

// Reads a sprite from content: its path as a text, or null.
void ReadField(Sprite& out, const nlohmann::json& j, LoadContext& c);

} // namespace engine
