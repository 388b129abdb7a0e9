/*
 * Interpolates, eases and converts scalars, vectors and rotations without keeping state; the
 * caller of SmoothDamp holds the velocity between calls. FromEuler, ToEuler and LookRotation use
 * the same yaw, pitch, roll order, so their angles agree.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

float Mathf::Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

glm::quat Mathf::Lerp(glm::quat a, glm::quat b, float t)
{
    t = Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative makes the blend
    // take the shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

glm::quat Mathf::Slerp(glm::quat a, glm::quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 Mathf::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta)
{
    glm::vec3 d = target - current;
    float length = glm::length(d);
    // The zero test matters for a negative maxDelta, where the first test fails and the division
    // below would be by zero.
    if (length <= maxDelta || length == 0.0f) return target;
    return current + d / length * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) by a polynomial: x = 1 gives 1 / 2.715, about 0.368.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Both sides agree when the step passed the target: going from 0 to 10, a result of 10.2 gives
    // true == true, so it snaps to 10 and the velocity becomes 0.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt)
{
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, dt);
    return out;
}

glm::vec3 Mathf::Normalized(glm::vec3 v)
{
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float Mathf::Angle(glm::vec3 a, glm::vec3 b)
{
    float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)));
}

glm::quat Mathf::LookRotation(glm::vec3 direction)
{
    glm::vec3 f = Normalized(direction);
    if (f == glm::vec3(0.0f)) return glm::identity<glm::quat>();
    float yaw = std::atan2(f.x, f.z);
    // Negated because a positive pitch turns +Z downward: straight up (y = 1) gives -90 degrees.
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f));
    return glm::quat_cast(glm::eulerAngleYXZ(yaw, pitch, 0.0f));
}

glm::quat Mathf::FromEuler(glm::vec3 degrees)
{
    glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Mathf::ToEuler(glm::quat q)
{
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -90 stays -90 and the next line makes it 270.
        d[i] = std::fmod(d[i], 360.0f);
        if (d[i] < 0.0f) d[i] += 360.0f;
    }
    return d;
}

} // namespace engine
