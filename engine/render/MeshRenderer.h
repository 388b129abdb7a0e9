#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

// Draws its object's mesh (by the rendering front end) with one material per sub-mesh.
class MeshRenderer : public Behaviour {
public:
    // The materials, in sub-mesh order.
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or null.
    Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }

private:
    static const bool registered_;
};

} // namespace engine
