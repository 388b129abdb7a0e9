#pragma once
#include "engine/ui/Graphic.h"

#include <string>

#include <glm/vec4.hpp>

namespace engine {

// A texture (a content path or a render target's name) drawn in the element's rect.
class RawImage final : public Graphic {
public:
    // Adds the type to the content registry.
    static void Register();
    // The texture's name, empty for none.
    const std::string& texture() const { return texture_; }
    // Sets the texture.
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    // The part of the texture shown: x, y, width, height in 0..1.
    glm::vec4 uvRect() const { return uvRect_; }
    // Sets the part of the texture shown.
    void SetUvRect(glm::vec4 uv) { uvRect_ = uv; }

private:
    std::string texture_;
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
