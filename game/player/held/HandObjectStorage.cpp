/*
 * Makes the storage's own transform available as objectParent on creation, once the base class has
 * set up the scene instance.
 */
#include "game/player/held/HandObjectStorage.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HandObjectStorage::OnCreate()
{
    SceneInstance<HandObjectStorage>::OnCreate();
    objectParent = transform();
}

void HandObjectStorage::Register() { engine::TypeRegistry::Component<HandObjectStorage>("HandObjectStorage"); }
