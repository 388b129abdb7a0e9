#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine
class MeshColorRandomizer;

// Copies the colour of the first active colour randomizer onto its own slots, 0.05 s after start.
class MeshColorFollower : public engine::Behaviour {
public:
    // The randomizers followed, in order.
    std::vector<engine::Ref<MeshColorRandomizer>> colorRandomizers;
    // The renderer; used when set.
    engine::Ref<engine::MeshRenderer> mesh;
    // The skinned renderer, used without mesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    // The coloured slots.
    std::vector<int> materialIndex;

    // After 0.05 s, takes the colour of the first randomizer whose object is active.
    void SetFollowColor();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { SetFollowColor(); }

private:
    void Follow();
};
