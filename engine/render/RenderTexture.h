#pragma once
#include "engine/content/DataAsset.h"

#include <memory>
#include <string>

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
    // Bits of its depth buffer (0: none).
    int depth = 24;
    // Samples per pixel (1: no multisampling).
    int antiAliasing = 1;

    // A texture made at run time under a name that raw images show like a content path.
    static std::shared_ptr<RenderTexture> Create(const std::string& name, int width, int height, int depth, int antiAliasing);
};

} // namespace engine
