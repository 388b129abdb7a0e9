#pragma once
#include "engine/core/Connection.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/core/scenes/SceneSpecificRule.h"

#include <string>

// A persistent singleton that may exist only while the loaded scenes permit it: with WhiteList
// only while a listed scene is loaded, with BlackList unless a listed scene is loaded.
template <class T> class SingletonSceneSpecific : public Singleton<T>, public SceneSpecificRule {
public:
    // How sceneSelection is read.
    using ScenePermission = ::ScenePermission;

    // The registered instance under the scene rules, found or made (never reads the quitting flag).
    static T* Instance();
    // Subscribes (true) or unsubscribes (false) the scene notifications.
    void SubOrUnsubEvent(bool subscribe);
    // Scene-loaded handler.
    void OnSceneLoadedCallback(engine::Scene& scene, engine::LoadSceneMode mode);
    // Scene-unloaded handler.
    void OnSceneUnloadedCallback(engine::Scene& scene);
    // Registers the serialised fields of this base on a derived type.
    static void Describe(engine::TypeBuilder<T>& type);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void Leave();

    engine::Connection loadedConnection_;
    engine::Connection unloadedConnection_;
};

template <class T> void SingletonSceneSpecific<T>::Leave()
{
    Singleton<T>::_instance.Reset();
    engine::Object::Destroy(this->gameObject());
}

template <class T> void SingletonSceneSpecific<T>::OnCreate()
{
    if (!IsAllowedInLoadedScenes()) {
        Leave();
        return;
    }
    Singleton<T>::OnCreate();
    if (!this->gameObject()->destroyed()) SubOrUnsubEvent(true);
}

template <class T> void SingletonSceneSpecific<T>::OnDestroyed()
{
    SubOrUnsubEvent(false);
    Singleton<T>::OnDestroyed();
}

template <class T> void SingletonSceneSpecific<T>::SubOrUnsubEvent(bool subscribe)
{
    loadedConnection_.Disconnect();
    unloadedConnection_.Disconnect();
    if (!subscribe) return;
    loadedConnection_ = engine::SceneManager::sceneLoaded().Connect(
        this, [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoadedCallback(scene, mode); });
    unloadedConnection_ =
        engine::SceneManager::sceneUnloaded().Connect(this, [this](engine::Scene& scene) { OnSceneUnloadedCallback(scene); });
}

template <class T> void SingletonSceneSpecific<T>::OnSceneLoadedCallback(engine::Scene& scene, engine::LoadSceneMode mode)
{
    if (ForbidsAfterLoad(scene, mode)) Leave();
}

template <class T> void SingletonSceneSpecific<T>::OnSceneUnloadedCallback(engine::Scene&)
{
    if (ForbidsAfterUnload()) Leave();
}

template <class T> T* SingletonSceneSpecific<T>::Instance()
{
    using Base = Singleton<T>;
    std::lock_guard<std::recursive_mutex> lock(Base::_creationLock());
    Base::HookReset();
    if (Base::_instance) return Base::_instance.get();
    Base::_instance = engine::Object::FindObjectOfType<T>(false);
    if (T* found = Base::_instance.get(); found && !found->IsAllowedInLoadedScenes()) {
        engine::Object::Destroy(found->gameObject());
        Base::_instance.Reset();
    }
    if (!Base::_instance) {
        if (auto tpl = Base::LoadManagerTemplate()) {
            auto peek = tpl->template PeekComponent<T>(Base::TypeName());
            if (!peek) Base::ReportNoComponent(*tpl);
            if (peek && peek->IsAllowedInLoadedScenes()) Base::RegisterCopy(*tpl);
            else engine::Assets::Unload(tpl->path());
        }
    }
    if (!Base::_instance) Base::RegisterNew();
    return Base::_instance.get();
}

template <class T> void SingletonSceneSpecific<T>::Describe(engine::TypeBuilder<T>& type)
{
    Singleton<T>::Describe(type);
    SceneSpecificRule::Describe(type);
}
