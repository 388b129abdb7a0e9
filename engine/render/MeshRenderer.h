#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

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
    // The world box around the drawn shape (from the mesh filter; a point at the object without one).
    Bounds bounds() const;
    // Copies the slot's property overrides into block (cleared first; empty for a slot without any).
    void GetPropertyBlock(MaterialPropertyBlock& block, int slot) const;
    // Sets the slot's property overrides; a negative slot is ignored.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
    // The slot's property overrides, or null when it has none.
    const MaterialPropertyBlock* propertyBlock(int slot) const;
    // The running renderers in the order they started running.
    static const std::vector<MeshRenderer*>& allRenderers() { return running_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPropertyBlock> blocks_;
    static std::vector<MeshRenderer*> running_;
};

} // namespace engine
