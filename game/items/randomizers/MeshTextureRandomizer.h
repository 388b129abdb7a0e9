#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

// Puts one texture chosen at random on the listed slots when the scene starts.
class MeshTextureRandomizer : public engine::Behaviour {
public:
    // Content paths of the textures to choose from.
    std::vector<std::string> textures;
    // The renderer; used when set.
    engine::Ref<engine::MeshRenderer> mesh;
    // The skinned renderer, used without mesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    // The textured slots.
    std::vector<int> materialIndex;

    // Chooses a texture and sets it on the slots.
    void RandomizeTexture();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { RandomizeTexture(); }
};
