#pragma once
#include "engine/render/gl/detail/FrameTarget.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class RenderTexture;
}

namespace engine::gl {

// The images of the render textures that cameras draw into, by the texture's content path.
class RenderTargets {
public:
    // The image of a render texture, sized to it.
    FrameTarget& Get(const RenderTexture& texture);
    // The colour texture of a render texture's path, or 0 when no camera has drawn into it.
    GLuint Find(std::string_view path) const;

private:
    std::map<std::string, std::unique_ptr<FrameTarget>, std::less<>> targets_;
};

} // namespace engine::gl
