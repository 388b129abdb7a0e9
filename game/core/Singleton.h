#pragma once
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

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
    // Why the template "Managers/<T>" could not be used; empty when it was used, when there is none, or before a lookup.
    static const std::string& TemplateFault() { return _templateFault; }

protected:
    // Runs at the end of the creation handler.
    virtual void OnSingletonInit() {}
    void OnCreate() override;
    void OnDestroyed() override { _isQuitting = true; }

    // The template "Managers/<T>": null without a word when there is none, null with an error line naming the
    // file and the place when it cannot be read.
    static std::shared_ptr<engine::Template> LoadManagerTemplate()
    {
        const std::string path = TemplatePath();
        std::string why;
        if (!engine::Content::Resolve(path, {".json"}, why)) return nullptr;
        auto tpl = engine::Assets::LoadTemplate(path, why);
        if (!tpl) ReportTemplateFault(why);
        return tpl;
    }
    // Logs that the template cannot be used as authored, why, and what is made instead.
    static void ReportTemplateFault(std::string why, const char* instead = "a bare manager with default fields")
    {
        HookReset();
        _templateFault = std::move(why);
        engine::Log::Error("{}: cannot use the template '{}' ({}); {} is made instead", TypeName(), TemplatePath(), _templateFault,
                           instead);
    }
    // Logs that the template's root object carries no T.
    static void ReportNoComponent(const engine::Template& tpl)
    {
        ReportTemplateFault(tpl.path() + ".json at /components: no " + TypeName() + " component on the root object");
    }
    // Copies a template, registers the copy's T and puts the copy under the root.
    static void RegisterCopy(const engine::Template& tpl)
    {
        std::vector<std::string> errors;
        engine::GameObject* copy = tpl.Instantiate(nullptr, errors);
        if (!copy) {
            ReportTemplateFault(errors.empty() ? tpl.path() + ": the copy cannot be made" : errors.front());
            return;
        }
        _instance = copy->GetComponent<T>();
        if (!_instance) {
            ReportNoComponent(tpl);
            return;
        }
        if (!errors.empty()) ReportTemplateFault(errors.front(), "a copy with those fields at their defaults");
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
    // The content path of the template.
    static std::string TemplatePath() { return "Managers/" + TypeName(); }
    // Adds, once per kind, the shutdown step that forgets the instance, the quitting flag and the template fault.
    static void HookReset()
    {
        static const bool hooked = (engine::Loop::AtShutdown([] {
                                        _instance.Reset();
                                        _isQuitting = false;
                                        _templateFault.clear();
                                    }),
                                    true);
        (void)hooked;
    }
    // Held by the persistent getters for the whole lookup.
    static std::recursive_mutex& _creationLock()
    {
        static std::recursive_mutex lock;
        return lock;
    }

    inline static engine::Ref<T> _instance;
    inline static bool _isQuitting = false;
    inline static std::string _templateFault;
};

template <class T> void Singleton<T>::OnCreate()
{
    HookReset();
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
    HookReset();
    if (_instance) return _instance.get();
    _instance = engine::Object::FindObjectOfType<T>(false);
    if (!_instance) {
        auto tpl = LoadManagerTemplate();
        if (tpl && !_isQuitting) RegisterCopy(*tpl);
    }
    if (!_instance && !_isQuitting) RegisterNew();
    return _instance.get();
}
