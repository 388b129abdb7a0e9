/*
 * Keeps one frame target per render texture path, made at the first Get and brought to the
 * texture's current settings on every call, while Find looks up without creating.
 */
#include "engine/render/gl/detail/RenderTargets.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine::gl {

FrameTarget& RenderTargets::Get(const RenderTexture& texture)
{
    auto it = targets_.find(texture.path());
    if (it == targets_.end()) it = targets_.emplace(texture.path(), std::make_unique<FrameTarget>()).first;
    // Caps the sample count at 8; the last argument asks for depth when the texture's depth is
    // above zero.
    it->second->Resize(texture.width, texture.height, std::min(texture.antiAliasing, 8), texture.depth > 0);
    return *it->second;
}

GLuint RenderTargets::Find(std::string_view path) const
{
    auto it = targets_.find(path);
    return it == targets_.end() ? 0 : it->second->texture();
}

} // namespace engine::gl
