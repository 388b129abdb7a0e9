#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

// One target of a material randomizer: a renderer (or a skinned one and its first detail level) and its slots.
struct MeshRandomizer {
    // The renderer; used when set.
    engine::Ref<engine::MeshRenderer> mesh;
    // The skinned renderer, used without mesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    // The skinned renderer of the first detail level, also set with skinnedMesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshLODLevel1;
    // The material slots set.
    std::vector<int> materialIndex;

    // Adds the record type to the content registry.
    static void Register();
};
