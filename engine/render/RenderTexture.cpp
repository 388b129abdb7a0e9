#include "engine/render/RenderTexture.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool RenderTexture::registered_ =
    TypeRegistry::Asset<RenderTexture>("RenderTexture").Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);

} // namespace engine
