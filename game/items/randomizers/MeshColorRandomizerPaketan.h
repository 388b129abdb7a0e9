#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

// Colours the listed slots with one colour set chosen at random when the scene starts: slot i takes colour i.
class MeshColorRandomizerPaketan : public engine::Behaviour {
public:
    // One colour set.
    struct ColorPaket {
        // The set's colours, in slot order.
        std::vector<glm::vec4> colors;
    };

    // The renderer; used when set.
    engine::Ref<engine::MeshRenderer> mesh;
    // The skinned renderer, used without mesh.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    // The coloured slots.
    std::vector<int> materialIndex;
    // The sets to choose from.
    std::vector<ColorPaket> paketColors;
    // The colours chosen last.
    std::vector<glm::vec4> chosenColors;

    // Chooses a set and colours the slots, as far as both lists reach.
    void RandomizeColors();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { RandomizeColors(); }
};
