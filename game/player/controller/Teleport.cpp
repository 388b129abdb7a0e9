/*
 * Moves a body that enters the trigger to a target object, which may itself carry a teleport. In
 * that case the far side is told to ignore the arriving collider until it leaves, so a linked pair
 * does not send it straight back. The player goes through its own teleport call, while other
 * bodies have their transform set directly.
 */
#include "game/player/controller/Teleport.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/controller/AudioManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"

#include <optional>

namespace Trekkor::Extras {

void Teleport::OnCreate()
{
    if (!target) {
        engine::Log::Warning("Target can't be null");
        // Without a target the whole object is switched off; a target that is the object itself is
        // just logged.
        gameObject()->SetActive(false);
        return;
    }
    if (target == gameObject()) engine::Log::Error("Target can't be itself");
}

void Teleport::Play(const std::shared_ptr<engine::AudioClip>& clip, glm::vec3 position)
{
    AudioManager::PlayClipAt(clip, position, 1.0f, 1.0f, 10.0f, 0.5f, 1.0f);
}

void Teleport::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !target || !isActiveAndEnabled()) return;
    engine::Rigidbody* body = other->attachedRigidbody();
    // Skips colliders without a moving body, and the one that has just arrived here and not yet
    // left.
    if (!body || body->isKinematic() || waitForColliderExit == other) return;
    engine::GameObject* object = other->gameObject();
    Player* player = Player::instance();
    const bool isPlayer = Utils::GameUtils::IsOnLayer(object, 10);
    // On this layer, only a collider sitting on the player's own object counts; one on another
    // object, such as a child, is ignored.
    if (isPlayer && (!player || player->gameObject() != object)) return;
    if (!isPlayer && playerOnly) return;

    engine::Transform* arrival = target->transform();
    std::shared_ptr<engine::AudioClip> arrivalClip = inClip;
    if (auto* next = target->GetComponent<Teleport>()) {
        if (next->exit) arrival = next->exit.get();
        // Set before the move, so the mark is in place when the far trigger reports the arrival.
        next->waitForColliderExit = other;
        arrivalClip = next->inClip;
    }
    // No value means the arriving object is not given a new rotation.
    const std::optional<glm::quat> rotation = rotateToTargetDir ? std::optional<glm::quat>(arrival->rotation()) : std::nullopt;
    if (isPlayer) {
        Play(arrivalClip, arrival->position());
        player->Teleport(arrival->position(), rotation);
    } else {
        object->transform()->SetPosition(arrival->position());
        if (rotation) object->transform()->SetRotation(*rotation);
    }
    Play(outClip, transform()->position());
}

void Teleport::OnTriggerExit(engine::Collider* other)
{
    // Once the arrived collider has left, entering again teleports it as usual.
    if (waitForColliderExit == other) waitForColliderExit.Reset();
}

void Teleport::Register()
{
    engine::TypeRegistry::Component<Teleport>("Trekkor::Extras::Teleport")
        .Field("playerOnly", &Teleport::playerOnly)
        .Field("target", &Teleport::target)
        .Field("rotateToTargetDir", &Teleport::rotateToTargetDir)
        .Field("outClip", &Teleport::outClip)
        .Field("inClip", &Teleport::inClip)
        .Field("exit", &Teleport::exit);
}

} // namespace Trekkor::Extras
