/*
 * Looks up a renderer's overrides by property name, with colours and textures in separate maps.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

glm::vec4 MaterialPropertyBlock::GetColor(const std::string& name, glm::vec4 fallback) const
{
    // Uses find because indexing would add an entry, which HasColor would then report.
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

std::string MaterialPropertyBlock::GetTexture(const std::string& name, const std::string& fallback) const
{
    auto it = textures_.find(name);
    return it == textures_.end() ? fallback : it->second;
}

void MaterialPropertyBlock::Clear()
{
    colors_.clear();
    textures_.clear();
}

} // namespace engine
