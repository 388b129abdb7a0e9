/*
 * Gives the controller code stateless helpers for angles, delayed work, audio fades and geometry.
 * The calls that take a host start a coroutine on it and hand back the routine id, while the
 * routines do the waiting and then run the callback. Routine arguments are taken by value, so they
 * live in the coroutine frame across each suspension.
 */
#include "game/player/controller/GameUtils.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Trekkor::Utils {

using engine::Mathf;

// The remainder is taken first, so -370 becomes -10 and stays -10 within -90..90. std::clamp
// requires min to be no greater than max.
float GameUtils::ClampAngle(float angle, float min, float max) { return std::clamp(std::fmod(angle, 360.0f), min, max); }

int GameUtils::DelayedCall(engine::Behaviour* host, float seconds, std::function<void()> callback)
{
    // A result of -1 means there is no routine to stop: without a host the callback is dropped,
    // while for a delay of 0 or less it has already run.
    if (!host) return -1;
    if (seconds <= 0.0f) {
        if (callback) callback();
        return -1;
    }
    return host->StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

int GameUtils::FadeAudio(engine::Behaviour* host, engine::AudioSource* source, float volume, float time, std::function<void()> callback)
{
    if (!host) return -1;
    return host->StartRoutine(FadeAudioRoutine(source, volume, time, std::move(callback)));
}

bool GameUtils::IsAnimatorParameter(const engine::Animator* animator, std::string_view name)
{
    return animator && animator->HasParameter(name);
}

glm::vec3 GameUtils::PointVelocity(const engine::Rigidbody* body, glm::vec3 worldPoint)
{
    // Finds the spin part by turning the point about the centre of mass for one frame and dividing
    // its displacement by the frame time. A point 2 units from the axis at 1 rad/s moves about
    // 0.04 in 0.02 s, which gives about 2 units per second.
    glm::vec3 w = body->angularVelocity();
    if (glm::dot(w, w) < 1e-10f) return body->velocity();
    const glm::vec3 c = body->worldCenterOfMass();
    const float dt = engine::Time::deltaTime();
    // A frame time of zero would make the division below invalid, so the spin is left out.
    if (dt <= 0.0f) return body->velocity();
    glm::quat q = Mathf::FromEuler(glm::degrees(w) * dt);
    glm::vec3 v = q * (worldPoint - c);
    return body->velocity() + (c + v - worldPoint) / dt;
}

glm::vec3 GameUtils::ClosestPointOnSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b, float& distanceAlong)
{
    glm::vec3 u = Mathf::Normalized(b - a);
    float length = glm::length(b - a);
    // Clamping keeps the result between the ends: on a segment of length 10, a projection of 12
    // gives 10 and so returns b.
    distanceAlong = std::clamp(glm::dot(point - a, u), 0.0f, length);
    return a + u * distanceAlong;
}

glm::vec3 GameUtils::ProjectPointOnLine(glm::vec3 point, glm::vec3 linePoint, glm::vec3 lineDirection)
{
    float squared = glm::dot(lineDirection, lineDirection);
    if (squared < std::numeric_limits<float>::min()) return linePoint;
    // Dividing by the squared length lets the direction have any length: for (2,0,0) through the
    // origin, the point (3,4,0) gives 2 * 6 / 4 = 3 along x.
    return linePoint + lineDirection * glm::dot(point - linePoint, lineDirection) / squared;
}

engine::Routine GameUtils::DelayRoutine(float time, std::function<void()> callback)
{
    co_await engine::Wait::Seconds(time);
    callback();
}

engine::Routine GameUtils::FadeAudioRoutine(engine::Ref<engine::AudioSource> source, float volume, float time,
                                            std::function<void()> callback)
{
    const float start = source ? source->volume() : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < time) {
        // Time advances before the volume is set, so the last pass clamps to 1 and lands on the
        // target. Fading from 1 to 0 over 2 s, the volume is 0.75 after 0.5 s.
        elapsed += engine::Time::deltaTime();
        if (source) source->SetVolume(start + Mathf::Clamp01(elapsed / time) * (volume - start));
        co_await engine::Wait::Frame();
    }
    if (callback) callback();
}

engine::Routine GameUtils::WaitFrameRoutine(std::function<void()> callback)
{
    co_await engine::Wait::EndOfFrame();
    callback();
}

engine::Routine GameUtils::WaitUntilRoutine(std::function<bool()> predicate, std::function<void()> callback)
{
    co_await engine::Wait::Until(std::move(predicate));
    callback();
}

engine::Routine GameUtils::WaitWhileRoutine(std::function<bool()> predicate, std::function<void()> callback)
{
    co_await engine::Wait::While(std::move(predicate));
    callback();
}

} // namespace Trekkor::Utils
