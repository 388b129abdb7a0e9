#pragma once
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

// One instance of T per scene, never persistent: found in the scene (inactive objects too) or created.
template <class T> class SceneInstance : public engine::Behaviour {
public:
    // The scene's instance, found or created.
    static T* Instance();
    // True when a live instance is registered; never searches or creates.
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }
    void OnDestroyed() override { _instance.Reset(); }

    inline static engine::Ref<T> _instance;
};

template <class T> T* SceneInstance<T>::Instance()
{
    if (_instance) return _instance.get();
    _instance = engine::Object::FindObjectOfType<T>(true);
    if (!_instance) {
        engine::GameObject* made = engine::GameObject::Create(engine::TypeRegistry::NameOf<T>() + " (SceneInstance)");
        _instance = made->AddComponent<T>();
    }
    return _instance.get();
}
