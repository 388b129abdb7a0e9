#pragma once
#include "engine/core/Behaviour.h"
#include "game/items/randomizers/MeshRandomizer.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

// Puts one material chosen at random into the listed slots of the listed renderers when the scene starts.
class MaterialRandomizer : public engine::Behaviour {
public:
    // The targets.
    std::vector<MeshRandomizer> meshes;
    // The materials to choose from.
    std::vector<std::shared_ptr<engine::Material>> randomMaterials;
    // The material chosen last, or null.
    std::shared_ptr<engine::Material> chosen;

    // Chooses a material and puts it into every target slot.
    void RandomizeMaterial();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { RandomizeMaterial(); }
};
