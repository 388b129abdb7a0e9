#pragma once
#include "engine/content/DataAsset.h"

namespace engine {

// An image a camera draws into; a raw image shows it by the texture's content path.
class RenderTexture : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Width in pixels.
    int width = 256;
    // Height in pixels.
    int height = 256;
};

} // namespace engine
