#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/minigames/battle/ShakeAxisMode.h"

#include <functional>

#include <glm/vec3.hpp>

// Shakes its object round the position it had when the shake began, then puts it back there.
class ObjectSmoothShake : public engine::Behaviour {
public:
    // Adds the type (and ShakeAxisMode) to the content registry.
    static void Register();

    // Seconds a shake lasts.
    float shakeDur = 1.0f;
    // Amplitude of the movement on each shaken axis.
    float magnitude = 1.0f;
    // Each shake's amplitude is drawn once within this percent of magnitude, either way.
    float randomMagnitudePercent = 10.0f;
    // Factor on the game time inside the sine or cosine.
    float shakeSpeed = 1.0f;
    // Movement along x.
    ShakeAxisMode shakeXAxis = ShakeAxisMode::None;
    // Movement along y.
    ShakeAxisMode shakeYAxis = ShakeAxisMode::None;
    // Movement along z.
    ShakeAxisMode shakeZAxis = ShakeAxisMode::None;

    // Starts a shake; a running one stops (its callback never runs) and its object goes back first.
    // The elapsed time carries over, so the new shake runs for what is left of shakeDur.
    void ShakeObject(std::function<void()> onDone = {});
    // True while a shake runs.
    bool isShaking() const { return routine_ >= 0; }
    // The position the object shakes round.
    glm::vec3 rememberedPosition() const { return remembered_; }

protected:
    // Runs once at the first frame: remembers the position.
    void OnStart() override;
    // Runs when the component stops: a running shake ends with the object back where it began.
    void OnDisable() override;

private:
    // Moves the object round the remembered position each frame until the time is up, then back.
    engine::Routine Shake(float amplitude, std::function<void()> onDone);
    // The offset of one axis at the game time.
    float Offset(ShakeAxisMode mode, float amplitude) const;

    // Seconds of shaking so far; kept when a running shake is replaced.
    float elapsed_ = 0.0f;
    // The position shaken round.
    glm::vec3 remembered_{0.0f};
    // The running shake routine; -1 for none.
    int routine_ = -1;
};
