#pragma once
#include "game/interface/Registration.h"

#include <vector>

namespace engine {
class Camera;
}

// The player's look sensitivity and cameras as the settings reach them. The player facade
// implements it and registers itself (Registration) while it lives.
class PlayerView : public Registration<PlayerView> {
public:
    virtual ~PlayerView() = default;

    // Sets the mouse look sensitivity.
    virtual void SetLookSensitivity(float sensitivity) = 0;
    // The cameras of normal play that exist.
    virtual std::vector<engine::Camera*> MainCameras() const = 0;
};
