/*
 * Describes the fields of a render texture to the content registry and builds such textures in
 * code.
 */
#include "engine/render/RenderTexture.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void RenderTexture::Register()
{
    TypeRegistry::Asset<RenderTexture>("RenderTexture")
        .Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height)
        .Field("depth", &RenderTexture::depth)
        .Field("antiAliasing", &RenderTexture::antiAliasing);
}

// Only fills in the description and makes no GL call; the name goes in as the path, which is how
// others refer to it.
std::shared_ptr<RenderTexture> RenderTexture::Create(const std::string& name, int width, int height, int depth, int antiAliasing)
{
    auto texture = std::make_shared<RenderTexture>();
    texture->SetPath(name);
    texture->width = width;
    texture->height = height;
    texture->depth = depth;
    texture->antiAliasing = antiAliasing;
    return texture;
}

} // namespace engine
