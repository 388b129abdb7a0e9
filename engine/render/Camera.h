#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A view into the scene from its object's transform (drawn by the rendering front end).
class Camera : public Behaviour {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;

private:
    static const bool registered_;
};

} // namespace engine
