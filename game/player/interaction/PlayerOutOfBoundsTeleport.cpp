#include "game/player/interaction/PlayerOutOfBoundsTeleport.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/player/controller/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace {

void SetPlayerFree(bool free)
{
    if (!PlayerScript::HasInstance()) return;
    PlayerScript::Instance()->SetPlayerCanMove(free);
    PlayerScript::Instance()->SetLook(free);
}

} // namespace

void PlayerOutOfBoundsTeleport::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    SetPlayerFree(false);
    engine::Ref<PlayerOutOfBoundsTeleport> self(this);
    auto teleport = [self] {
        if (self) self->TeleportToTarget();
    };
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (!ui) {
        teleport();
        SetPlayerFree(true);
        return;
    }
    ui->FadeTransition(
        teleport, [] { SetPlayerFree(true); }, -1.0f, 0.25f, -1.0f, 0.25f, engine::EaseType::InSine, engine::EaseType::OutSine, false);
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
