#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A billboard: turns every frame so that its front faces away from the camera and a flat label reads toward it.
class LookAtCamScript : public engine::Behaviour {
public:
    // The camera followed; the player's camera (else the main camera) at start when unset.
    engine::Ref<engine::Transform> mainCam;

    // Turns to look at the point mirrored from the camera through the object.
    void FaceCamera();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
    void OnUpdate() override { FaceCamera(); }
};
