#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/interface/IItemProperties.h"

#include <string>

namespace engine {
class MeshRenderer;
}

// A paint can: its paint ID is its property text, and the can shows the paint's colour.
class PaintCanScript : public engine::Behaviour, public IItemProperties {
public:
    // The can's paint.
    std::string paintID;
    // The can's renderer.
    engine::Ref<engine::MeshRenderer> mesh;
    // The painted material slot.
    int matIdx = 0;

    // The paint ID.
    std::string GetItemProperties() override { return paintID; }
    // Takes the paint ID (empty does nothing) and paints the can when the paint exists.
    void SetItemProperties(const std::string& properties) override;

    // Adds the type to the content registry.
    static void Register();
};
