#pragma once
#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

// Letterboxes the camera on its object to a target aspect when the screen is taller than it.
class CameraCrop : public engine::Behaviour {
public:
    // Target width and height ratio.
    glm::vec2 targetAspect{16.0f, 9.0f};

    // Sets the camera's viewport for the screen's current size.
    void UpdateCrop();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { UpdateCrop(); }
};
