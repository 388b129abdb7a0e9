#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Trekkor {

// Vector, angle and smoothing helpers shared by the controller's components.
class MotionMath {
public:
    // v scaled to length 1; zero when it is 1e-5 or shorter.
    static glm::vec3 Normalized(glm::vec3 v);
    // Angle in degrees between two directions; 0 when either is (near) zero.
    static float Angle(glm::vec3 a, glm::vec3 b);
    // Moves current toward target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    // Moves current toward target by at most maxDelta (as one vector).
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
    // Critically damped spring toward target over about smoothTime seconds, advanced by dt.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // The same for a vector.
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt);
    // Normalised linear interpolation of rotations along the shorter way, t clamped to 0..1.
    static glm::quat Lerp(glm::quat a, glm::quat b, float t);
    // Spherical interpolation of rotations, t clamped to 0..1.
    static glm::quat Slerp(glm::quat a, glm::quat b, float t);
    // Euler angles in degrees (pitch, yaw, roll), each in 0..360.
    static glm::vec3 Euler360(glm::quat q);
    // The rotation of Euler angles in degrees (roll, then pitch, then yaw).
    static glm::quat FromEuler(glm::vec3 degrees);
    // The rotation whose forward is the direction (world up kept up); identity for a zero direction.
    static glm::quat LookRotation(glm::vec3 direction);
};

} // namespace Trekkor
