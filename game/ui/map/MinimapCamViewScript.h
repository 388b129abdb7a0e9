#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Turns the HUD minimap with the player's heading.
class MinimapCamViewScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The player's camera root, whose heading is followed.
    engine::Ref<engine::Transform> cameraRoot;

protected:
    // Runs every frame: looks straight down, turned against the camera root's heading.
    void OnUpdate() override;
};
