/*
 * Moves an object along a sine or cosine on chosen axes for a set time and returns it to its
 * resting position. ShakeObject stores that position and starts the Shake routine, which adds an
 * offset to it each frame. The value of routine_ tells all methods whether a shake is running, so
 * each way a shake ends must set it back to -1.
 */
#include "game/minigames/battle/ObjectSmoothShake.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

#include <cmath>
#include <utility>

void ObjectSmoothShake::Register()
{
    engine::TypeRegistry::Enum<ShakeAxisMode>({{"None", 0}, {"Sin", 1}, {"Cos", 2}});
    engine::TypeRegistry::Component<ObjectSmoothShake>("ObjectSmoothShake")
        .Field("shakeDur", &ObjectSmoothShake::shakeDur)
        .Field("magnitude", &ObjectSmoothShake::magnitude)
        .Field("randomMagnitudePercent", &ObjectSmoothShake::randomMagnitudePercent)
        .Field("shakeSpeed", &ObjectSmoothShake::shakeSpeed)
        .Field("shakeXAxis", &ObjectSmoothShake::shakeXAxis)
        .Field("shakeYAxis", &ObjectSmoothShake::shakeYAxis)
        .Field("shakeZAxis", &ObjectSmoothShake::shakeZAxis);
}

void ObjectSmoothShake::OnStart() { remembered_ = transform()->position(); }

void ObjectSmoothShake::OnDisable()
{
    // Routines end with the object's deactivation: a shake cut short leaves the object where it began.
    if (!isShaking()) return;
    routine_ = -1;
    elapsed_ = 0.0f;
    transform()->SetPosition(remembered_);
}

void ObjectSmoothShake::ShakeObject(std::function<void()> onDone)
{
    if (isShaking()) {
        StopRoutine(std::exchange(routine_, -1));
        transform()->SetPosition(remembered_);
    }
    // Read only after a replaced shake has been put back; otherwise its momentary offset would
    // become part of the new resting position.
    remembered_ = transform()->position();
    const float spread = randomMagnitudePercent / 100.0f;
    // With magnitude 2 and 10 percent, the amplitude lies between 1.8 and 2.2.
    const float amplitude = magnitude * (1.0f + engine::Random::Range(-spread, spread));
    routine_ = 0;
    const int id = StartRoutine(Shake(amplitude, std::move(onDone)));
    // A shake that ended at once (no time left) has already cleared the routine.
    if (routine_ == 0) routine_ = id;
}

float ObjectSmoothShake::Offset(ShakeAxisMode mode, float amplitude) const
{
    // The phase follows the game time, so axes with the same mode swing together, while one on Sin
    // and one on Cos trace a circle.
    const float phase = static_cast<float>(engine::Time::time()) * shakeSpeed;
    switch (mode) {
    case ShakeAxisMode::Sin: return amplitude * std::sin(phase);
    case ShakeAxisMode::Cos: return amplitude * std::cos(phase);
    case ShakeAxisMode::None: break;
    }
    return 0.0f;
}

engine::Routine ObjectSmoothShake::Shake(float amplitude, std::function<void()> onDone)
{
    while (elapsed_ < shakeDur) {
        elapsed_ += engine::Time::deltaTime();
        const glm::vec3 offset(Offset(shakeXAxis, amplitude), Offset(shakeYAxis, amplitude), Offset(shakeZAxis, amplitude));
        transform()->SetPosition(remembered_ + offset);
        co_await engine::Wait::Frame();
    }
    elapsed_ = 0.0f;
    transform()->SetPosition(remembered_);
    // Cleared before the callback, so a callback that calls ShakeObject starts a fresh shake with
    // its full time.
    routine_ = -1;
    if (onDone) onDone();
}
