#pragma once
#include "engine/content/DataAsset.h"

namespace engine {

// An image a camera draws into; a raw image shows it by the texture's content path.
class RenderTexture : public DataAsset {
public:
    // Width in pixels.
    int width = 256;
    // Height in pixels.
    int height = 256;

private:
    static const bool registered_;
};

} // namespace engine
