#pragma once
#include "engine/content/DataAsset.h"

#include <string>

namespace engine {

// A surface look; the game reads the name of its main texture.
class Material : public DataAsset {
public:
    // Name of the main texture ("" for none).
    std::string mainTexture;

private:
    static const bool registered_;
};

} // namespace engine
