#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

// A surface the player can repaint with a paint can; its paint is saved by its ID.
class PaintableSurfaceScript : public engine::Behaviour {
public:
    // The surface's ID, unique across scenes.
    std::string surfaceID;
    // The paint on the surface; empty when never painted.
    std::string appliedPaintID;
    // The painted renderer.
    engine::Ref<engine::MeshRenderer> mesh;
    // The painted material slot.
    int matIdx = 0;

    // Stores the paint and paints the renderer when the paint exists; an empty ID does nothing.
    void ApplyPaint(const std::string& paintID);
    // Paints with the object's paint can ("applyPaint" sound); any other object does nothing.
    void ApplyPaintFrom(engine::GameObject* object);

    // Adds the type to the content registry.
    static void Register();
};
