/*
 * Switches the parts of the player on the same object on or off together. Parts that are not
 * assigned are skipped, and without a Player nothing happens.
 */
#include "game/player/controller/PlayerActivator.h"

#include "engine/content/TypeRegistry.h"
#include "game/player/controller/CameraBobAnims.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerFootsteps.h"
#include "game/player/controller/PlayerMovement.h"

namespace Trekkor {

void PlayerActivator::OnCreate()
{
    player_ = GetComponent<Player>();
    // With activeOnAwake set, nothing is touched here and each part keeps the state it was set up
    // with.
    if (!activeOnAwake) SetActivate(false);
}

void PlayerActivator::SetActivate(bool active)
{
    if (!player_) return;
    if (player_->weaponRoot) player_->weaponRoot->SetActive(active);
    if (player_->cameraRoot) player_->cameraRoot->SetActive(active);
    if (player_->controller) player_->controller->SetEnabled(active);
    if (player_->cameraBobAnims) player_->cameraBobAnims->SetEnabled(active);
    if (player_->footsteps) player_->footsteps->SetEnabled(active);
    // The Player component goes off with the rest, so turning it back on has to come from outside
    // it, through this component.
    player_->SetEnabled(active);
}

void PlayerActivator::Register()
{
    engine::TypeRegistry::Component<PlayerActivator>("Trekkor::PlayerActivator")
        .Field("activeOnAwake", &PlayerActivator::activeOnAwake)
        .Method("Activate", &PlayerActivator::Activate)
        .Method("Deactivate", &PlayerActivator::Deactivate)
        .Method("SetActivate", &PlayerActivator::SetActivate);
}

} // namespace Trekkor
