#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
} // namespace engine

namespace Trekkor::Utils {

// Shared helpers of the first-person controller.
class GameUtils {
public:
    // The remainder of angle / 360 (sign kept), clamped to min..max (degrees).
    static float ClampAngle(float angle, float min, float max);
    // True when the object's layer is this number.
    static bool IsOnLayer(const engine::GameObject* object, int layer) { return object && object->layer() == layer; }
    // A uniform random number between range.x and range.y.
    static float RandomInRange(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }
    // An element at a uniform random index; the default value when empty.
    template <class T> static T PickRandom(const std::vector<T>& items)
    {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    }
    // Runs the callback after the seconds (at once when they are 0 or less); the routine id, or -1.
    static int DelayedCall(engine::Behaviour* host, float seconds, std::function<void()> callback);
    // Fades the source's volume to the target over the seconds on the host; the routine id, or -1.
    static int FadeAudio(engine::Behaviour* host, engine::AudioSource* source, float volume, float time,
                         std::function<void()> callback = {});
    // True when the animator has a parameter of exactly this name.
    static bool IsAnimatorParameter(const engine::Animator* animator, std::string_view name);
    // True when |x| < 1e-10.
    static bool IsNearlyZero(float x) { return x < 1e-10f && x > -1e-10f; }
    // True when the squared length is below 1e-10.
    static bool IsNearlyZero(glm::vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }
    // Velocity of a world point of the body, its spin included.
    static glm::vec3 PointVelocity(const engine::Rigidbody* body, glm::vec3 worldPoint);
    // Closest point of segment a-b to the point; distanceAlong gets its distance from a.
    static glm::vec3 ClosestPointOnSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b, float& distanceAlong);
    // Closest point of the infinite line to the point (the line point for a zero direction).
    static glm::vec3 ProjectPointOnLine(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection);

    // Waits the scaled seconds, then runs the callback.
    static engine::Routine DelayRoutine(float time, std::function<void()> callback);
    // Moves the source's volume linearly to the target over the seconds, then runs the callback.
    static engine::Routine FadeAudioRoutine(engine::Ref<engine::AudioSource> source, float volume, float time,
                                            std::function<void()> callback);
    // Runs the callback after the end of the current frame.
    static engine::Routine WaitFrameRoutine(std::function<void()> callback);
    // Runs the callback once the predicate is true.
    static engine::Routine WaitUntilRoutine(std::function<bool()> predicate, std::function<void()> callback);
    // Runs the callback once the predicate is false.
    static engine::Routine WaitWhileRoutine(std::function<bool()> predicate, std::function<void()> callback);
};

} // namespace Trekkor::Utils
