/*
 * Collects stateless static helpers, so no instance is needed. The small tests and random picks
 * are answered inline, while the timed helpers need a behaviour as host and have matching routine
 * functions that carry the wait or fade.
 */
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
    static float ClampAngle(float angle, float min, float max);
    // A null object counts as being on no layer.
    static bool IsOnLayer(const engine::GameObject* object, int layer) { return object && object->layer() == layer; }
    static float RandomInRange(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }
    template <class T> static T PickRandom(const std::vector<T>& items)
    {
        // An empty list gives a default value, which is null for pointer types, so callers must be
        // ready for it.
        if (items.empty()) return T{};
        // With three items the call is Range(0, 3), so the integer range must leave out its upper
        // end to keep the index at 2 or below.
        return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    }
    // Runs the callback after the seconds (at once when they are 0 or less); the routine id, or -1.
    static int DelayedCall(engine::Behaviour* host, float seconds, std::function<void()> callback);
    // Fades the source's volume to the target over the seconds on the host; the routine id, or -1.
    static int FadeAudio(engine::Behaviour* host, engine::AudioSource* source, float volume, float time,
                         std::function<void()> callback = {});
    static bool IsAnimatorParameter(const engine::Animator* animator, std::string_view name);
    static bool IsNearlyZero(float x) { return x < 1e-10f && x > -1e-10f; }
    // Compares the squared length, so the cutoff on the length is about 1e-5, far wider than the
    // scalar overload's. A vector (1e-6, 0, 0) gives 1e-12 and passes, while the scalar 1e-6 does
    // not.
    static bool IsNearlyZero(glm::vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }
    static glm::vec3 PointVelocity(const engine::Rigidbody* body, glm::vec3 worldPoint);
    static glm::vec3 ClosestPointOnSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b, float& distanceAlong);
    static glm::vec3 ProjectPointOnLine(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection);

    // The callbacks of these routines are taken by value, because a routine runs on after the
    // caller's own variables are gone.
    static engine::Routine DelayRoutine(float time, std::function<void()> callback);
    // Takes a Ref where FadeAudio takes a bare pointer, since the source may be destroyed while
    // the fade is still running.
    static engine::Routine FadeAudioRoutine(engine::Ref<engine::AudioSource> source, float volume, float time,
                                            std::function<void()> callback);
    static engine::Routine WaitFrameRoutine(std::function<void()> callback);
    static engine::Routine WaitUntilRoutine(std::function<bool()> predicate, std::function<void()> callback);
    static engine::Routine WaitWhileRoutine(std::function<bool()> predicate, std::function<void()> callback);
};

} // namespace Trekkor::Utils
