/*
 * Turns a basketball's entry into the ring into AddScore on the scene's game, if there is one.
 */
#include "game/minigames/basketball/RingBasketScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/utility/EntityEnumFlag.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"

void RingBasketScript::Register() { engine::TypeRegistry::Component<RingBasketScript>("RingBasketScript"); }

void RingBasketScript::TriggerEnter(engine::Collider* other)
{
    if (!other) return;
    const EntityEnumFlag* flag = other->gameObject()->GetComponent<EntityEnumFlag>();
    // The flag may sit on the rigidbody's object rather than on the collider's own.
    if (!flag && other->attachedRigidbody()) flag = other->attachedRigidbody()->gameObject()->GetComponent<EntityEnumFlag>();
    // The flags are tested as a bit mask, so an object with further flags still counts.
    if (!flag || (flag->EntityEnum() & static_cast<int>(EntityFlags::BasketBall)) == 0) return;
    if (MinigameBasketSystem::HasInstance()) MinigameBasketSystem::Instance()->AddScore();
}
