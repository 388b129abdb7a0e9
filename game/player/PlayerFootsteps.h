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
    // The clips of one surface kind.
    struct SurfaceDefinition {
        int surfaceIndex = 0;
        std::vector<std::shared_ptr<engine::AudioClip>> footsteps;
        std::vector<std::shared_ptr<engine::AudioClip>> landing;
    };

    std::vector<std::shared_ptr<engine::AudioClip>> waterFootsteps;
    std::vector<SurfaceDefinition> definedSurfaces;
    bool allowAnimEvent = false;
    int animationsInBlend = 1;
    float distanceBetweenStepsWalk = 1.8f;
    float distanceBetweenStepsSlow = 1.8f;
    float distanceBetweenStepsSprint = 1.8f;
    float distanceBetweenStepsDash = 1.8f;
    int defaultSurfaceIndex = 0;
    engine::Ref<engine::AudioSource> audioSource;
    glm::vec2 volume{0.25f, 0.5f};
    float landVolumeMult = 2.0f;
    float silentVolumeMult = 0.5f;
    float sprintVolumeMult = 1.2f;
    float dashVolumeMult = 1.8f;

    engine::RaycastHit groundHit;
    bool stepGrounded = false;
    bool wasStepGrounded = false;
    bool landingArmed = false;
    float stepDistance = 0.0f;
    float stepLength = 0.0f;
    bool footstepsReady = false;

    bool isCrouch() const { return isCrouch_; }
    bool isSilent() const { return isSilent_; }
    bool isSprint() const { return isSprint_; }
    bool isDash() const { return isDash_; }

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
    static const bool registered_;
};

} // namespace Trekkor
