#include "engine/render/RenderTexture.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void RenderTexture::Register()
{
    TypeRegistry::Asset<RenderTexture>("RenderTexture").Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);
}

} // namespace engine
