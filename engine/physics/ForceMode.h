#pragma once

namespace engine {

// How Rigidbody::AddForce applies its vector.
enum class ForceMode {
    Force = 0, // a force over the next physics step (mass matters)
    Impulse = 1, // an instant change of momentum (mass matters)
    VelocityChange = 2, // an instant change of velocity (mass ignored)
    Acceleration = 3, // an acceleration over the next physics step (mass ignored)
};

} // namespace engine
