#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
} // namespace engine

namespace Trekkor {

class Player;
class PlayerMovement;

// Plays a step each time the body has covered a step length on the ground, a louder one on
// landing, and water steps in water; the clips follow the surface under the feet.
class PlayerFootsteps : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The clips of one surface kind.
    struct SurfaceDefinition {
        // The surface kind.
        int surfaceIndex = 0;
        // Steps on it.
        std::vector<std::shared_ptr<engine::AudioClip>> footsteps;
        // Landings on it.
        std::vector<std::shared_ptr<engine::AudioClip>> landing;
    };

    // Steps while in water.
    std::vector<std::shared_ptr<engine::AudioClip>> waterFootsteps;
    // One entry per surface index, in index order.
    std::vector<SurfaceDefinition> definedSurfaces;
    // Accepts footstep events from animations.
    bool allowAnimEvent = false;
    // Blended animations; an event counts when its clip weighs at least 1 / this.
    int animationsInBlend = 1;
    // Step length walking or slow walking.
    float distanceBetweenStepsWalk = 1.8f;
    // Step length crouched.
    float distanceBetweenStepsSlow = 1.8f;
    // Step length sprinting.
    float distanceBetweenStepsSprint = 1.8f;
    // Step length dashing.
    float distanceBetweenStepsDash = 1.8f;
    // Surface used when none is recognised.
    int defaultSurfaceIndex = 0;
    // Plays the steps.
    engine::Ref<engine::AudioSource> audioSource;
    // Random volume between x and y.
    glm::vec2 volume{0.25f, 0.5f};
    // Volume factor of a landing.
    float landVolumeMult = 2.0f;
    // Volume factor slow walking.
    float silentVolumeMult = 0.5f;
    // Volume factor sprinting.
    float sprintVolumeMult = 1.2f;
    // Volume factor dashing.
    float dashVolumeMult = 1.8f;

    // The locomotion's ground hit, copied each frame.
    engine::RaycastHit groundHit;
    // On the ground for steps this frame.
    bool stepGrounded = false;
    // On the ground for steps last frame.
    bool wasStepGrounded = false;
    // Set at the first landing, which plays no sound.
    bool landingArmed = false;
    // Distance covered since the last step.
    float stepDistance = 0.0f;
    // Current step length.
    float stepLength = 0.0f;
    // Set once the start-up routine has run.
    bool footstepsReady = false;

    // Crouched, as copied from the locomotion this frame.
    bool isCrouch() const { return isCrouch_; }
    // Slow walking, as copied this frame.
    bool isSilent() const { return isSilent_; }
    // Sprinting, as copied this frame.
    bool isSprint() const { return isSprint_; }
    // Dashing, as copied this frame.
    bool isDash() const { return isDash_; }

    // A random step clip for the surface at a point (a water step in water), or null.
    std::shared_ptr<engine::AudioClip> GetFootstep(const engine::Collider* collider, glm::vec3 point) const;
    // Animation event: plays a step when the event's clip weighs enough in the blend.
    void Footstep(float clipWeight);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine StartUp();
    void PlayStep();
    void PlayLanding();
    void OnWaterChanged(bool entered);
    PlayerMovement* Movement() const;

    bool isCrouch_ = false;
    bool isSilent_ = false;
    bool isSprint_ = false;
    bool isDash_ = false;
    engine::Ref<Player> player_;
};

} // namespace Trekkor
