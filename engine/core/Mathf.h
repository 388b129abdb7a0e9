#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Scalar, vector and rotation helpers. Euler angles are degrees, applied roll (Z), then pitch (X), then yaw (Y).
class Mathf {
public:
    // v clamped to 0..1.
    static float Clamp01(float v);
    // a + (b - a) * t, t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    // Normalised linear interpolation of rotations along the shorter way, t clamped to 0..1.
    static glm::quat Lerp(glm::quat a, glm::quat b, float t);
    // Spherical interpolation of rotations, t clamped to 0..1.
    static glm::quat Slerp(glm::quat a, glm::quat b, float t);
    // Moves current toward target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    // Moves current toward target by at most maxDelta (as one vector).
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
    // Critically damped spring toward target over about smoothTime seconds, advanced by dt; never overshoots.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // The same for each component of a vector.
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt);
    // v scaled to length 1; zero when it is 1e-5 or shorter.
    static glm::vec3 Normalized(glm::vec3 v);
    // Angle in degrees between two directions; 0 when either is (near) zero.
    static float Angle(glm::vec3 a, glm::vec3 b);
    // The rotation whose forward (+Z) is the direction, world up kept up; identity for a zero direction.
    static glm::quat LookRotation(glm::vec3 direction);
    // The rotation of Euler angles in degrees.
    static glm::quat FromEuler(glm::vec3 degrees);
    // Euler angles in degrees (pitch, yaw, roll) of a rotation, each in 0..360.
    static glm::vec3 ToEuler(glm::quat q);
};

} // namespace engine
