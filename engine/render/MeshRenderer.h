#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

// Draws its object's mesh (by the rendering front end) with one material per sub-mesh.
class MeshRenderer : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The materials, in sub-mesh order.
    std::vector<std::shared_ptr<Material>> materials;
    // Whether the mesh casts a shadow from the sun.
    bool castShadows = true;
    // Whether the sun's shadows darken the mesh.
    bool receiveShadows = true;

    // The first material, or null.
    Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    // The running renderers in the order they started running.
    static const std::vector<MeshRenderer*>& allRenderers() { return running_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<MeshRenderer*> running_;
};

} // namespace engine
