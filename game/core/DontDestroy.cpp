/*
 * Keeps one root object alive across scene loads and hangs other objects beneath it. The two free
 * functions let callers attach an object, or test whether its direct parent is the root, without
 * touching the class.
 */
#include "game/core/DontDestroy.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

void AttachUnderPersistentRoot(engine::GameObject* object) { DontDestroy::AttachObject(object); }

bool IsUnderPersistentRoot(const engine::GameObject* object)
{
    engine::GameObject* parent = object->parentObject();
    return parent && parent->GetComponent<DontDestroy>() != nullptr;
}

void DontDestroy::AttachObject(engine::GameObject* object)
{
    DontDestroy* root = Instance();
    if (!root || !object || object == root->gameObject()) return;
    object->transform()->SetParent(root->transform(), true);
}

void DontDestroy::OnCreate()
{
    Singleton<DontDestroy>::OnCreate();
    // The base call can leave this object destroyed; such an object must not be detached or made
    // persistent.
    if (gameObject()->destroyed()) return;
    if (gameObject()->parentObject()) gameObject()->transform()->SetParent(nullptr, true);
    engine::SceneManager::MakePersistent(gameObject());
}

void DontDestroy::Register()
{
    auto type = engine::TypeRegistry::Component<DontDestroy>("DontDestroy");
    Describe(type);
}
