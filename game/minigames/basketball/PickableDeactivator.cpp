/*
 * Gathers the pickables that enter the volume in objList, hiding them if so configured, until
 * ActivateAllObjectsAndResetList shows them again and empties the list.
 */
#include "game/minigames/basketball/PickableDeactivator.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/held/PickablesScript.h"

#include <algorithm>

void PickableDeactivator::Register()
{
    engine::TypeRegistry::Component<PickableDeactivator>("PickableDeactivator")
        .Field("deactivateOnTriggerEnter", &PickableDeactivator::deactivateOnTriggerEnter)
        .Field("objList", &PickableDeactivator::objList)
        .Method("ActivateAllObjectsAndResetList", &PickableDeactivator::ActivateAllObjectsAndResetList);
}

void PickableDeactivator::OnTriggerEnter(engine::Collider* other)
{
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    // The collider may belong to a child without a PickablesScript; the object that carries its
    // rigidbody is then tried instead.
    if (!object->GetComponent<PickablesScript>() && other->attachedRigidbody()) object = other->attachedRigidbody()->gameObject();
    if (!object->GetComponent<PickablesScript>()) return;
    // A pickable that enters again is listed once but still hidden again below.
    if (std::find(objList.begin(), objList.end(), object) == objList.end()) objList.emplace_back(object);
    if (deactivateOnTriggerEnter) object->SetActive(false);
}

void PickableDeactivator::ActivateAllObjectsAndResetList()
{
    for (const engine::Ref<engine::GameObject>& object : objList)
        if (object) object->SetActive(true);
    // Emptied so that the next round starts with its own pickables.
    objList.clear();
}
