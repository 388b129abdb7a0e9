/*
 * Applies the inherited scene rule to the game object, once at creation and then after each scene
 * load and unload, and destroys the object as soon as the rule forbids it.
 */
#include "game/core/scenes/SceneSpecificObject.h"

#include "engine/core/SceneManager.h"

void SceneSpecificObject::OnCreate()
{
    if (!IsAllowedInLoadedScenes()) {
        // Returning here leaves a forbidden object unconnected, so no later scene event makes it
        // ask for destruction again.
        Destroy(gameObject());
        return;
    }
    loadedConnection_ = engine::SceneManager::sceneLoaded().Connect(this, [this](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (ForbidsAfterLoad(scene, mode)) Destroy(gameObject());
    });
    unloadedConnection_ = engine::SceneManager::sceneUnloaded().Connect(this, [this](engine::Scene&) {
        if (ForbidsAfterUnload()) Destroy(gameObject());
    });
}

void SceneSpecificObject::OnDestroyed()
{
    loadedConnection_.Disconnect();
    unloadedConnection_.Disconnect();
}

void SceneSpecificObject::Register()
{
    auto type = engine::TypeRegistry::Component<SceneSpecificObject>("SceneSpecificObject");
    SceneSpecificRule::Describe(type);
}
