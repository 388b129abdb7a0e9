/*
 * Registers the two object lists and switches them in opposite directions from one boolean.
 */
#include "game/museum/rooms/ObjectsToActivateDeactivate.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

void ObjectsToActivateDeactivate::Register()
{
    engine::TypeRegistry::Record<ObjectsToActivateDeactivate>("ObjectsToActivateDeactivate")
        .Field("toActivate", &ObjectsToActivateDeactivate::toActivate)
        .Field("toDeactivate", &ObjectsToActivateDeactivate::toDeactivate);
}

// Empty references are skipped. The second list is handled last, so an object in both lists ends
// up with the opposite state: Apply(true) leaves it inactive.
void ObjectsToActivateDeactivate::Apply(bool state) const
{
    for (const auto& object : toActivate)
        if (object) object->SetActive(state);
    for (const auto& object : toDeactivate)
        if (object) object->SetActive(!state);
}
