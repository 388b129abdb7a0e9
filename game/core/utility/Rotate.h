#pragma once
#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

// Spins its object about the world y axis at 100 degrees a second of scaled time.
class Rotate : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once: takes the object's world Euler angles.
    void OnStart() override;
    // Runs once per frame: turns the y angle on and writes the angles.
    void OnUpdate() override;

private:
    glm::vec3 rotationEuler{0.0f};
};
