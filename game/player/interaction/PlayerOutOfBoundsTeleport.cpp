/*
 * Puts a player who enters the volume back at targetTeleport, behind a screen fade. Movement and
 * look are locked first, the teleport runs as the fade's first callback, and the second callback
 * releases the lock.
 */
#include "game/player/interaction/PlayerOutOfBoundsTeleport.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameInputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace {

// The volume's own hold on the player's movement and look while it puts the player back.
void HoldPlayer(const void* owner, bool held) { GameInputManager::SetHeld({InputLock::Movement, InputLock::Look}, owner, held); }

} // namespace

void PlayerOutOfBoundsTeleport::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    // The address serves only as the key of the lock, so the release callback needs no access to
    // the volume itself.
    const void* owner = this;
    HoldPlayer(owner, true);
    engine::Ref<PlayerOutOfBoundsTeleport> self(this);
    // The callback runs later, so self is tested before use.
    auto teleport = [self] {
        if (self) self->TeleportToTarget();
    };
    UIUtilityManager* ui = UIUtilityManager::Instance();
    // Without a UI manager there is no fade, so teleport and release happen at once and the player
    // does not stay locked.
    if (!ui) {
        teleport();
        HoldPlayer(owner, false);
        return;
    }
    ui->FadeTransition(
        teleport, [owner] { HoldPlayer(owner, false); }, -1.0f, 0.25f, -1.0f, 0.25f, engine::EaseType::InSine, engine::EaseType::OutSine,
        false);
}

void PlayerOutOfBoundsTeleport::TeleportToTarget()
{
    if (!targetTeleport || !PlayerScript::HasInstance()) return;
    PlayerScript::Instance()->TeleportPlayer(targetTeleport->position(), targetTeleport->eulerAngles(), true, false);
}

void PlayerOutOfBoundsTeleport::Register()
{
    engine::TypeRegistry::Component<PlayerOutOfBoundsTeleport>("PlayerOutOfBoundsTeleport")
        .Field("targetTeleport", &PlayerOutOfBoundsTeleport::targetTeleport)
        .Method("TeleportToTarget", &PlayerOutOfBoundsTeleport::TeleportToTarget);
}
