/*
 * Turns the player's entry into the finish trigger into a call of OnReachDestination; no earlier
 * hit is remembered, so entering again runs it again.
 */
#include "game/minigames/obstacle/ObstacleDestination.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void ObstacleDestination::Register() { engine::TypeRegistry::Component<ObstacleDestination>("ObstacleDestination"); }

void ObstacleDestination::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (OnReachDestination) OnReachDestination();
}
