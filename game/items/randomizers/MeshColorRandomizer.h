#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

// Colours the listed slots when the scene starts: Custom picks one of its colours at random,
// Skin and Hair apply the colour given before start (white by default).
class MeshColorRandomizer : public engine::Behaviour {
public:
    // Where the colour comes from.
    enum class ColorKind { Skin = 0, Hair = 1, Custom = 2 };

    // Where the colour comes from.
    ColorKind type = ColorKind::Custom;
    // The colours a Custom randomizer chooses from.
    std::vector<glm::vec4> customColors;
    // The renderer; used when set.
    engine::Ref<engine::MeshRenderer> mesh;
    // The skinned renderer, used without mesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    // The skinned renderer of the first detail level, also coloured with skinnedMesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshLODLevel1;
    // The coloured slots.
    std::vector<int> materialIndex;

    // The colour applied.
    glm::vec4 ColorToApply() const { return colorToApply_; }
    // Sets the colour applied (before start for Skin and Hair).
    void SetColorToApply(glm::vec4 color) { colorToApply_ = color; }
    // Chooses the colour (Custom) and applies it.
    void SetColor();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { SetColor(); }

private:
    glm::vec4 colorToApply_{1.0f};
};
