#pragma once
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <mutex>
#include <string>
#include <type_traits>

class DontDestroy;

// Puts an object under the persistent root (made on first use), keeping its world placement.
void AttachUnderPersistentRoot(engine::GameObject* object);
// True when the object is a child of the persistent root.
bool IsUnderPersistentRoot(const engine::GameObject* object);

// One persistent instance of T for the whole run: found in the loaded scenes, else made from the
// template "Managers/<T>", else created; it lives under the persistent root, and copies destroy themselves.
template <class T> class Singleton : public engine::Behaviour {
public:
    // At creation, put the object under the persistent root.
    bool _attachGOToDontDestroy = true;

    // The registered instance, found or made on first use; null once the kind is quitting and none is found.
    static T* Instance();
    // True when a live instance is registered; never searches or creates.
    static bool HasInstance() { return static_cast<bool>(_instance); }
    // Registers the serialised fields of this base on a derived type.
    static void Describe(engine::TypeBuilder<T>& type) { type.Field("_attachGOToDontDestroy", &Singleton::_attachGOToDontDestroy); }

protected:
    // Runs at the end of the creation handler.
    virtual void OnSingletonInit() {}
    void OnCreate() override;
    void OnDestroyed() override { _isQuitting = true; }

    // Copies a template, registers the copy's T and puts the copy under the root.
    static void RegisterCopy(const engine::Template& tpl)
    {
        engine::GameObject* copy = tpl.Instantiate();
        if (!copy) return;
        _instance = copy->GetComponent<T>();
        if constexpr (!std::is_same_v<T, DontDestroy>) AttachUnderPersistentRoot(copy);
    }
    // Makes a new object named "<T> (Singleton)" carrying T, registers it and puts it under the root.
    static void RegisterNew()
    {
        engine::GameObject* made = engine::GameObject::Create(TypeName() + " (Singleton)");
        _instance = made->AddComponent<T>();
        if constexpr (!std::is_same_v<T, DontDestroy>) AttachUnderPersistentRoot(made);
    }
    // The class name used for the template path and made objects.
    static std::string TypeName() { return engine::TypeRegistry::NameOf<T>(); }
    // Held by the persistent getters for the whole lookup.
    static std::recursive_mutex& _creationLock()
    {
        static std::recursive_mutex lock;
        return lock;
    }

    inline static engine::Ref<T> _instance;
    inline static bool _isQuitting = false;
};

template <class T> void Singleton<T>::OnCreate()
{
    T* self = static_cast<T*>(this);
    if (_instance && _instance.get() != self) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!_instance) _instance = self;
    if constexpr (!std::is_same_v<T, DontDestroy>) {
        if (_attachGOToDontDestroy && !IsUnderPersistentRoot(gameObject())) AttachUnderPersistentRoot(gameObject());
    }
    OnSingletonInit();
}

template <class T> T* Singleton<T>::Instance()
{
    std::lock_guard<std::recursive_mutex> lock(_creationLock());
    if (_instance) return _instance.get();
    _instance = engine::Object::FindObjectOfType<T>(false);
    if (!_instance) {
        auto tpl = engine::Assets::LoadTemplate("Managers/" + TypeName());
        if (tpl && !_isQuitting) RegisterCopy(*tpl);
    }
    if (!_instance && !_isQuitting) RegisterNew();
    return _instance.get();
}
