#pragma once
#include "engine/render/MeshRenderer.h"

namespace engine {

// A renderer of a deformed character mesh; drawn like a mesh renderer (no bones yet).
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // Adds the type to the content registry.
    static void Register();
};

} // namespace engine
