#include "engine/ui/RawImage.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool RawImage::registered_ = [] {
    auto type = TypeRegistry::Component<RawImage>("RawImage").Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
    Describe(type);
    return true;
}();

} // namespace engine
