/*
 * Passes trigger contacts of the player's volume on to PlayerInteractScript, which counts them as
 * volume holds.
 */
#include "game/player/interaction/PlayerInteractColliderScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/player/interaction/PlayerInteractScript.h"

void PlayerInteractColliderScript::OnTriggerEnter(engine::Collider* other)
{
    // Without a linked script the contact is ignored; enter and exit must both be forwarded to
    // keep the hold count balanced.
    if (playerInteractScript) playerInteractScript->TriggerEnter(other);
}

void PlayerInteractColliderScript::OnTriggerExit(engine::Collider* other)
{
    if (playerInteractScript) playerInteractScript->TriggerExit(other);
}

void PlayerInteractColliderScript::Register()
{
    engine::TypeRegistry::Component<PlayerInteractColliderScript>("PlayerInteractColliderScript")
        .Field("playerInteractScript", &PlayerInteractColliderScript::playerInteractScript);
}
