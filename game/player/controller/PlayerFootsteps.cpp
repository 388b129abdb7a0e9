/*
 * Turns the movement state of the player into step, landing and water sounds. Each frame copies
 * the state from PlayerMovement, compares ground contact with the frame before, and adds up the
 * distance covered until a step length is full. Animation events and entering water can also
 * trigger a step. All of these pick their clip through the same surface lookup, and frame updates
 * stay idle until the start-up routine has finished.
 */
#include "game/player/controller/PlayerFootsteps.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/SurfaceManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Trekkor {

using Utils::GameUtils;

void PlayerFootsteps::OnCreate() { player_ = GetComponent<Player>(); }

void PlayerFootsteps::OnStart() { StartRoutine(StartUp()); }

PlayerMovement* PlayerFootsteps::Movement() const { return player_ ? player_->controller.get() : nullptr; }

engine::Routine PlayerFootsteps::StartUp()
{
    co_await engine::Wait::Until([] { return Player::instance() != nullptr; });
    co_await engine::Wait::Seconds(1.0);
    // The connection is made after the wait, so water entered before then makes no step sound.
    if (PlayerMovement* movement = Movement()) movement->OnWater.Connect(this, [this](bool entered) { OnWaterChanged(entered); });
    footstepsReady = true;
}

// Water wins over any surface. An unknown or out-of-range surface falls back to the default index,
// and if that is out of range too the result is null. The index is the position in
// definedSurfaces; an entry's own surfaceIndex is not read here.
std::shared_ptr<engine::AudioClip> PlayerFootsteps::GetFootstep(const engine::Collider* collider, glm::vec3 point) const
{
    const PlayerMovement* movement = Movement();
    if (movement && movement->inWater()) return GameUtils::PickRandom(waterFootsteps);
    const SurfaceManager* surfaces = SurfaceManager::instance();
    int index = surfaces ? surfaces->GetSurfaceIndex(collider, point) : -1;
    if (index < 0 || index >= static_cast<int>(definedSurfaces.size())) index = defaultSurfaceIndex;
    if (index < 0 || index >= static_cast<int>(definedSurfaces.size())) return nullptr;
    return GameUtils::PickRandom(definedSurfaces[static_cast<std::size_t>(index)].footsteps);
}

void PlayerFootsteps::Footstep(float clipWeight)
{
    // With 4 blended animations a clip must weigh at least 0.25, which keeps faint clips in the
    // blend from adding steps. The lower bound of 1 avoids a division by zero.
    if (allowAnimEvent && clipWeight >= 1.0f / static_cast<float>(std::max(animationsInBlend, 1)) && stepGrounded) PlayStep();
}

void PlayerFootsteps::OnUpdate()
{
    PlayerMovement* movement = Movement();
    if (!footstepsReady || !movement || movement->swimming()) return;
    isSilent_ = movement->slowWalking;
    isCrouch_ = movement->crouched;
    isSprint_ = movement->sprint;
    isDash_ = movement->dashActive();

    // The old value has to be saved before stepGrounded is renewed; the pair is what reveals a
    // landing.
    wasStepGrounded = stepGrounded;
    groundHit = movement->groundHitInfo();
    stepGrounded = movement->grounded() && !movement->jumping() && !movement->falling() && !movement->swimming();
    // The first contact after start-up just arms the landing sound, so the player appearing on the
    // ground is silent.
    if (stepGrounded && !wasStepGrounded) {
        if (landingArmed) PlayLanding();
        else landingArmed = true;
    }
    // The landing frame itself adds no distance, so a landing and a distance step cannot sound in
    // the same frame.
    if (!stepGrounded || !wasStepGrounded) return;
    if (!movement->moving() && !isDash_) return;

    const float dt = engine::Time::deltaTime();
    stepDistance += glm::length(movement->velocity()) * dt;
    // Dash comes before sprint and sprint before crouch. The length eases toward its target,
    // closing about 8% of the gap per frame at 60 frames per second, so the rhythm shifts
    // gradually when the gait changes.
    const float target = isDash_     ? distanceBetweenStepsDash
                         : isSprint_ ? distanceBetweenStepsSprint
                         : isCrouch_ ? distanceBetweenStepsSlow
                                     : distanceBetweenStepsWalk;
    stepLength += (target - stepLength) * std::clamp(5.0f * dt, 0.0f, 1.0f);
    if (stepDistance > stepLength) {
        stepDistance = 0.0f;
        PlayStep();
    }
}

void PlayerFootsteps::PlayStep()
{
    auto clip = GetFootstep(groundHit.collider.get(), groundHit.point);
    if (!clip || !audioSource) return;
    // The factors multiply, so states that hold together combine: a random 0.4 with the sprint
    // factor 1.2 plays at 0.48.
    float v = GameUtils::RandomInRange(volume);
    if (isSilent_) v *= silentVolumeMult;
    if (isSprint_) v *= sprintVolumeMult;
    if (isDash_) v *= dashVolumeMult;
    audioSource->PlayOneShot(clip, v);
}

void PlayerFootsteps::PlayLanding()
{
    auto clip = GetFootstep(groundHit.collider.get(), groundHit.point);
    if (clip && audioSource) audioSource->PlayOneShot(clip, GameUtils::RandomInRange(volume) * landVolumeMult);
}

void PlayerFootsteps::OnWaterChanged(bool entered)
{
    const PlayerMovement* movement = Movement();
    // PlayerMovement sets its water flag before raising the event, so the clip picked here is
    // already a water step. Resetting the distance keeps a regular step from following at once.
    if (!entered || !movement || !movement->grounded() || movement->falling() || movement->jumping()) return;
    stepDistance = 0.0f;
    PlayStep();
}

void PlayerFootsteps::Register()
{
    engine::TypeRegistry::Record<SurfaceDefinition>("Trekkor::PlayerFootsteps::SurfaceDefinition")
        .Field("surfaceIndex", &SurfaceDefinition::surfaceIndex)
        .Field("footsteps", &SurfaceDefinition::footsteps)
        .Field("landing", &SurfaceDefinition::landing);
    using F = PlayerFootsteps;
    engine::TypeRegistry::Component<F>("Trekkor::PlayerFootsteps")
        .Field("waterFootsteps", &F::waterFootsteps)
        .Field("definedSurfaces", &F::definedSurfaces)
        .Field("allowAnimEvent", &F::allowAnimEvent)
        .Field("animationsInBlend", &F::animationsInBlend)
        .Field("distanceBetweenStepsWalk", &F::distanceBetweenStepsWalk)
        .Field("distanceBetweenStepsSlow", &F::distanceBetweenStepsSlow)
        .Field("distanceBetweenStepsSprint", &F::distanceBetweenStepsSprint)
        .Field("distanceBetweenStepsDash", &F::distanceBetweenStepsDash)
        .Field("defaultSurfaceIndex", &F::defaultSurfaceIndex)
        .Field("audioSource", &F::audioSource)
        .Field("volume", &F::volume)
        .Field("landVolumeMult", &F::landVolumeMult)
        .Field("silentVolumeMult", &F::silentVolumeMult)
        .Field("sprintVolumeMult", &F::sprintVolumeMult)
        .Field("dashVolumeMult", &F::dashVolumeMult)
        .Method("Footstep", &F::Footstep);
}

} // namespace Trekkor
