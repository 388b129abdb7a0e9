#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class MeshRenderer;
}

// Paints a display model with a fixed paint when the scene starts.
class PaintApplyMaterialModel : public engine::Behaviour {
public:
    // The paint shown.
    std::string paintID;
    // The painted renderer.
    engine::Ref<engine::MeshRenderer> mesh;
    // The painted material slot.
    int matIdx = 0;

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
};
