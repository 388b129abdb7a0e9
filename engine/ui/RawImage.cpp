/*
 * Registers a graphic whose texture name and shown part can be set from content.
 */
#include "engine/ui/RawImage.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void RawImage::Register()
{
    auto type = TypeRegistry::Component<RawImage>("RawImage").Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
    Describe(type);
}

} // namespace engine
